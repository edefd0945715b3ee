/*
 * Helpers for sending text compressed: gzip packing, a short hash of the content, and the reading
 * of a client's Accept-Encoding header. They share no state.
 */
#include "server/Compression.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>

namespace wagtide::server {

std::string GzipCompress(std::string_view text) {
    z_stream stream{};
    // 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer instead
    // of its own.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return {};
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can write
    // everything.
    std::string out(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // An empty result means failure; even an empty text compresses to a non-empty gzip stream.
    return rc == Z_STREAM_END ? out : std::string();
}

std::string ShortSha256Hex(std::string_view text, std::size_t bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // Stops at the digest's 32 bytes if more are asked for. The default 16 bytes give 32
    // characters.
    for (unsigned int i = 0; i < length && i < bytes; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0F]);
    }
    return out;
}

// Goes through the comma-separated items and returns at the first one that accepts. "br,
// gzip;q=0.5" skips br and accepts at gzip; an empty header accepts nothing.
bool AcceptsGzip(std::string_view header) {
    std::size_t start = 0;
    while (start < header.size()) {
        std::size_t end = header.find(',', start);
        if (end == std::string_view::npos) end = header.size();
        std::string item(header.substr(start, end - start));
        start = end + 1;
        std::transform(item.begin(), item.end(), item.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Spaces are dropped so that "gzip; q=0" becomes "gzip;q=0" and the search for ";q=" finds
        // the weight.
        item.erase(std::remove_if(item.begin(), item.end(),
                                  [](unsigned char c) { return std::isspace(c) != 0; }),
                   item.end());
        std::string coding = item.substr(0, item.find(';'));
        if (coding != "gzip" && coding != "x-gzip" && coding != "*") continue;
        std::size_t q = item.find(";q=");
        if (q == std::string::npos) return true;
        std::string weight = item.substr(q + 3);
        // q=0, q=0.0, q=0.00, q=0.000 refuse; anything else accepts.
        bool zero = !weight.empty() && weight[0] == '0' &&
                    weight.find_first_not_of("0.", 0) == std::string::npos;
        if (!zero) return true;
        // A refused "*" does not end the search, because gzip may still be named later: "*;q=0,
        // gzip" is accepted.
        if (coding != "*") return false;
    }
    return false;
}

}  // namespace wagtide::server

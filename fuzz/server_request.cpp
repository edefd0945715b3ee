// Fuzz target: the content server's request reading. The input is cut into pieces as a network
// would deliver it (the first byte picks the piece size) and read as the server reads a
// connection: request heads, chunked bodies and the upload form, over and over until the bytes
// run out or the server would refuse. Checks that what is consumed lies within what arrived and
// that bounds hold.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "server/FormDecoder.h"
#include "server/http/HttpRequest.h"

using wagtide::server::http::ChunkedDecoder;
using wagtide::server::http::HeadLimits;
using wagtide::server::http::HeadStatus;
using wagtide::server::http::HttpRequest;
using wagtide::server::http::ParseRequestHead;

namespace {

// Aborts in every build, unlike assert(), so a broken rule always ends the run as a crash.
void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 64;
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    HeadLimits limits;
    limits.maxHeadBytes = 2048;
    limits.maxRequestLineBytes = 512;
    limits.maxHeaderCount = 16;
    constexpr std::size_t kMaxBody = 4096;

    std::string buffer;
    std::size_t fed = 0;
    std::size_t scanFrom = 0;
    bool inBody = false;
    ChunkedDecoder chunked(kMaxBody);
    bool isChunked = false;
    std::uint64_t bodyLeft = 0;
    std::string body;
    HttpRequest request;
    for (int rounds = 0; rounds < 10000; ++rounds) {
        if (fed < input.size()) {
            std::size_t take = std::min(piece, input.size() - fed);
            buffer.append(input.substr(fed, take));
            fed += take;
        } else if (buffer.empty()) {
            break;
        }
        const std::size_t before = buffer.size();
        if (!inBody) {
            request = HttpRequest{};
            auto head = ParseRequestHead(buffer, limits, request, scanFrom);
            Check(head.consumed <= buffer.size());
            if (head.status == HeadStatus::Refused) {
                Check(head.refusal >= 400 && head.refusal < 600 && !head.reason.empty());
                break;
            }
            buffer.erase(0, head.consumed);
            if (head.status == HeadStatus::Incomplete) {
                Check(buffer.size() <= limits.maxHeadBytes);
                if (fed == input.size() && buffer.size() == before) break;
                continue;
            }
            Check(!request.method.empty() && request.target.front() == '/');
            Check(request.headers.size() <= limits.maxHeaderCount);
            Check(!(request.chunked && request.contentLength));
            scanFrom = 0;
            if (!request.HasBody()) continue;
            if (request.contentLength && *request.contentLength > kMaxBody) break;
            inBody = true;
            isChunked = request.chunked;
            chunked = ChunkedDecoder(kMaxBody);
            bodyLeft = request.contentLength.value_or(0);
            body.clear();
        }
        bool done = false;
        if (isChunked) {
            std::size_t used = 0;
            auto status = chunked.Feed(buffer, used, body);
            Check(used <= buffer.size());
            Check(body.size() <= kMaxBody);
            buffer.erase(0, used);
            if (status == ChunkedDecoder::Status::Malformed ||
                status == ChunkedDecoder::Status::TooLarge)
                break;
            done = status == ChunkedDecoder::Status::Done;
        } else {
            std::size_t take =
                static_cast<std::size_t>(std::min<std::uint64_t>(bodyLeft, buffer.size()));
            body.append(buffer, 0, take);
            buffer.erase(0, take);
            bodyLeft -= take;
            done = bodyLeft == 0;
        }
        if (done) {
            auto form = wagtide::server::DecodeForm(body);
            if (form.Ok())
                for (const auto& [name, value] : form.fields)
                    Check(wagtide::server::IsValidUtf8(name) &&
                          wagtide::server::IsValidUtf8(value) &&
                          value.find('\0') == std::string::npos);
            inBody = false;
        } else if (fed == input.size() && buffer.size() == before) {
            break;
        }
    }
    return 0;
}

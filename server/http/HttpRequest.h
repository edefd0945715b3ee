#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wagtide::server::http {

// Bounds on a request's head; past them the request is refused before more of it is read.
struct HeadLimits {
    // Request line, without its line end (414 past it).
    std::size_t maxRequestLineBytes = 8 * 1024;
    // Whole head: request line, header lines and the empty line (431 past it).
    std::size_t maxHeadBytes = 16 * 1024;
    // Header lines (431 past it).
    std::size_t maxHeaderCount = 64;
};

// One parsed request head. Header names are lower-cased; values have their surrounding blanks
// trimmed.
struct HttpRequest {
    std::string method;
    std::string target;    // as sent: path and query
    std::string path;      // target up to "?"
    int minorVersion = 1;  // HTTP/1.<minorVersion>
    std::vector<std::pair<std::string, std::string>> headers;

    // Derived from the headers by the parser.
    bool keepAlive = true;
    bool chunked = false;
    std::optional<std::uint64_t> contentLength;
    bool expectContinue = false;

    // The first value of a header (name in lower case), or null.
    const std::string* Header(std::string_view lowerName) const;
    bool HasBody() const { return chunked || (contentLength && *contentLength > 0); }
};

enum class HeadStatus {
    Incomplete,  // the head has not ended yet; read more
    Complete,    // the head is parsed; `consumed` bytes belong to it
    Refused,     // refuse with `status` and `reason`, then close
};

struct HeadResult {
    HeadStatus status = HeadStatus::Incomplete;
    std::size_t consumed = 0;
    int refusal = 0;
    std::string reason;
};

// Parses the head at the start of buffer. Strict, because a lenient reading is what lets a
// request mean one thing to a proxy and another to this server: lines end in CRLF, no blank
// before a header's colon, no folded lines, exactly one Host in HTTP/1.1, at most one
// Content-Length made of digits, and Transfer-Encoding only as "chunked" and never beside a
// Content-Length. `scanFrom` is how much of buffer an earlier call already searched for the
// head's end (so a head arriving byte by byte costs linear time); the call updates it.
HeadResult ParseRequestHead(std::string_view buffer, const HeadLimits& limits, HttpRequest& out,
                            std::size_t& scanFrom);

// Decodes a chunked body as it arrives.
class ChunkedDecoder {
  public:
    enum class Status { NeedMore, Done, Malformed, TooLarge };

    explicit ChunkedDecoder(std::size_t maxBodyBytes) : maxBody_(maxBodyBytes) {}

    // Reads from input, appends the body's bytes to body, and sets consumed to what it used.
    Status Feed(std::string_view input, std::size_t& consumed, std::string& body);

  private:
    enum class State { Size, Extension, SizeEnd, Data, DataCr, DataLf, Trailer, TrailerLf, Done };
    State state_ = State::Size;
    std::size_t maxBody_;
    std::uint64_t chunkLeft_ = 0;
    int sizeDigits_ = 0;
    std::size_t sideBytes_ = 0;  // extension and trailer bytes seen, bounded
    bool trailerLineEmpty_ = true;
};

// Reason phrase of a status code.
std::string_view ReasonPhrase(int status);

}  // namespace wagtide::server::http

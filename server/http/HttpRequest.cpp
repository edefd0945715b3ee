#include "server/http/HttpRequest.h"

#include <algorithm>
#include <cstring>

namespace wagtide::server::http {
namespace {

bool IsTokenChar(unsigned char c) {
    if (c >= '0' && c <= '9') return true;
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
    // strchr also finds the closing NUL of its string, so a zero byte needs its own test.
    return std::strchr("!#$%&'*+-.^_`|~", c) != nullptr && c != '\0';
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return IsTokenChar(static_cast<unsigned char>(c));
    });
}

// Field values: visible characters, blanks and bytes of 0x80 and above; no controls.
bool IsFieldValue(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) {
        auto c = static_cast<unsigned char>(ch);
        return c == '\t' || (c >= 0x20 && c != 0x7F);
    });
}

// Blanks, controls and bytes from 0x7F up are out; a client has to percent-encode them.
bool IsTargetChar(unsigned char c) {
    return c > 0x20 && c < 0x7F;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Lower(a) == Lower(b);
}

HeadResult Refuse(int status, std::string reason) {
    HeadResult result;
    result.status = HeadStatus::Refused;
    result.refusal = status;
    result.reason = std::move(reason);
    return result;
}

// Whether a comma-separated header value lists the token (case-insensitively).
bool ListsToken(std::string_view value, std::string_view token) {
    std::size_t start = 0;
    // With <=, an empty value or the part after a final comma still gets one pass, as an empty
    // item. In "close, TE" (9 bytes) the items end at 5 and 9; start then becomes 10 and the loop
    // stops.
    while (start <= value.size()) {
        std::size_t end = value.find(',', start);
        if (end == std::string_view::npos) end = value.size();
        if (EqualsIgnoringCase(TrimBlanks(value.substr(start, end - start)), token)) return true;
        start = end + 1;
    }
    return false;
}

// Needs exactly two spaces, so the line has three parts. In "GET /a?b=1 HTTP/1.1" the spaces are
// at 3 and 10, which gives the target "/a?b=1" and the path "/a". The caller tests only for
// Refused, so the plain result at the end means success.
HeadResult ParseRequestLine(std::string_view line, HttpRequest& out) {
    std::size_t firstSpace = line.find(' ');
    if (firstSpace == std::string_view::npos) return Refuse(400, "malformed request line");
    std::size_t secondSpace = line.find(' ', firstSpace + 1);
    if (secondSpace == std::string_view::npos || line.find(' ', secondSpace + 1) != line.npos)
        return Refuse(400, "malformed request line");
    std::string_view method = line.substr(0, firstSpace);
    std::string_view target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    std::string_view version = line.substr(secondSpace + 1);
    if (!IsToken(method)) return Refuse(400, "malformed request line");
    // Only targets that start with a slash pass; "*" and absolute URLs are refused.
    if (target.empty() || target.front() != '/' ||
        !std::all_of(target.begin(), target.end(),
                     [](char c) { return IsTargetChar(static_cast<unsigned char>(c)); }))
        return Refuse(400, "malformed request target");
    if (version.size() != 8 || version.substr(0, 5) != "HTTP/" || version[6] != '.' ||
        version[5] < '0' || version[5] > '9' || version[7] < '0' || version[7] > '9')
        return Refuse(400, "malformed request line");
    if (version[5] != '1') return Refuse(505, "only HTTP/1.x is served");
    out.method = std::string(method);
    out.target = std::string(target);
    out.path = std::string(target.substr(0, target.find('?')));
    out.minorVersion = version[7] - '0';
    return {};
}

// Reads the headers that shape how the rest of the connection is read.
HeadResult DeriveFraming(HttpRequest& out) {
    int hosts = 0;
    int lengths = 0;
    int encodings = 0;
    bool closeAsked = false;
    bool keepAliveAsked = false;
    for (const auto& [name, value] : out.headers) {
        if (name == "host") {
            ++hosts;
        } else if (name == "content-length") {
            if (++lengths > 1) return Refuse(400, "more than one Content-Length");
            // 18 digits stay below 10^18 and fit in 64 bits, so stoull cannot throw for range. The
            // digit test keeps out signs and blanks, which stoull itself would accept.
            if (value.empty() || value.size() > 18 ||
                !std::all_of(value.begin(), value.end(),
                             [](char c) { return c >= '0' && c <= '9'; }))
                return Refuse(400, "malformed Content-Length");
            out.contentLength = std::stoull(value);
        } else if (name == "transfer-encoding") {
            if (++encodings > 1) return Refuse(400, "more than one Transfer-Encoding");
            if (!EqualsIgnoringCase(value, "chunked"))
                return Refuse(400, "unsupported Transfer-Encoding");
            out.chunked = true;
        } else if (name == "connection") {
            closeAsked = closeAsked || ListsToken(value, "close");
            keepAliveAsked = keepAliveAsked || ListsToken(value, "keep-alive");
        } else if (name == "expect") {
            if (!EqualsIgnoringCase(value, "100-continue"))
                return Refuse(417, "unsupported expectation");
            out.expectContinue = true;
        }
    }
    // Checked after the loop because the headers may come in either order. With both present, the
    // end of the body would depend on which one a reader believes.
    if (out.chunked && lengths > 0)
        return Refuse(400, "Content-Length together with Transfer-Encoding");
    if (out.chunked && out.minorVersion == 0)
        return Refuse(400, "Transfer-Encoding in an HTTP/1.0 request");
    // HTTP/1.1 needs one Host; a 1.0 request may leave it out, but two are refused for either
    // version.
    if (out.minorVersion >= 1 && hosts != 1) return Refuse(400, "expected exactly one Host");
    if (hosts > 1) return Refuse(400, "expected exactly one Host");
    // From 1.1 on the connection stays open unless "close" is listed; 1.0 has to ask for it.
    // "close" wins over "keep-alive".
    out.keepAlive = out.minorVersion >= 1 ? !closeAsked : (keepAliveAsked && !closeAsked);
    return {};
}

}  // namespace

// Gives the first field of that name, or null. The pointer is into headers and holds only while
// they are unchanged.
const std::string* HttpRequest::Header(std::string_view lowerName) const {
    for (const auto& [name, value] : headers)
        if (name == lowerName) return &value;
    return nullptr;
}

HeadResult ParseRequestHead(std::string_view buffer, const HeadLimits& limits, HttpRequest& out,
                            std::size_t& scanFrom) {
    // Empty lines before a request are skipped (some clients send one after a body).
    std::size_t start = 0;
    while (start + 1 < buffer.size() && buffer[start] == '\r' && buffer[start + 1] == '\n')
        start += 2;
    if (start > 0) {
        buffer.remove_prefix(start);
        scanFrom = scanFrom > start ? scanFrom - start : 0;
    }

    std::size_t from = scanFrom > 3 ? scanFrom - 3 : 0;
    std::size_t end = buffer.find("\r\n\r\n", from);
    if (end == std::string_view::npos) {
        scanFrom = buffer.size();
        std::size_t lineEnd = buffer.substr(0, limits.maxRequestLineBytes + 2).find("\r\n");
        if (std::min(lineEnd, buffer.size()) > limits.maxRequestLineBytes)
            return Refuse(414, "request line too long");
        if (buffer.size() > limits.maxHeadBytes) return Refuse(431, "request header too large");
        HeadResult more;
        more.consumed = start;
        return more;
    }
    scanFrom = 0;
    const std::size_t headBytes = end + 4;
    std::string_view head = buffer.substr(0, end + 2);  // every line with its CRLF
    std::size_t lineEnd = head.find("\r\n");
    if (lineEnd > limits.maxRequestLineBytes) return Refuse(414, "request line too long");
    if (headBytes > limits.maxHeadBytes) return Refuse(431, "request header too large");

    std::string_view requestLine = head.substr(0, lineEnd);
    if (requestLine.find_first_of("\r\n", 0) != std::string_view::npos)
        return Refuse(400, "malformed request line");
    if (auto line = ParseRequestLine(requestLine, out); line.status == HeadStatus::Refused)
        return line;

    std::size_t at = lineEnd + 2;
    while (at < head.size()) {
        std::size_t next = head.find("\r\n", at);
        std::string_view line = head.substr(at, next - at);
        at = next + 2;
        if (out.headers.size() >= limits.maxHeaderCount)
            return Refuse(431, "too many header fields");
        if (line.find_first_of("\r\n") != std::string_view::npos)
            return Refuse(400, "bare line break in a header");
        if (line.front() == ' ' || line.front() == '\t') return Refuse(400, "folded header line");
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon)))
            return Refuse(400, "malformed header line");
        std::string_view value = TrimBlanks(line.substr(colon + 1));
        if (!IsFieldValue(value)) return Refuse(400, "malformed header value");
        out.headers.emplace_back(Lower(line.substr(0, colon)), std::string(value));
    }
    if (auto framing = DeriveFraming(out); framing.status == HeadStatus::Refused) return framing;

    HeadResult done;
    done.status = HeadStatus::Complete;
    done.consumed = start + headBytes;
    return done;
}

// Runs a state machine over the input. "3\r\nabc\r\n0\r\n\r\n" reads size 3, appends abc, reads
// size 0, then meets the empty trailer line and is done after 13 bytes. On Done, consumed stops
// right behind the body, so bytes of a following request stay with the caller.
ChunkedDecoder::Status ChunkedDecoder::Feed(std::string_view input, std::size_t& consumed,
                                            std::string& body) {
    // Extensions and trailer fields share this bound over the whole body, since sideBytes_ is not
    // reset between chunks.
    constexpr std::size_t kMaxSideBytes = 4096;
    std::size_t i = 0;
    auto finish = [&](Status status) {
        consumed = i;
        return status;
    };
    while (i < input.size()) {
        char c = input[i];
        switch (state_) {
            case State::Size: {
                int digit = -1;
                if (c >= '0' && c <= '9') digit = c - '0';
                if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
                if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
                if (digit >= 0) {
                    // 15 hex digits make 60 bits, so neither chunkLeft_ nor the sum with the body
                    // size below can overflow; leading zeros count too. chunkLeft_ is back at 0
                    // after each chunk, so "1a" gives 1, then 1 * 16 + 10 = 26.
                    if (++sizeDigits_ > 15) return finish(Status::Malformed);
                    chunkLeft_ = chunkLeft_ * 16 + static_cast<std::uint64_t>(digit);
                    ++i;
                    break;
                }
                if (sizeDigits_ == 0) return finish(Status::Malformed);
                if (c == '\r') {
                    state_ = State::SizeEnd;
                } else if (c == ';' || c == ' ' || c == '\t') {
                    state_ = State::Extension;
                } else {
                    return finish(Status::Malformed);
                }
                ++i;
                break;
            }
            case State::Extension:
                if (c == '\r') {
                    state_ = State::SizeEnd;
                } else if (c == '\n' || (static_cast<unsigned char>(c) < 0x20 && c != '\t') ||
                           ++sideBytes_ > kMaxSideBytes) {
                    return finish(Status::Malformed);
                }
                ++i;
                break;
            case State::SizeEnd:
                if (c != '\n') return finish(Status::Malformed);
                ++i;
                sizeDigits_ = 0;
                if (chunkLeft_ == 0) {
                    state_ = State::Trailer;
                    trailerLineEmpty_ = true;
                } else {
                    // Refused on the announced size, before any byte of the chunk is stored: with
                    // a bound of 10 and 8 bytes held, a chunk of 2 passes and one of 3 does not.
                    if (body.size() + chunkLeft_ > maxBody_) return finish(Status::TooLarge);
                    state_ = State::Data;
                }
                break;
            case State::Data: {
                std::size_t take =
                    static_cast<std::size_t>(std::min<std::uint64_t>(chunkLeft_, input.size() - i));
                body.append(input.data() + i, take);
                i += take;
                chunkLeft_ -= take;
                if (chunkLeft_ == 0) state_ = State::DataCr;
                break;
            }
            case State::DataCr:
                if (c != '\r') return finish(Status::Malformed);
                state_ = State::DataLf;
                ++i;
                break;
            case State::DataLf:
                if (c != '\n') return finish(Status::Malformed);
                state_ = State::Size;
                ++i;
                break;
            case State::Trailer:
                // Trailer fields are read and dropped; an empty line ends the body.
                if (c == '\r') {
                    state_ = State::TrailerLf;
                } else if (c == '\n' || ++sideBytes_ > kMaxSideBytes) {
                    return finish(Status::Malformed);
                } else {
                    trailerLineEmpty_ = false;
                }
                ++i;
                break;
            case State::TrailerLf:
                if (c != '\n') return finish(Status::Malformed);
                ++i;
                // The flag still holds only if no character came before the CR; a line with a
                // field in it leads back for another line.
                if (trailerLineEmpty_) {
                    state_ = State::Done;
                    return finish(Status::Done);
                }
                state_ = State::Trailer;
                trailerLineEmpty_ = true;
                break;
            case State::Done:
                return finish(Status::Done);
        }
    }
    // Reached when the input runs out. With empty input the loop is skipped, and a finished
    // decoder still answers Done.
    return finish(state_ == State::Done ? Status::Done : Status::NeedMore);
}

std::string_view ReasonPhrase(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 411:
            return "Length Required";
        case 413:
            return "Content Too Large";
        case 414:
            return "URI Too Long";
        case 415:
            return "Unsupported Media Type";
        case 417:
            return "Expectation Failed";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        case 505:
            return "HTTP Version Not Supported";
        default:
            return "Unknown";
    }
}

}  // namespace wagtide::server::http

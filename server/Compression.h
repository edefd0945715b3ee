#pragma once

#include <string>
#include <string_view>

namespace wagtide::server {

// The text gzip-compressed (best compression: content files are compressed once per version).
std::string GzipCompress(std::string_view text);

// Lower-case hex of the first bytes of the text's SHA-256, for entity tags.
std::string ShortSha256Hex(std::string_view text, std::size_t bytes = 16);

// Whether an Accept-Encoding header value accepts gzip (listed, or "*", and not with q=0).
bool AcceptsGzip(std::string_view acceptEncoding);

}  // namespace wagtide::server

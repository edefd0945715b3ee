// The upload form body the content server decodes (application/x-www-form-urlencoded).
#include "server/FormDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Decodes the input as a whole form and aborts when an accepted form holds a name or value that is
// not valid UTF-8. A refused form is a normal outcome.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto form = wagtide::server::DecodeForm(body);
    if (form.Ok()) {
        for (const auto& [name, value] : form.fields) {
            if (!wagtide::server::IsValidUtf8(name) || !wagtide::server::IsValidUtf8(value))
                std::abort();
        }
    }
    // The result is unused; this call only exercises the component decoder on the raw bytes.
    wagtide::server::DecodeFormComponent(body);
    return 0;
}

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wagtide::server {

// A URL-encoded form body (application/x-www-form-urlencoded) decoded strictly: every "%" must
// be followed by two hex digits, "+" is a space, names appear once, and the decoded texts are
// valid UTF-8 without NUL characters.
struct DecodedForm {
    std::map<std::string, std::string> fields;
    // Empty when the body was well formed; otherwise the reason, for the 400 answer.
    std::string error;

    bool Ok() const { return error.empty(); }
    const std::string* Find(const std::string& name) const {
        auto it = fields.find(name);
        return it == fields.end() ? nullptr : &it->second;
    }
    std::string* Find(const std::string& name) {
        auto it = fields.find(name);
        return it == fields.end() ? nullptr : &it->second;
    }
};

DecodedForm DecodeForm(std::string_view body);

// The decoded text of one component, or nothing when its percent escapes are malformed.
std::optional<std::string> DecodeFormComponent(std::string_view text);

bool IsValidUtf8(std::string_view text);

}  // namespace wagtide::server

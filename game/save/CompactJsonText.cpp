#include "game/save/CompactJsonText.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace wagtide {
namespace {

using Json = nlohmann::json;

// Writes each value as the parser reports it, so no document is built.
class CompactWriter : public nlohmann::json_sax<Json> {
  public:
    std::string out;
    std::string problem;

    bool null() override { return Scalar("null"); }
    bool boolean(bool value) override { return Scalar(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Scalar(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(std::to_string(value)); }
    bool number_float(number_float_t value, const string_t&) override {
        return Scalar(Json(value).dump());
    }
    bool string(string_t& value) override { return Scalar(Quoted(value)); }
    bool binary(binary_t&) override { return Scalar("null"); }

    bool start_object(std::size_t) override {
        if (!BeforeValue(true)) return false;
        out += '{';
        first_.push_back(true);
        return true;
    }
    bool key(string_t& name) override {
        if (!first_.back()) out += ',';
        first_.back() = false;
        out += Quoted(name);
        out += ':';
        afterKey_ = true;
        return true;
    }
    bool end_object() override {
        out += '}';
        first_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        if (!BeforeValue(false)) return false;
        out += '[';
        first_.push_back(true);
        return true;
    }
    bool end_array() override {
        out += ']';
        first_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        problem = error.what();
        return false;
    }

  private:
    static std::string Quoted(const std::string& text) {
        return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    // Puts the separator before a value; the top value must be an object.
    bool BeforeValue(bool object) {
        // An empty stack means the top level. An array or scalar is refused there before anything
        // is written, so [1] fails at its bracket.
        if (first_.empty()) {
            if (started_ || !object) {
                problem = "the text is not a JSON object";
                return false;
            }
            started_ = true;
            return true;
        }
        if (afterKey_) {
            afterKey_ = false;
        } else {
            if (!first_.back()) out += ',';
            first_.back() = false;
        }
        return true;
    }
    bool Scalar(const std::string& text) {
        if (!BeforeValue(false)) return false;
        out += text;
        return true;
    }

    // One flag per open object or array, innermost last, true until its first member is written.
    // Each start pushes one and each end pops it, so a nested container cannot disturb its
    // parent's commas.
    std::vector<bool> first_;
    bool afterKey_ = false;
    bool started_ = false;
};

}  // namespace

std::optional<std::string> CompactJsonObject(std::string_view text, std::string* problem) {
    CompactWriter writer;
    writer.out.reserve(text.size());
    bool ok = false;
    // Syntax errors arrive through parse_error; this catches what is thrown instead, such as a
    // failed allocation.
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &writer);
    } catch (const std::exception& error) {
        writer.problem = error.what();
    }
    if (!ok) {
        if (problem) *problem = writer.problem.empty() ? "the text is not JSON" : writer.problem;
        return std::nullopt;
    }
    // The string is a member, not a local, so without the move it would be copied.
    return std::move(writer.out);
}

}  // namespace wagtide

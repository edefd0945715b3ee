/*
 * Turns JSON text into a document and gives the typed readers of the header their checks and
 * messages. ParseJsonText comes first and returns its failures as results. The readers then walk
 * the parsed document and report a bad value by throwing through FailRead, with the path that
 * MemberPath and ElementPath have built so far. ParseJsonRecord catches that throw, so code that
 * calls a reader directly has to handle JsonReadError itself.
 */
#include "game/catalogue/JsonRead.h"

#include <algorithm>
#include <cctype>

namespace wagtide {

// The base class is initialized first and copies both strings into the what() text, so the members
// can take them by move afterwards.
JsonReadError::JsonReadError(std::string path, std::string problem)
    : std::runtime_error(path + ": " + problem),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

std::string ContentError::ToString() const {
    std::string text = file;
    if (!place.empty()) text += ": " + place;
    text += ": " + message;
    return text;
}

// An empty parent is the top level and adds no leading dot: "" and "buildings" give "buildings",
// while "mergeItems[4]" and "item_id" give "mergeItems[4].item_id".
std::string MemberPath(std::string_view parent, std::string_view name) {
    if (parent.empty()) return std::string(name);
    std::string path(parent);
    path += '.';
    path += name;
    return path;
}

std::string ElementPath(std::string_view parent, std::size_t index) {
    std::string path(parent);
    path += '[';
    path += std::to_string(index);
    path += ']';
    return path;
}

std::string JsonKindName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::string:
            return "a text";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "a number";
        default:
            return "an unsupported value";
    }
}

std::string JsonValueText(const nlohmann::json& value) {
    constexpr std::size_t kMaxLength = 40;
    // Lists and objects are named, not printed: they may be large or deeply nested.
    if (value.is_structured()) return JsonKindName(value);
    // The replace handler substitutes invalid UTF-8; the default handler would throw here and hide
    // the problem being reported.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The limit counts bytes of the dump, quotes included: a text of 50 plain letters dumps to 52
    // bytes and is shown as 40 bytes plus the dots.
    if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes must be compared first, because std::equal gets no end for b and would read past
    // it if b were shorter.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, which a plain char can hold, hence
               // the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

void FailRead(std::string_view path, std::string problem) {
    throw JsonReadError(std::string(path), std::move(problem));
}

// Expects min <= 0 <= max, as the unsigned branch does not look at min and converts max to
// unsigned. The result lies within the bounds, so callers can narrow it without loss.
std::int64_t ReadWholeNumber(const nlohmann::json& value, std::string_view path, std::int64_t min,
                             std::int64_t max, std::string_view typeName) {
    const auto doesNotFit = [&] {
        FailRead(path, JsonValueText(value) + " does not fit " + std::string(typeName));
    };
    // Must come before the signed branch: is_number_integer is also true for unsigned values, and
    // reading 2^63 as signed would wrap to a negative number before the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(max)) doesNotFit();
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < min || number > max) doesNotFit();
        return number;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // A float without a fraction is accepted, so 3.0 reads as 3 while 3.5 fails.
        if (!std::isfinite(number) || std::trunc(number) != number) {
            FailRead(path, JsonValueText(value) + " is not a whole number");
        }
        // Compare in double: max of a 64-bit integer rounds up to 2^63, which does not fit.
        if (number < static_cast<double>(min) || number >= static_cast<double>(max) + 1.0) {
            doesNotFit();
        }
        return static_cast<std::int64_t>(number);
    }
    FailRead(path, "expected " + std::string(typeName) + ", found " + JsonKindName(value));
}

bool ReadBool(const nlohmann::json& value, std::string_view path) {
    if (!value.is_boolean()) FailRead(path, "expected true or false, found " + JsonKindName(value));
    return value.get<bool>();
}

double ReadNumber(const nlohmann::json& value, std::string_view path) {
    if (!value.is_number()) FailRead(path, "expected a number, found " + JsonKindName(value));
    return value.get<double>();
}

float ReadFloat(const nlohmann::json& value, std::string_view path) {
    const double number = ReadNumber(value, path);
    // Checked before the cast, since converting a double outside the float range is undefined;
    // 1e39 fails here.
    if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        FailRead(path, JsonValueText(value) + " does not fit a 32-bit floating-point number");
    }
    return static_cast<float>(number);
}

std::int32_t ReadInt32(const nlohmann::json& value, std::string_view path) {
    return static_cast<std::int32_t>(
        ReadWholeNumber(value, path, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max(), "a 32-bit integer"));
}

std::int64_t ReadInt64(const nlohmann::json& value, std::string_view path) {
    return ReadWholeNumber(value, path, std::numeric_limits<std::int64_t>::min(),
                           std::numeric_limits<std::int64_t>::max(), "a 64-bit integer");
}

std::string ReadString(const nlohmann::json& value, std::string_view path) {
    // A null member overwrites the field with empty text, whereas a missing member never gets here
    // and keeps the default.
    if (value.is_null()) return {};
    if (!value.is_string()) FailRead(path, "expected a text, found " + JsonKindName(value));
    return value.get<std::string>();
}

// Keeps references to value and context, so both must outlive the reader. The check uses path_
// because path has been moved from.
JsonObjectReader::JsonObjectReader(const nlohmann::json& value, std::string path,
                                   const JsonReadContext& context)
    : object_(value), path_(std::move(path)), context_(context) {
    if (!object_.is_object()) {
        FailRead(path_.empty() ? "top level" : path_,
                 "expected an object, found " + JsonKindName(object_));
    }
}

// The pointer leads into the document and is valid only while that exists unchanged. A member
// holding null still gives a non-null pointer, so Has is true for it.
const nlohmann::json* JsonObjectReader::Find(std::string_view name) const {
    const auto it = object_.find(name);
    if (it == object_.end()) return nullptr;
    return &*it;
}

namespace {

// Line and column (both from 1) of a byte offset into text.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t offset) {
    // The parser can stop at the end of the text, so the offset is clamped to keep the loop in
    // range.
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// Error text of the JSON library without its "[json.exception...]" prefix and position.
std::string SyntaxProblem(const nlohmann::json::parse_error& error) {
    std::string text = error.what();
    const auto detail = text.find(": syntax error");
    // Adding 2 skips the colon and space; without the marker the whole message is kept.
    if (detail != std::string::npos) text = text.substr(detail + 2);
    return text;
}

}  // namespace

engine::JsonLimits ContentJsonLimits() {
    engine::JsonLimits limits;
    limits.maxBytes = 4u << 20;
    limits.maxDepth = 64;
    limits.maxMembers = 20000;
    limits.maxValues = 250000;
    return limits;
}

ParseResult<nlohmann::json> ParseJsonText(std::string_view text, std::string_view fileName,
                                          const engine::JsonLimits& limits) {
    // Runs before the parser so that an oversized or deeply nested text never has its document
    // built.
    if (auto problem = engine::CheckJsonShape(text, limits)) {
        return ParseResult<nlohmann::json>::Failure({std::string(fileName), "top level", *problem});
    }
    // True for a zero-length text as well as for blanks, which then get a plain message instead of
    // a syntax error.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; })) {
        return ParseResult<nlohmann::json>::Failure(
            {std::string(fileName), "top level", "the text is empty"});
    }
    try {
        return ParseResult<nlohmann::json>::Success(nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& error) {
        // The library counts the byte it stopped at from 1.
        const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        const auto [line, column] = LineAndColumn(text, offset);
        return ParseResult<nlohmann::json>::Failure(
            {std::string(fileName),
             "line " + std::to_string(line) + ", column " + std::to_string(column),
             SyntaxProblem(error)});
    } catch (const std::exception& error) {
        // Catches what is not a syntax error, such as the library's out_of_range for a number too
        // large for a double.
        return ParseResult<nlohmann::json>::Failure(
            {std::string(fileName), "top level", error.what()});
    }
}

}  // namespace wagtide

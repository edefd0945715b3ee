#pragma once

#include <optional>
#include <string>
#include <utility>

namespace wagtide {

// Why a JSON text could not be read into its record: the file, the place in it ("line 3,
// column 7" for broken JSON, a member path such as "mergeItems[4].item_id" for a value that does
// not fit), and what is wrong.
struct ContentError {
    std::string file;
    std::string place;
    std::string message;

    // "list_merge_items: mergeItems[4].item_id: 4294967296 does not fit a 32-bit integer"
    std::string ToString() const;
};

// The outcome of reading one file: the record, or the error. Reading never throws.
template <class T>
class ParseResult {
  public:
    static ParseResult Success(T value) {
        ParseResult result;
        result.value_ = std::move(value);
        return result;
    }
    static ParseResult Failure(ContentError error) {
        ParseResult result;
        result.error_ = std::move(error);
        return result;
    }

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }

    // Only when Ok().
    const T& Value() const& { return *value_; }
    T& Value() & { return *value_; }
    T&& Value() && { return std::move(*value_); }

    // Only when not Ok().
    const ContentError& Error() const { return error_; }

  private:
    ParseResult() = default;
    std::optional<T> value_;
    ContentError error_;
};

}  // namespace wagtide

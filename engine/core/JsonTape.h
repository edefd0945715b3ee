#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A JSON text read once, through the JSON library's event reader, into one flat list of values
// in document order: no tree of maps and vectors is built, which makes reading a file that is
// looked at once and thrown away (a picture manifest, a map area, a table of terms) several times
// cheaper. Each object and list knows where it ends, so members are found by walking past whole
// values. Member lookup follows the library's document: of a name given twice, the last counts.
class JsonTape {
  public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Float, String, Object, Array };

    // One value on the tape; a default Value is none (as a missing member).
    class Value {
      public:
        Value() = default;
        explicit operator bool() const { return tape_ != nullptr; }
        Kind GetKind() const;
        bool IsObject() const { return Is(Kind::Object); }
        bool IsArray() const { return Is(Kind::Array); }
        bool IsString() const { return Is(Kind::String); }
        bool IsBool() const { return Is(Kind::Bool); }
        // Whole numbers, signed or not, as the library tells them from fractions.
        bool IsInteger() const { return Is(Kind::Integer) || Is(Kind::Unsigned); }
        bool IsNumber() const { return IsInteger() || Is(Kind::Float); }

        // Members of an object or elements of a list.
        std::size_t Size() const;
        // The member of that name (the last, when given twice), or none.
        Value Find(std::string_view name) const;
        // The element at that place of a list, or none.
        Value At(std::size_t index) const;

        // Calls each(Value) for the elements of a list, in order.
        template <class F>
        void ForEachElement(F each) const {
            if (!IsArray()) return;
            for (std::size_t i = index_ + 1; i < End(); i = Next(i)) each(Value(tape_, i));
        }
        // Calls each(name, Value) for the members of an object, in document order (a name given
        // twice comes twice).
        template <class F>
        void ForEachMember(F each) const {
            if (!IsObject()) return;
            for (std::size_t i = index_ + 1; i < End(); i = Next(i + 1))
                each(Text(i), Value(tape_, i + 1));
        }

        // The members of an object as the library's document holds them: in name order, a name
        // given twice once, with its last value.
        std::vector<std::pair<std::string_view, Value>> MembersByName() const;

        // The value as the library's get<T>() converts it: numbers between kinds as C++ does,
        // anything else 0, false or empty.
        std::int64_t Int() const;
        float Float() const;
        double Double() const;
        bool Bool() const;
        std::string_view String() const;

      private:
        friend class JsonTape;
        Value(const JsonTape* tape, std::size_t index) : tape_(tape), index_(index) {}
        bool Is(Kind kind) const { return tape_ != nullptr && GetKind() == kind; }
        std::size_t End() const;
        std::size_t Next(std::size_t i) const;
        std::string_view Text(std::size_t i) const;

        const JsonTape* tape_ = nullptr;
        std::size_t index_ = 0;
    };

    // The tape of a JSON text, or nothing when it is not one JSON value (as the library would
    // refuse it).
    static std::optional<JsonTape> Read(std::string_view text);

    Value Root() const { return Value(this, 0); }

  private:
    struct Node {
        Kind kind = Kind::Null;
        bool key = false;        // an object member's name (followed by its value)
        std::uint32_t size = 0;  // members or elements
        std::uint32_t end = 0;   // containers: the index past their last value
        struct Text {
            std::uint32_t offset;
            std::uint32_t length;
        };
        union {
            bool boolean;
            std::int64_t integer;
            std::uint64_t unsignedInteger;
            double number;
            Text text;
        };
        Node() : integer(0) {}
    };
    struct Reader;

    std::vector<Node> nodes_;
    std::string texts_;
};

}  // namespace engine

#include "engine/core/JsonTape.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

// Appends a node per event; containers are closed when their end arrives.
struct JsonTape::Reader final : nlohmann::json_sax<Json> {
    explicit Reader(JsonTape& tape) : tape_(tape) {}

    bool null() override {
        Add(Kind::Null);
        return true;
    }
    bool boolean(bool value) override {
        Add(Kind::Bool).boolean = value;
        return true;
    }
    bool number_integer(number_integer_t value) override {
        Add(Kind::Integer).integer = value;
        return true;
    }
    bool number_unsigned(number_unsigned_t value) override {
        Add(Kind::Unsigned).unsignedInteger = value;
        return true;
    }
    bool number_float(number_float_t value, const string_t&) override {
        Add(Kind::Float).number = value;
        return true;
    }
    bool string(string_t& value) override { return AddText(value, false); }
    bool binary(binary_t&) override { return false; }  // not in JSON text
    bool start_object(std::size_t) override { return Open(Kind::Object); }
    bool key(string_t& value) override { return AddText(value, true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Kind::Array); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    Node& Add(Kind kind) {
        // A member's value or a list's element counts towards its container; a key does not
        // (its value does).
        if (!open_.empty() && !pendingKey_) ++tape_.nodes_[open_.back()].size;
        pendingKey_ = false;
        Node& node = tape_.nodes_.emplace_back();
        node.kind = kind;
        return node;
    }
    bool AddText(const std::string& value, bool key) {
        if (tape_.texts_.size() + value.size() > std::numeric_limits<std::uint32_t>::max())
            return false;
        if (key) {
            // Counted with its value.
            ++tape_.nodes_[open_.back()].size;
            Node& node = tape_.nodes_.emplace_back();
            node.kind = Kind::String;
            node.key = true;
            Place(node, value);
            pendingKey_ = true;
            return true;
        }
        Place(Add(Kind::String), value);
        return true;
    }
    void Place(Node& node, const std::string& value) {
        node.text.offset = static_cast<std::uint32_t>(tape_.texts_.size());
        node.text.length = static_cast<std::uint32_t>(value.size());
        tape_.texts_ += value;
    }
    bool Open(Kind kind) {
        if (tape_.nodes_.size() >= std::numeric_limits<std::uint32_t>::max()) return false;
        Add(kind);
        open_.push_back(tape_.nodes_.size() - 1);
        return true;
    }
    bool Close() {
        tape_.nodes_[open_.back()].end = static_cast<std::uint32_t>(tape_.nodes_.size());
        open_.pop_back();
        return true;
    }

    JsonTape& tape_;
    std::vector<std::size_t> open_;
    bool pendingKey_ = false;
};

std::optional<JsonTape> JsonTape::Read(std::string_view text) {
    JsonTape tape;
    tape.nodes_.reserve(text.size() / 8 + 4);
    tape.texts_.reserve(text.size() / 2);
    Reader reader(tape);
    if (!Json::sax_parse(text, &reader) || tape.nodes_.empty()) return std::nullopt;
    return tape;
}

JsonTape::Kind JsonTape::Value::GetKind() const {
    return tape_->nodes_[index_].kind;
}

std::size_t JsonTape::Value::End() const {
    return tape_->nodes_[index_].end;
}

std::size_t JsonTape::Value::Next(std::size_t i) const {
    const Node& node = tape_->nodes_[i];
    return node.kind == Kind::Object || node.kind == Kind::Array ? node.end : i + 1;
}

std::string_view JsonTape::Value::Text(std::size_t i) const {
    const Node& node = tape_->nodes_[i];
    return std::string_view(tape_->texts_).substr(node.text.offset, node.text.length);
}

std::size_t JsonTape::Value::Size() const {
    if (!IsObject() && !IsArray()) return 0;
    return tape_->nodes_[index_].size;
}

JsonTape::Value JsonTape::Value::Find(std::string_view name) const {
    if (!IsObject()) return {};
    Value found;
    for (std::size_t i = index_ + 1; i < End(); i = Next(i + 1)) {
        if (Text(i) == name) found = Value(tape_, i + 1);
    }
    return found;
}

JsonTape::Value JsonTape::Value::At(std::size_t index) const {
    if (!IsArray()) return {};
    std::size_t i = index_ + 1;
    for (std::size_t n = 0; i < End(); i = Next(i), ++n) {
        if (n == index) return Value(tape_, i);
    }
    return {};
}

std::vector<std::pair<std::string_view, JsonTape::Value>> JsonTape::Value::MembersByName() const {
    std::vector<std::pair<std::string_view, Value>> members;
    members.reserve(Size());
    ForEachMember([&](std::string_view name, Value value) { members.emplace_back(name, value); });
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Of equal names, the last in the document stands.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i + 1 < members.size() && members[i + 1].first == members[i].first) continue;
        members[kept++] = members[i];
    }
    members.resize(kept);
    return members;
}

std::int64_t JsonTape::Value::Int() const {
    if (!tape_) return 0;
    const Node& node = tape_->nodes_[index_];
    switch (node.kind) {
        case Kind::Integer:
            return node.integer;
        case Kind::Unsigned:
            return static_cast<std::int64_t>(node.unsignedInteger);
        case Kind::Float:
            return static_cast<std::int64_t>(node.number);
        default:
            return 0;
    }
}

float JsonTape::Value::Float() const {
    if (!tape_) return 0;
    const Node& node = tape_->nodes_[index_];
    switch (node.kind) {
        case Kind::Integer:
            return static_cast<float>(node.integer);
        case Kind::Unsigned:
            return static_cast<float>(node.unsignedInteger);
        case Kind::Float:
            return static_cast<float>(node.number);
        default:
            return 0;
    }
}

double JsonTape::Value::Double() const {
    if (!tape_) return 0;
    const Node& node = tape_->nodes_[index_];
    switch (node.kind) {
        case Kind::Integer:
            return static_cast<double>(node.integer);
        case Kind::Unsigned:
            return static_cast<double>(node.unsignedInteger);
        case Kind::Float:
            return node.number;
        default:
            return 0;
    }
}

bool JsonTape::Value::Bool() const {
    return Is(Kind::Bool) && tape_->nodes_[index_].boolean;
}

std::string_view JsonTape::Value::String() const {
    if (!IsString()) return {};
    return Text(index_);
}

}  // namespace engine

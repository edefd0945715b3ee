#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Text fields of a form post, sent URL-encoded (application/x-www-form-urlencoded) in the order
// they were added.
class WebForm {
  public:
    void AddField(std::string name, std::string value) {
        fields_.emplace_back(std::move(name), std::move(value));
    }
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }

    // "name=value&name2=value2": letters, digits and "*-._" stay, a space becomes "+", every
    // other byte becomes %XX.
    std::string Encode() const;
    static std::string EncodeComponent(std::string_view text);

  private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine

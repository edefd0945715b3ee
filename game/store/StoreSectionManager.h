#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
class Label;
}  // namespace engine

namespace wagtide {

// One section of the store: a title and the rows of options under it.
class StoreSectionManager : public engine::Component {
  public:
    engine::SceneObject* storeRowHolder = nullptr;
    engine::Label* storeTitleText = nullptr;

    // Shows the translation of the term as the title, following language changes.
    void SetTitleTerm(const std::string& term);
    const std::string& TitleTerm() const { return titleTerm_; }

  private:
    std::string titleTerm_;
};

}  // namespace wagtide

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Label.h"

namespace engine {

// Shows the translation of a term in a label (the one on the same object unless set) and follows
// changes of the current language while enabled. Arguments fill "{0}", "{1}", ... of the text.
class LocalizedText : public Component {
  public:
    Handle<Label> label;

    const std::string& Term() const { return term_; }
    void SetTerm(std::string term);
    void SetArguments(std::vector<std::string> arguments);
    // Writes the current translation into the label.
    void Refresh();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Label* Target();

    std::string term_;
    std::vector<std::string> arguments_;
    int listener_ = 0;
};

}  // namespace engine

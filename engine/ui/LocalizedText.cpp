/*
 * Translates a term and writes the result into a label, again whenever the language changes. It
 * listens only between OnEnable and OnDisable; changes made while disabled are just stored, and
 * OnEnable's refresh shows them.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/localization/Localization.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace engine {

Label* LocalizedText::Target() {
    return label ? label.Get() : Object().GetComponent<Label>();
}

void LocalizedText::SetTerm(std::string term) {
    term_ = std::move(term);
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedText::SetArguments(std::vector<std::string> arguments) {
    arguments_ = std::move(arguments);
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedText::Refresh() {
    Label* target = Target();
    // An empty term leaves the label's text as it is.
    if (!target || term_.empty()) return;
    target->SetText(arguments_.empty() ? Localizer().Translate(term_)
                                       : Localizer().Translate(term_, arguments_));
}

void LocalizedText::OnEnable() {
    // The callback holds a handle, so it does nothing once the component is gone.
    Handle<LocalizedText> self(this);
    listener_ = Localizer().AddLanguageChangedListener([self] {
        if (LocalizedText* t = self.Get()) t->Refresh();
    });
    Refresh();
}

void LocalizedText::OnDisable() {
    if (listener_ != 0) Localizer().RemoveLanguageChangedListener(listener_);
    // 0 marks that no listener is registered.
    listener_ = 0;
}

}  // namespace engine

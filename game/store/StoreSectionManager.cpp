/*
 * Stores a section's title term and hands it to the title label's LocalizedText, adding that
 * component if it is missing.
 */
#include "game/store/StoreSectionManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"

namespace wagtide {

void StoreSectionManager::SetTitleTerm(const std::string& term) {
    titleTerm_ = term;
    // Without a label the term is still remembered.
    if (storeTitleText == nullptr) return;
    auto* localized = storeTitleText->Object().GetComponent<engine::LocalizedText>();
    if (localized == nullptr)
        localized = storeTitleText->Object().AddComponent<engine::LocalizedText>();
    localized->SetTerm(term);
}

}  // namespace wagtide

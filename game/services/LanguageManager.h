#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Dropdown;
}

namespace wagtide {

class JsonPlayerData;
class JsonPlayerDataManager;

// The language drop-down of the settings screen and the player's language. The save's
// languageSelected is the one record of the choice: loading makes the saved language current
// (on a first launch, or in a record without a language, the device's preferred language when
// it is listed; a record without a listed one takes the current language), and a pick in the
// drop-down switches every text at once and writes the save. The drop-down lists the languages in
// the localization service's order, option k being language k, and marks the language in use.
class LanguageManager : public engine::Component {
  public:
    // Scene reference; may stay empty (the loading scene has no drop-down).
    engine::Handle<engine::Dropdown> dropdown;

    void LoadLanguage(JsonPlayerData& jsonPlayerData, JsonPlayerDataManager& jsonPlayerDataManager);
    // Bound to the drop-down: option languageId is the language at that position of the list.
    void LanguageChanged(int languageId);

    // The option a language name (or code) has in the drop-down; -1 when it is not listed.
    static int OptionOf(const std::string& language);
    // The option of the first of the device's languages ("de-AT", "en_US.UTF-8") that is listed,
    // by its whole tag or its language alone; -1 when none is.
    static int OptionForDevice(const std::vector<std::string>& deviceLanguages);

  protected:
    void OnDestroy() override;

  private:
    // Option texts in the current language, and the mark on the language in use.
    void RefreshOptions();

    JsonPlayerData* jsonPlayerData_ = nullptr;
    JsonPlayerDataManager* jsonPlayerDataManager_ = nullptr;
    int dropdownListener_ = 0;
    int languageListener_ = 0;
};

}  // namespace wagtide

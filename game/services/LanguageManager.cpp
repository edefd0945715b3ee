#include "game/services/LanguageManager.h"

#include <cctype>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Dropdown.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"

namespace wagtide {
namespace {

constexpr const char* kLanguageTermPrefix = "GENERAL/";

// "de_AT.UTF-8@euro" -> "de-at".
std::string NormalTag(const std::string& tag) {
    std::string out;
    for (char c : tag) {
        if (c == '.' || c == '@') break;
        out += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::vector<std::string> DeviceLanguages() {
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) return {};
    return engine->GetBackend().Platform().PreferredLanguages();
}

}  // namespace

int LanguageManager::OptionOf(const std::string& language) {
    const auto& list = engine::Localizer().LanguageList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The match is exact and the first hit wins. A record holding a code finds the same option
        // as one holding the name, which lets LoadLanguage replace the code with the name.
        if (list[i].name == language || list[i].code == language) return static_cast<int>(i);
    }
    return -1;
}

int LanguageManager::OptionForDevice(const std::vector<std::string>& deviceLanguages) {
    const auto& list = engine::Localizer().LanguageList();
    for (const std::string& language : deviceLanguages) {
        const std::string tag = NormalTag(language);
        const std::string primary = tag.substr(0, tag.find('-'));
        for (const bool whole : {true, false}) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (NormalTag(list[i].code) == (whole ? tag : primary)) return static_cast<int>(i);
            }
        }
    }
    return -1;
}

void LanguageManager::LoadLanguage(JsonPlayerData& jsonPlayerData,
                                   JsonPlayerDataManager& jsonPlayerDataManager) {
    jsonPlayerData_ = &jsonPlayerData;
    jsonPlayerDataManager_ = &jsonPlayerDataManager;
    engine::Localization& localizer = engine::Localizer();
    if (jsonPlayerData_ != nullptr) {
        const std::string saved = jsonPlayerData_->LanguageSelected.value_or("");
        const int option = OptionOf(saved);
        // A first start speaks the device's language: a save without a language, or the new
        // record of a first launch (which holds only the language in use when it was made; the
        // player picks one in the settings, after the first launch).
        const bool firstStart = saved.empty() || jsonPlayerData_->FirstLaunch;
        const int deviceOption = firstStart ? OptionForDevice(DeviceLanguages()) : -1;
        if (deviceOption >= 0) {
            localizer.SetLanguage(
                localizer.LanguageList()[static_cast<std::size_t>(deviceOption)].code);
            if (jsonPlayerDataManager_ != nullptr)
                jsonPlayerDataManager_->SetCurrentLanguage(localizer.CurrentLanguageName());
        } else if (option >= 0) {
            localizer.SetLanguage(localizer.LanguageList()[static_cast<std::size_t>(option)].code);
        } else {
            if (!saved.empty()) engine::Log::Info("saved language is not offered: " + saved);
            if (jsonPlayerDataManager_ != nullptr)
                jsonPlayerDataManager_->SetCurrentLanguage(localizer.CurrentLanguageName());
        }
        // Older records kept the code; from now on the record holds the listed name.
        if (option >= 0 && jsonPlayerDataManager_ != nullptr &&
            saved != localizer.CurrentLanguageName())
            jsonPlayerDataManager_->SetCurrentLanguage(localizer.CurrentLanguageName());
    }
    if (languageListener_ == 0) {
        engine::LifetimeRef alive = Life();
        languageListener_ = localizer.AddLanguageChangedListener([this, alive] {
            if (alive.Alive()) RefreshOptions();
        });
    }
    if (engine::Dropdown* control = dropdown.Get(); control != nullptr && dropdownListener_ == 0) {
        engine::LifetimeRef alive = Life();
        dropdownListener_ = control->onValueChanged.AddListener([this, alive](int option) {
            if (alive.Alive()) LanguageChanged(option);
        });
    }
    RefreshOptions();
}

void LanguageManager::LanguageChanged(int languageId) {
    engine::Localization& localizer = engine::Localizer();
    const auto& list = localizer.LanguageList();
    // An option outside the list changes neither language nor save; the refresh puts the mark back
    // on the language in use.
    if (languageId < 0 || languageId >= static_cast<int>(list.size())) {
        engine::Log::Error("no language at option " + std::to_string(languageId));
        RefreshOptions();
        return;
    }
    // The switch must come before the save, because the name to store is read back from the
    // localizer.
    localizer.SetLanguage(list[static_cast<std::size_t>(languageId)].code);
    if (jsonPlayerDataManager_ != nullptr) {
        jsonPlayerDataManager_->SetCurrentLanguage(localizer.CurrentLanguageName());
        // The choice is the player's setting: on file at once, like the volumes.
        jsonPlayerDataManager_->SaveJsonPlayerData();
    }
}

void LanguageManager::RefreshOptions() {
    engine::Dropdown* control = dropdown.Get();
    if (control == nullptr) return;
    engine::Localization& localizer = engine::Localizer();
    std::vector<std::string> options;
    // Every language gets an option, in list order; leaving one out would shift the later options
    // onto the wrong languages. A language named English is looked up as GENERAL/English.
    for (const engine::LanguageInfo& language : localizer.LanguageList())
        options.push_back(localizer.Translate(kLanguageTermPrefix + language.name));
    control->options = std::move(options);
    const int current = OptionOf(localizer.CurrentLanguage());
    // A notification here would run LanguageChanged and write the save again. A current language
    // that is not listed marks option 0.
    control->SetValueWithoutNotify(current >= 0 ? current : 0);
    control->RefreshShownValue();
}

void LanguageManager::OnDestroy() {
    if (languageListener_ != 0)
        engine::Localizer().RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
}

}  // namespace wagtide

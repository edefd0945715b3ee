#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/headless/RecordingAudio.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/board/SelectionManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/services/AudioManager.h"
#include "game/settings/SettingsNames.h"
#include "game/startup/GameManager.h"
#include "scenes/MainSceneFixture.h"

namespace wagtide::testing {
namespace {

namespace Names = SettingsNames;

// Every term of a language, from its main table and the subsystems' files.
std::map<std::string, std::string> Table(const std::string& code) {
    const auto folder = std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content" / "localization";
    std::map<std::string, std::string> table;
    for (const auto& file : engine::Localization::TableFiles(folder, code)) {
        auto json = nlohmann::json::parse(engine::Files::ReadText(file).value_or("{}"));
        for (auto& [term, text] : json.items())
            if (text.is_string()) table[term] = text.get<std::string>();
    }
    return table;
}

void CollectLabels(engine::SceneObject& object, std::vector<engine::Label*>& labels) {
    std::vector<engine::Label*> own;
    object.GetComponents(own);
    labels.insert(labels.end(), own.begin(), own.end());
    for (const auto& child : object.Children()) CollectLabels(*child, labels);
}

class SettingsScreenTest : public MainSceneFixture {
  protected:
    void OpenSettings() {
        host->Tap(Find(Names::kSettingsButton));
        Settle();
        ASSERT_TRUE(Shown(Names::kSettingsPanel));
    }
    engine::Dropdown& Dropdown() const {
        return *Find(Names::kLanguageDropdown).GetComponent<engine::Dropdown>();
    }
    engine::Slider& SliderNamed(const char* name) const {
        return *Find(name).GetComponent<engine::Slider>();
    }
    std::vector<engine::Label*> AllLabels() const {
        std::vector<engine::Label*> labels;
        for (const auto& root : engine::Scenes().ActiveScene()->Roots())
            CollectLabels(*root, labels);
        return labels;
    }
    // Picks an option the way a finger does: open the list, tap the row.
    void Pick(int option) {
        host->Tap(Find(Names::kLanguageDropdown));
        ASSERT_TRUE(Dropdown().IsExpanded());
        host->Tap(*Dropdown().List()->Children().at(static_cast<std::size_t>(option)));
        Settle();
    }
    int MarkedRow() {
        Dropdown().Show();
        if (Dropdown().List() == nullptr) return -2;
        int marked = -1;
        const auto& rows = Dropdown().List()->Children();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->FindChild("Mark") != nullptr) marked = static_cast<int>(i);
        Dropdown().Hide();
        return marked;
    }
    engine::RecordingAudio& Audio() {
        return dynamic_cast<engine::RecordingAudio&>(host->Backend().Sound());
    }
};

TEST_F(SettingsScreenTest, TheScreenOpensFromTheMainScreenAndShowsThePlayersId) {
    LaunchMainScene();
    EXPECT_FALSE(Shown(Names::kSettingsPanel));
    OpenSettings();
    const std::string id = Save().UserRecovery.value_or("");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(TextOf(Names::kPlayerId), "Player ID: " + id);
    EXPECT_EQ(TextOf(Names::kTermsOfUseLink), "Terms of Use");
    host->Tap(Find(Names::kSettingsCloseButton));
    Settle();
    EXPECT_FALSE(Shown(Names::kSettingsPanel));
}

TEST_F(SettingsScreenTest, SwitchingToGermanAndBackChangesEveryTextOfTheOpenScreens) {
    LaunchMainScene();
    OpenSettings();
    const auto english = Table("en");
    const auto german = Table("de");
    // Labels that show a term's English text, where German says something else.
    // (The drop-down's caption shows the picked language instead.)
    const engine::Label* caption = Dropdown().captionText.Get();
    std::map<engine::Label*, std::string> termOf;
    for (engine::Label* label : AllLabels()) {
        // Hidden texts catch up when they are shown.
        if (label == caption || !label->Object().ActiveInHierarchy()) continue;
        for (const auto& [term, text] : english) {
            if (label->Text() == text && german.count(term) && german.at(term) != text) {
                termOf[label] = term;
                break;
            }
        }
    }
    ASSERT_GE(termOf.size(), 12u);

    const int deutsch = engine::Localizer().LanguageList().size() > 1 ? 1 : 0;
    ASSERT_EQ(engine::Localizer().LanguageList()[1].name, "Deutsch");
    Pick(deutsch);
    EXPECT_EQ(engine::Localizer().CurrentLanguage(), "de");
    for (const auto& [label, term] : termOf)
        EXPECT_EQ(label->Text(), german.at(term)) << term << " did not switch";
    EXPECT_EQ(TextOf(Names::kPlayerId), "Spieler-ID: " + Save().UserRecovery.value_or(""));
    EXPECT_EQ(Dropdown().Value(), deutsch);
    EXPECT_EQ(MarkedRow(), deutsch);
    // Each language keeps the name it has in its own tongue, whatever the language shown.
    EXPECT_EQ(Dropdown().options, (std::vector<std::string>{"English", "Deutsch"}));
    EXPECT_EQ(Save().LanguageSelected, "Deutsch");

    Pick(0);
    EXPECT_EQ(engine::Localizer().CurrentLanguage(), "en");
    EXPECT_EQ(Dropdown().options, (std::vector<std::string>{"English", "Deutsch"}));
    for (const auto& [label, term] : termOf)
        EXPECT_EQ(label->Text(), english.at(term)) << term << " did not switch back";
    EXPECT_EQ(MarkedRow(), 0);
    EXPECT_EQ(Dropdown().Value(), 0);
}

TEST_F(SettingsScreenTest, TheSelectedItemsLevelLineSwitchesToo) {
    LaunchMainScene();
    // The needle on panel 44 is unlocked: a tap selects it.
    host->Tap(Panel(44));
    Settle();
    engine::Label* body = Graph().selectionManager->selectionMergeScreenItemDetailBodyText;
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->Text().rfind(engine::Localizer().Translate("GENERAL/level"), 0), 0u)
        << body->Text();
    OpenSettings();
    Pick(1);
    EXPECT_EQ(body->Text().rfind(Table("de").at("GENERAL/level") + " ", 0), 0u) << body->Text();
    Pick(0);
    EXPECT_EQ(body->Text().rfind(Table("en").at("GENERAL/level") + " ", 0), 0u) << body->Text();
}

TEST_F(SettingsScreenTest, TheChosenLanguageIsInTheSaveAndTheNextRunStartsInIt) {
    LaunchMainScene();
    OpenSettings();
    Pick(1);
    const auto saved = nlohmann::json::parse(
        engine::Files::ReadText(host->DataFolder() / "JsonFiles" / "playerData").value_or("{}"));
    EXPECT_EQ(saved["languageSelected"], "Deutsch") << "on file at once";

    // The next run: the service starts in English; the save alone brings German back.
    engine::Localizer().SetLanguage("en");
    engine::Scenes().LoadScene(1);
    host->Step();
    host->Step();
    Settle();
    EXPECT_EQ(engine::Localizer().CurrentLanguage(), "de");
    OpenSettings();
    EXPECT_EQ(Dropdown().Value(), 1);
    EXPECT_EQ(MarkedRow(), 1);
    engine::Localizer().SetLanguage("en");
}

TEST_F(SettingsScreenTest, TheVolumeSlidersOfAReloadedSceneDriveTheSavedVolumes) {
    LaunchMainScene();
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    OpenSettings();
    SliderNamed(Names::kMusicSlider).SetValue(0.6f);
    EXPECT_FLOAT_EQ(Save().BackGroundAudioVolume, 0.6f);

    // The main scene loads again (as after a purchase): a fresh screen, the same manager.
    engine::Scenes().LoadScene(1);
    host->Step();
    host->Step();
    Settle();
    ASSERT_EQ(AudioManager::Instance(), audio);
    EXPECT_FLOAT_EQ(SliderNamed(Names::kMusicSlider).Value(), 0.6f);
    OpenSettings();
    SliderNamed(Names::kSfxSlider).SetValue(0.0f);
    SliderNamed(Names::kMusicSlider).SetValue(0.3f);
    EXPECT_FLOAT_EQ(Save().SfxAudioVolume, 0.0f);
    EXPECT_FLOAT_EQ(Save().BackGroundAudioVolume, 0.3f);
    EXPECT_FLOAT_EQ(Audio().MixerVolume(AudioManager::MIXER_SFX), -80.0f);
    EXPECT_NEAR(Audio().MixerVolume(AudioManager::MIXER_MUSIC), -10.4576f, 0.001f);

    // Effects go through the manager: taps play while the effects are audible.
    Audio().Clear();
    host->Tap(Find(Names::kSettingsCloseButton));
    EXPECT_EQ(Audio().EffectCount("button_tap"), 1);
}

}  // namespace
}  // namespace wagtide::testing

// The loading flow and the main scene's start routine, on the headless backend.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/startup/GameManager.h"
#include "game/startup/WebLoadingManager.h"
#include "startup/BootFixture.h"

namespace boot {
namespace {

using wagtide::ItemLockStatus;

const std::string kBase = "https://127.0.0.1:8443/";
const std::string kContent = std::string(WAGTIDE_SOURCE_DIR) + "/content/JsonFiles/";

std::string BuiltIn(const std::string& name) {
    return engine::Files::ReadText(kContent + name + ".json").value();
}

class LoadingFlowTest : public BootFixture {};

TEST_F(LoadingFlowTest, ANewPlayerAcceptsTheTermsOnceAndTheAcceptanceIsOnFileBeforeTheBoard) {
    OpenLoadingScene();
    EXPECT_TRUE(Shown("TermsPanel"));
    EXPECT_FALSE(Shown("LoadingPanel"));

    Loading().AcceptTerms();
    EXPECT_FALSE(Shown("TermsPanel"));
    EXPECT_TRUE(Shown("LoadingPanel"));
    // Offline: the manifest step ends at once, nothing else is fetched, the bar runs to 99.
    Run(3.0);
    ChooseStarterPuppy();
    ASSERT_EQ(engine::Scenes().ActiveSceneIndex(), wagtide::kMainSceneIndex);
    EXPECT_TRUE(Game().Started());
    // The main scene read the save file again and still knows the terms were accepted.
    EXPECT_TRUE(MainSave().TermsAndPrivacyPolicyAccepted);
    ASSERT_TRUE(MainSave().PlayerPuppies.has_value());
    EXPECT_EQ(MainSave().PlayerPuppies->size(), 1u);
}

// The welcome links the two documents it asks the player to accept.
TEST_F(LoadingFlowTest, TheWelcomeLinksTheTermsOfUseAndThePrivacyPolicy) {
    OpenLoadingScene();
    ASSERT_TRUE(Shown("TermsPanel"));
    for (const char* link : {"TermsOfUseLink", "PrivacyPolicyLink"}) {
        engine::SceneObject* button = engine::Scenes().FindByName(link);
        ASSERT_NE(button, nullptr) << link;
        host->Tap(*button);
        host->Step();
    }
    EXPECT_EQ(
        host->Backend().RecordedDevice().OpenedUrls(),
        (std::vector<std::string>{kBase + "legal/terms-of-use", kBase + "legal/privacy-policy"}));
    EXPECT_TRUE(Shown("TermsPanel")) << "reading the documents does not accept them";
}

TEST_F(LoadingFlowTest, APlayerWithAPuppyWhoAcceptsTheTermsIsNotAskedAgain) {
    // Nothing but the loading scene itself writes the save on this path.
    WriteSave(
        R"({"termsAccepted":false,"playerPuppies":[{"puppyId":0,"puppyType":1,"puppyName":"Rex"}]})");
    OpenLoadingScene();
    ASSERT_TRUE(Shown("TermsPanel"));
    Loading().AcceptTerms();
    Run(3.0);
    ASSERT_EQ(engine::Scenes().ActiveSceneIndex(), wagtide::kMainSceneIndex);
    EXPECT_TRUE(MainSave().TermsAndPrivacyPolicyAccepted);
}

// The percentage follows the bar's fill as it grows towards 99, never ahead of it.
TEST_F(LoadingFlowTest, TheBarShowsNinetyNineBeforeTheSwitch) {
    OpenLoadingScene();
    auto& loading = Loading();
    engine::Image* bar = loading.loadingBar;
    engine::Label* percent = loading.loadingBarText;
    loading.AcceptTerms();
    Run(1.0);  // the 1.3 s fill to 0.99 is under way
    EXPECT_EQ(engine::Scenes().ActiveSceneIndex(), wagtide::kLoadingSceneIndex);
    EXPECT_FLOAT_EQ(loading.loadingBarEndValue, 0.99f);
    EXPECT_GT(bar->FillAmount(), 0.0f);
    EXPECT_LT(bar->FillAmount(), 0.99f);
    host->Step();
    const float shown = std::stof(percent->Text());
    EXPECT_NEAR(shown, bar->FillAmount() * 100.0f, 2.0f);
    EXPECT_LT(shown, 99.0f);
}

TEST_F(LoadingFlowTest, AReturningPlayerGoesStraightToTheLoadingBar) {
    OpenLoadingScene();
    Loading().AcceptTerms();
    Run(3.0);
    // Start again from the same data folder.
    engine::Scenes().LoadScene(wagtide::kLoadingSceneIndex);
    host->Step();
    host->Step();
    EXPECT_FALSE(Shown("TermsPanel"));
    EXPECT_TRUE(Shown("LoadingPanel"));
}

TEST_F(LoadingFlowTest, OnlyANewerItemListGoesFromTenStraightToTheSwitchAndWaitsForIt) {
    pumpWeb = false;
    web.SetPageStart(kBase + "probe",
                     {true, 200, "<html itemtype=\"http://schema.org/WebPage\">", ""});
    std::string manifest = BuiltIn("list_last_updates");
    const std::string field = "\"wagtideMergeItemsLastUpdate\":";
    auto at = manifest.find(field);
    ASSERT_NE(at, std::string::npos);
    auto end = manifest.find_first_of(",}", at);
    manifest.replace(at, end - at, field + "99");
    web.SetAnswer(kBase + "wagtidejsons/1.1.1/list_last_updates.json", 200, manifest);
    web.SetAnswer(kBase + "wagtidejsons/1.1.1/list_merge_items.json", 200,
                  BuiltIn("list_merge_items"));

    OpenLoadingScene();
    Loading().AcceptTerms();
    Run(0.5);
    web.Poll();  // the manifest arrives
    Run(1.0);
    EXPECT_FLOAT_EQ(Loading().loadingBarEndValue, 0.1f);
    EXPECT_EQ(web.RequestedUrls().back(), kBase + "wagtidejsons/1.1.1/list_merge_items.json");
    Run(2.0);  // no switch while the item list is on its way
    EXPECT_EQ(engine::Scenes().ActiveSceneIndex(), wagtide::kLoadingSceneIndex);
    web.Poll();  // the item list arrives
    Run(3.0);
    ChooseStarterPuppy();
    EXPECT_EQ(engine::Scenes().ActiveSceneIndex(), wagtide::kMainSceneIndex);
    // The stored manifest now carries the new number, with the item list stored beside it.
    auto stored = engine::Files::ReadText(host->DataFolder() / "JsonFiles" / "list_last_updates");
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->find(field + "99"), std::string::npos);
}

class StartRoutineTest : public BootFixture {};

TEST_F(StartRoutineTest, AFirstLaunchFillsTheBoardTheStartingSlotsAndTheBalances) {
    OpenMainScene();
    const auto& save = MainSave();
    const auto& settings = Game().gameData->mergeSettings;
    ASSERT_TRUE(save.PlayerMergeItems);
    EXPECT_EQ(save.PlayerMergeItems->size(), 63u);
    for (int panel = 0; panel < 63; ++panel)
        EXPECT_EQ((*save.PlayerMergeItems)[panel].PanelId, panel);
    ASSERT_TRUE(save.PlayerInventorySlots);
    ASSERT_EQ(static_cast<int>(save.PlayerInventorySlots->size()),
              settings.PlayerStartingInventorySlots);
    EXPECT_EQ((*save.PlayerInventorySlots)[0].InventorySlotMergeItemContained->ItemId, 132);
    EXPECT_EQ((*save.PlayerInventorySlots)[1].InventorySlotMergeItemContained->ItemId, 115);
    EXPECT_EQ(save.PlayerCurrentCoins, settings.PlayerStartingCoins);
    EXPECT_EQ(save.PlayerCurrentGems, settings.PlayerStartingGems);
    EXPECT_EQ(save.PlayerCurrentEnergy, 100);
    EXPECT_FALSE(save.FirstLaunch);
    EXPECT_TRUE(save.NotificationRequestAccepted);
}

TEST_F(StartRoutineTest, AnOldSaveWithAnEmptyBoardGetsTheStartingFieldButNoSecondGrant) {
    WriteSave(R"({"termsAccepted":true,"firstLaunch":false,"playerCurrentCoins":500,
        "playerCurrentGems":3,"playerMergeItems":[],
        "PlayerInventorySlots":[{"containsItem":true,"inventorySlotMergeItemContained":
            {"PanelId":0,"ItemId":7,"ItemLockStatus":2,"TimeUnlocked":true}},
            {"containsItem":false}],
        "playerPuppies":[{"puppyId":0,"puppyType":1,"puppyName":"Rex"}]})");
    OpenMainScene();
    const auto& save = MainSave();
    EXPECT_EQ(save.PlayerMergeItems->size(), 63u);
    EXPECT_EQ(save.PlayerCurrentCoins, 500);
    EXPECT_EQ(save.PlayerCurrentGems, 3);
    ASSERT_TRUE(save.PlayerInventorySlots);
    ASSERT_EQ(save.PlayerInventorySlots->size(), 2u);
    ASSERT_TRUE((*save.PlayerInventorySlots)[0].InventorySlotMergeItemContained);
    EXPECT_EQ((*save.PlayerInventorySlots)[0].InventorySlotMergeItemContained->ItemId, 7);
    EXPECT_FALSE((*save.PlayerInventorySlots)[1].ContainsItem);
}

TEST_F(StartRoutineTest, LevelsKeptOnTheFirstPuppyMoveToThePlayer) {
    WriteSave(R"({"termsAccepted":true,"playerCurrentLevel":0,"playerCurrentExperience":0,
        "playerPuppies":[{"puppyId":0,"puppyType":1,"puppyName":"Rex","puppyLevel":3,
        "puppyExperiencePoints":7,"puppyRewardClaimed":[true,true,false]}]})");
    OpenMainScene();
    const auto& save = MainSave();
    EXPECT_EQ(save.PlayerCurrentLevel, 3);
    EXPECT_EQ(save.PlayerCurrentExperience, 7);
    ASSERT_TRUE(save.playerLevelUpRewardClaimed);
    EXPECT_EQ(*save.playerLevelUpRewardClaimed, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(save.PlayerPuppies->front().puppyLevel, 0);
    EXPECT_EQ(save.PlayerPuppies->front().puppyExperiencePoints, 0);
}

TEST_F(StartRoutineTest, APuppyWithoutLevelsLeavesThePlayersLevelAlone) {
    WriteSave(R"({"termsAccepted":true,"playerCurrentLevel":4,"playerCurrentExperience":9,
        "playerPuppies":[{"puppyId":0,"puppyType":1,"puppyName":"Rex"}]})");
    OpenMainScene();
    EXPECT_EQ(MainSave().PlayerCurrentLevel, 4);
    EXPECT_EQ(MainSave().PlayerCurrentExperience, 9);
}

TEST(StartingBoardTest, AStartingItemWithoutAPictureBecomesItemZero) {
    engine::LogCapture log;
    engine::ManualClock clock;
    engine::SeededRandom random(1);
    auto folder =
        std::filesystem::temp_directory_path() / ("wagtide-start-" + std::to_string(::getpid()));
    engine::Files files(folder, std::string(WAGTIDE_SOURCE_DIR) + "/content");
    wagtide::JsonPlayerDataManager save(files, clock, random);
    save.LoadJsonFiles();
    wagtide::GameData data;
    data.mergeItemImages = {"item_0", "item_1", "item_2"};
    data.mergeSettings.StartingField = {
        {{1, ItemLockStatus::Unlocked}, {9, ItemLockStatus::Locked}},
        {{2, ItemLockStatus::Cobweb}}};
    wagtide::GameManager game(save, data, nullptr);
    game.LoadInitialPlayerMergeItems();
    const auto& items = *save.GetJsonPlayerData().PlayerMergeItems;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].ItemId, 1);
    EXPECT_EQ(items[1].ItemId, 0);
    EXPECT_EQ(items[1].ItemLockStatus, ItemLockStatus::Locked);
    EXPECT_EQ(items[2].PanelId, 2);  // panel ids run on across rows
    EXPECT_EQ(log.Count("unknown merge item in settings"), 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace boot

namespace {

std::string SavedLanguage(const std::filesystem::path& dataFolder) {
    auto text = engine::Files::ReadText(dataFolder / "JsonFiles" / "playerData");
    auto save = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
    return save.is_object() && save["languageSelected"].is_string()
               ? save["languageSelected"].get<std::string>()
               : std::string();
}

class LoadingLanguageTest : public boot::BootFixture {};

TEST_F(LoadingLanguageTest, ANewInstallKeepsTheLanguageInUseInItsSave) {
    OpenLoadingScene();
    Loading().AcceptTerms();
    Run(3.0);
    ChooseStarterPuppy();
    ASSERT_EQ(engine::Scenes().ActiveSceneIndex(), wagtide::kMainSceneIndex);
    EXPECT_EQ(SavedLanguage(host->DataFolder()), "English");
    EXPECT_EQ(MainSave().LanguageSelected, "English");
}

TEST_F(LoadingLanguageTest, TheTermsShowInTheLanguageOfTheSave) {
    WriteSave(R"({"termsAccepted": false, "languageSelected": "Deutsch"})");
    OpenLoadingScene();
    ASSERT_TRUE(Shown("TermsPanel"));
    EXPECT_EQ(engine::Localizer().CurrentLanguage(), "de");
    auto* heading = engine::Scenes().FindByName("HeadingText")->GetComponent<engine::Label>();
    EXPECT_EQ(heading->Text(), engine::Localizer().Translate("LOADING/terms_title"));
    EXPECT_NE(heading->Text(), "Welcome!");
    engine::Localizer().SetLanguage("en");
}

// A first start speaks the device's language when the game has it; a saved choice always wins.
TEST_F(LoadingLanguageTest, AFirstStartTakesTheDevicesLanguageUnlessTheSaveHasOne) {
    struct Case {
        std::vector<std::string> device;
        const char* save;  // nullptr: a new install
        const char* language;
    };
    const Case cases[] = {
        {{"de-AT", "en"}, nullptr, "de"},
        {{"fr", "de"}, nullptr, "de"},  // the first listed one of the device's
        {{"fr"}, nullptr, "en"},
        {{}, nullptr, "en"},
        {{"de_DE.UTF-8"}, nullptr, "de"},
        {{"en-GB", "de"}, nullptr, "en"},
        {{"de"}, R"({"termsAccepted": false, "languageSelected": "English"})", "en"},
        {{"en"}, R"({"termsAccepted": false, "languageSelected": "Deutsch"})", "de"},
        {{"de"}, R"({"termsAccepted": false, "languageSelected": "Klingon"})", "en"},
        // A first launch's record holds only the language in use when it was made.
        {{"de"}, R"({"firstLaunch": true, "languageSelected": "English"})", "de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.device) + " save " + (c.save ? c.save : "none"));
        TearDown();
        SetUp();
        engine::Localizer().SetLanguage("en");
        host->Backend().RecordedDevice().SetPreferredLanguages(c.device);
        if (c.save != nullptr) WriteSave(c.save);
        OpenLoadingScene();
        EXPECT_EQ(engine::Localizer().CurrentLanguage(), c.language);
        if (c.save == nullptr) {
            auto* heading =
                engine::Scenes().FindByName("HeadingText")->GetComponent<engine::Label>();
            EXPECT_EQ(heading->Text(), engine::Localizer().Translate("LOADING/terms_title"));
        }
    }
    engine::Localizer().SetLanguage("en");
}

TEST_F(LoadingLanguageTest, NoLanguageFileIsKeptBesideTheSave) {
    OpenLoadingScene();
    Loading().AcceptTerms();
    Run(3.0);
    for (const auto& entry : std::filesystem::directory_iterator(host->DataFolder()))
        EXPECT_NE(entry.path().filename(), "language.txt");
}

}  // namespace

/*
 * Gives save tests their own folders on disk, a save manager working in them and a well-filled
 * record to write and compare. The fixture creates the folders, puts a file layer over them, and
 * then builds the manager and its callbacks. Restart replaces only the manager, so the files,
 * clock, random source and collected events carry over into the next run. Reading a save back goes
 * through the disk and the parser, not the manager's memory, so a test sees what was really
 * written.
 */
#include "SaveTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "game/save/PlayerDataJson.h"

namespace savetest {

namespace fs = std::filesystem;
using namespace wagtide;

// The process id keeps test programs that run side by side apart, and the counter does the same
// for instances within one program, so two live objects never share a folder.
TempFolders::TempFolders() {
    static std::atomic<int> counter{0};
    root_ = fs::temp_directory_path() /
            ("wagtide-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder left by an aborted run could otherwise bring its old
    // saves into this test.
    fs::remove_all(root_);
    fs::create_directories(Resources() / "JsonFiles");
    fs::create_directories(Persistent());
}

TempFolders::~TempFolders() {
    // With an error code the removal reports failure instead of throwing, which inside a
    // destructor would end the program.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void TempFolders::WriteFile(const fs::path& path, const std::string& text) const {
    // Lets a test place a save before any manager has created the folder.
    fs::create_directories(path.parent_path());
    // Binary mode keeps line ends and other bytes as given. The stream closes on return, so a read
    // right afterwards sees the whole text.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::optional<std::string> TempFolders::ReadFile(const fs::path& path) const {
    return engine::Files::ReadText(path);
}

std::vector<std::string> TempFolders::DeviceFileNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    // The constructor does not create this folder on the persistent side. The iterator below would
    // throw on a missing folder, so that case returns an empty list.
    if (!fs::is_directory(JsonFiles(), ec)) return names;
    for (const auto& entry : fs::directory_iterator(JsonFiles()))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets tests compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Members are built in the order they are declared, so the folders exist before the file layer
// takes their paths, and everything Restart needs is ready when the body runs.
SaveFixture::SaveFixture() : files(folders.Persistent(), folders.Resources()) {
    Restart();
}

void SaveFixture::Restart() {
    // The new manager is built before the assignment destroys the old one, so both exist for a
    // moment. Callbacks belong to the manager object and must be set again each time.
    manager = std::make_unique<JsonPlayerDataManager>(files, clock, random);
    manager->currentLanguage = [] { return std::string("de"); };
    // Names and parameters are pushed together, so the same index in both lists means the same
    // event.
    manager->recordAnalyticsEvent = [this](const std::string& name,
                                           const JsonPlayerDataManager::AnalyticsParameters& p) {
        events.push_back(name);
        eventParameters.push_back(p);
    };
}

// EXPECT is used because ASSERT cannot leave a function that returns a value. A missing or
// unreadable save marks the test as failed, and a parse failure hands the caller a default record.
JsonPlayerData SaveFixture::ReadSaveFile() const {
    auto text = folders.ReadFile(folders.SaveFile());
    EXPECT_TRUE(text.has_value()) << "no save file";
    auto parsed = ParsePlayerData(text.value_or(""));
    EXPECT_TRUE(parsed.Ok()) << (parsed.Ok() ? "" : parsed.Error().ToString());
    return parsed.Ok() ? parsed.Value() : JsonPlayerData{};
}

std::string FixturePath(const std::string& name) {
    return std::string(WAGTIDE_FIXTURES_DIR) + "/save/" + name;
}

JsonPlayerData FullRecord() {
    JsonPlayerData r;
    r.InAppPurchases = std::vector<CustomAnalyticsEventType>{{1767225601, "gems_small"},
                                                             {1767225602, "coins_big"}};
    r.UserRecovery = "1234567";
    r.TermsAndPrivacyPolicyAccepted = true;
    r.FirstLaunch = true;
    r.TutorialCompleted = true;
    r.TutorialStepsCompleted = std::vector<bool>{true, false, true};
    r.LanguageSelected = "de";
    r.LastLogin = 1767225600.0;
    // The two sessions start 86400 seconds apart, exactly one day, and hold lists of different
    // lengths.
    r.DailySessions =
        std::vector<PlayerSessionData>{{1767225600, std::vector<std::int64_t>{120, 300}},
                                       {1767312000, std::vector<std::int64_t>{45}}};
    r.LastEnergyCheck = 1767225700;
    r.SessionStartTime = 1767225800;
    r.PlayerCurrentCoins = 1500;
    r.PlayerCurrentGems = 42;
    r.PlayerCurrentExperience = 77;
    r.PlayerCurrentEnergy = 93;
    r.PlayerCurrentXp = 5;
    r.PlayerCurrentLevel = 4;
    r.playerLevelUpRewardClaimed = std::vector<bool>{true, true, false};

    // These three items are copied into several lists below: the generator also sits in a building
    // slot, and the locked one in both the inventory and the ready list.
    PlayerDataMergeItem generator{10,         31, true,       ItemLockStatus::Unlocked,
                                  1767225900, 7,  1767226000, true};
    PlayerDataMergeItem cobweb{11, 2, false, ItemLockStatus::Cobweb, 0, 0, 0, false};
    PlayerDataMergeItem locked{0, 5, false, ItemLockStatus::Locked, 12, 3, 14, true};
    // The slot with a false flag carries a default item here but no item in the building further
    // down, so both shapes go through the save.
    r.PlayerInventorySlots =
        std::vector<InventorySlot>{{true, locked}, {false, PlayerDataMergeItem{}}};

    PlayerPuppy puppy;
    puppy.puppyId = 3;
    puppy.puppyType = PuppyType::Player;
    puppy.puppyName = "Biscuit \xF0\x9F\x90\xB6";  // with a dog face, to check UTF-8
    puppy.puppyLevel = 2;
    puppy.puppyCurrentHeartPoints = 11;
    puppy.puppyCurrentMindPoints = 12;
    puppy.puppyCurrentBodyPoints = 13;
    puppy.puppyExperiencePoints = 140;
    puppy.puppyRewardClaimed = std::vector<bool>{true, false};
    // The second item of the Mind quest gives two values and leaves the rest at their defaults;
    // the Body quest has a list that is present but empty.
    puppy.puppyQuests = std::vector<PuppyQuest>{
        {QuestType::Heart, false, std::vector<PuppyQuestItem>{{21, 2, true, false}}},
        {QuestType::Mind, true, std::vector<PuppyQuestItem>{{22, 1, false, true}, {23, 3}}},
        {QuestType::Body, false, std::vector<PuppyQuestItem>{}}};
    PlayerPuppy career;
    career.puppyId = 1;
    career.puppyType = PuppyType::Career;
    career.puppyName = "Rex";
    r.PlayerPuppies = std::vector<PlayerPuppy>{puppy, career};

    r.PlayerReadyToSpawnMergeItemList = std::vector<PlayerDataMergeItem>{locked, cobweb};
    r.PlayerMergeItems = std::vector<PlayerDataMergeItem>{generator, cobweb};
    r.PlayerMergeItemsIdObtained = std::vector<bool>{false, true, true};
    r.TotalShopGemsEnergyClaim = 2;
    r.NotificationRequestAccepted = true;
    r.TotalShopAdsEnergyClaim = 3;
    r.DailyPiggyBankClaim = true;
    r.LastShopReset = 1767139200;
    r.DailyShopOffers = std::vector<PlayerDailyShopOffer>{
        {DailyShopOfferTypes::Currency, 14, ShopOptionType::Gems, 25, 1, 3, 2, 0},
        {DailyShopOfferTypes::Ad, 15, ShopOptionType::Coins, 0, 0, 1, 1, 4}};
    r.UnlockStarted = true;
    // 0.25 is exact in binary while 0.9 and 0.7 are rounded, so these also show whether floats
    // survive being written as text.
    r.MainAudioVolume = 0.9f;
    r.BackGroundAudioVolume = 0.25f;
    r.SfxAudioVolume = 0.7f;
    r.TotalSpawned = 321;
    r.NotificationRequestShown = true;
    r.WheelClaimed = true;
    r.InitialWheelWaitCompleted = true;

    PlayerMapArea area;
    area.MapAreaNodes =
        std::vector<PlayerMapAreaNode>{{0, true, true, false, true, false, std::vector<int>{4, 9}},
                                       {1, false, false, true, true, true, std::vector<int>{}}};
    area.UnlockedMapAreaNodes = std::vector<int>{0, 1};
    area.MapAreaId = 0;
    area.MapActive = true;
    area.MapIntroductionRead = true;
    area.MapUnlocked = true;
    area.MapAreaCompleted = true;
    area.MapAreaRewardClaimed = true;
    PlayerMapArea second;
    second.MapAreaId = 1;
    r.PlayerMapAreas = std::vector<PlayerMapArea>{area, second};

    PlayerBuilding shed;
    shed.BuildingId = 0;
    shed.BuildingType = BuildingType::ToolShed;
    shed.LastUpdate = 1767226100;
    shed.UpgradeLevel = 2;
    shed.CurrentlyGeneratingIndex = 1;
    shed.InventorySlots = std::vector<InventorySlot>{{true, generator}, {false, std::nullopt}};
    shed.LastRefresh = 1767226200;
    r.PlayerBuildings = std::vector<PlayerBuilding>{shed};
    r.CreditedPurchases = {"desktop-00000000000000a1", "GPA.3301-2154-9876"};
    return r;
}

}  // namespace savetest

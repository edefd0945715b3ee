#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/MergeItemManager.h"
#include "game/board/timers/TimeManager.h"
#include "game/catalogue/GameData.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/CurrencyViewManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/ExperienceViewManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/services/CurrencySounds.h"
#include "game/services/StatisticsUploadManager.h"
#include "game/ui/popups/PopUpManager.h"
#include "support/TempDir.h"

namespace progressiontest {

// Counts vibrations so that a test can ask for exactly one or none. Opening a link does nothing,
// so no browser starts during a test run.
class CountingDevice final : public engine::Device {
  public:
    void Vibrate() override { ++vibrations; }
    void OpenUrl(std::string_view) override {}
    std::string PlatformName() const override { return "Linux"; }
    int vibrations = 0;
};

// Keeps the names in the order played, so a test can check sequence and number in one comparison.
class RecordingSounds final : public wagtide::CurrencySounds {
  public:
    void PlayCoinIncreaseSound() override { played.push_back("coin"); }
    void PlayGemIncreaseSound() override { played.push_back("gem"); }
    void PlayEnergyIncreaseSound() override { played.push_back("energy"); }
    void PlayExperienceIncreaseSound() override { played.push_back("experience"); }
    std::vector<std::string> played;
};

// The top bar's counters and the experience displays as plain scene objects.
struct TopBar {
    // The view managers hold plain pointers, so the displays are created here, before the world's
    // constructor gives the views to the managers.
    TopBar() {
        auto label = [](const char* name) {
            return engine::SceneObject::Create(name)->AddComponent<engine::Label>();
        };
        auto image = [](const char* name) {
            return engine::SceneObject::Create(name)->AddComponent<engine::Image>();
        };
        currency.gemsText = label("gems");
        // The panel is the label's own object, not a parent, so moving or hiding the panel does
        // the same to the text.
        currency.gemsPanel = &currency.gemsText->Object();
        currency.coinsText = label("coins");
        currency.coinsPanel = &currency.coinsText->Object();
        currency.energyText = label("energy");
        currency.energyPanel = &currency.energyText->Object();
        currency.energyCountdownText = label("countdown");
        currency.energyCountdownTextHolder = &currency.energyCountdownText->Object();
        // Three different places, so a position lookup that returns the wrong counter is noticed.
        currency.gemsPanel->SetAnchoredPosition({300, 40});
        currency.coinsPanel->SetAnchoredPosition({600, 40});
        currency.energyPanel->SetAnchoredPosition({900, 40});

        experience.nonPopUpBadgeCanvas = engine::SceneObject::Create("badge canvas");
        experience.nonPopUpBadge = experience.nonPopUpBadgeCanvas->CreateChild("badge");
        experience.nonPopUpBadge->SetAnchoredPosition({80, 40});
        experience.nonPopUpBadgeExperienceBar = image("badge bar");
        experience.nonPopUpBadgeLevel = label("badge level");
        experience.experiencePanelPopUp = engine::SceneObject::Create("experience pop-up");
        // Starts closed; otherwise a check that the pop-up is shown would pass before anything had
        // opened it.
        experience.experiencePanelPopUp->SetActive(false);
        experience.experiencePanelBadge = experience.experiencePanelPopUp->CreateChild("badge");
        experience.experiencePanelBadgeExperienceBar = image("pop-up bar");
        experience.experiencePanelBadgeLevel = label("pop-up level");
        experience.experiencePanelValueText = label("value");
        experience.experiencePanelDetailsText = label("details");
        experience.experiencePanelRewardClaimButton = engine::SceneObject::Create("claim");
    }
    // The struct holds only raw pointers to its scene objects, so clearing the scenes is what
    // removes them.
    ~TopBar() { engine::Scenes().Reset(); }
    // A copy would share the same scene objects, and the first of the two to be destroyed would
    // reset the scenes under the other.
    TopBar(const TopBar&) = delete;
    TopBar& operator=(const TopBar&) = delete;

    wagtide::CurrencyViewManager currency;
    wagtide::ExperienceViewManager experience;
};

// A save on a temp folder, a small catalogue and the progression managers on one manual clock
// (2026-01-01 00:00 UTC unless told otherwise).
struct ProgressionWorld {
    // These ids are positions in the catalogue. They hold because the constructor appends exactly
    // two items, first 0 and then 1, before a test can add its own.
    static constexpr int kPlainItem = 0;
    static constexpr int kRewardItem = 1;

    explicit ProgressionWorld(double unixStart = 1767225600.0, int utcOffsetSeconds = 0)
        : clock(unixStart, utcOffsetSeconds) {
        engine::Routines().StopAll();
        engine::Routines().SetClock(&clock);
        engine::Tweens().KillAll();
        save.LoadJsonFiles();
        record = &save.GetJsonPlayerData();
        wagtide::MergeSettings& settings = gameData.mergeSettings;
        settings.EnergyReplenishTimeInSeconds = 300;
        settings.PlayerPuppyStartingExperienceRequiredForLevel = {10, 20, 30, 40};
        settings.LevelUpReward = {{kRewardItem, wagtide::ItemLockStatus::Unlocked, 1}};
        settings.InventoryLevelUnlock = 5;
        settings.MapLevelUnlock = 5;
        settings.StoreLevelUnlock = 5;
        AddCatalogueItem({});
        AddCatalogueItem({});
    }

    // This body runs before any member is destroyed, so running routines and tweens are stopped
    // while the managers and views they may use still exist, and the clock is detached before it
    // goes away.
    ~ProgressionWorld() {
        engine::Routines().StopAll();
        engine::Routines().SetClock(nullptr);
        engine::Tweens().KillAll();
    }
    ProgressionWorld(const ProgressionWorld&) = delete;
    ProgressionWorld& operator=(const ProgressionWorld&) = delete;

    // Frames of one second each: the clock moves on, routines and tweens run.
    void RunSeconds(int seconds) {
        // RunSeconds(60) makes 60 frames of one second, not one frame of 60. The clock moves first
        // in each frame, so routines see the new time when they tick.
        for (int i = 0; i < seconds; ++i) {
            clock.Advance(1.0);
            engine::Routines().Tick();
            engine::Tweens().Update(1.0f);
        }
    }

    // Appends a catalogue item; its id is its position.
    int AddCatalogueItem(wagtide::MergeItem item) {
        auto& items = gameData.mergeItems.MergeItemsData;
        // Any id in the item passed in is overwritten. The picture is appended in the same call,
        // which keeps both lists aligned: item 1 has the picture "item_1".
        item.ItemId = static_cast<int>(items.size());
        items.push_back(item);
        gameData.mergeItemImages.push_back("item_" + std::to_string(item.ItemId));
        return item.ItemId;
    }

    // Fields not set here keep their defaults. The first generator added to a new world gets id 2,
    // after the two items of the constructor.
    int AddGenerator(int cycleCount, int replenishAmount, int rechargeTime) {
        wagtide::MergeItem generator;
        generator.ItemSpawn = true;
        generator.ItemSpawnCycleCount = cycleCount;
        generator.ItemSpawnCycleReplenishAmount = replenishAmount;
        generator.ItemSpawnCycleRechargeTime = rechargeTime;
        return AddCatalogueItem(generator);
    }

    // The currencies with the top bar, the device and the sounds, then the level's displays.
    void LoadCurrencies() {
        currency.LoadCurrencies({.gameData = gameData,
                                 .jsonPlayerData = *record,
                                 .jsonPlayerDataManager = save,
                                 .experienceManager = &experience,
                                 .popUpManager = popUps,
                                 .currencyViewManager = &topBar.currency,
                                 .sounds = &sounds,
                                 .device = &device});
        experience.LoadExperiencePanelData({.gameData = gameData,
                                            .jsonPlayerData = *record,
                                            .jsonPlayerDataManager = save,
                                            .currencyManager = currency,
                                            .experienceViewManager = &topBar.experience});
    }

    // Wires the managers the way the boot sequence does: currencies first, then the clock.
    void Load() {
        currency.energyCapLeft.Connect([this] { time.CalculateEnergyReplenish(); });
        LoadCurrencies();
        time.StartTime({.jsonPlayerData = *record,
                        .jsonPlayerDataManager = save,
                        .gameData = gameData,
                        .currencyManager = currency,
                        .statisticsUploadManager = uploads});
    }

    std::int64_t Now() const { return clock.UnixSeconds(); }

    testsupport::TempDir dir{"wagtide-progression"};
    engine::ManualClock clock;
    engine::SeededRandom random{3};
    engine::Files files{dir / "persistent", dir / "resources"};
    wagtide::JsonPlayerDataManager save{files, clock, random};
    wagtide::JsonPlayerData* record = nullptr;
    wagtide::GameData gameData;
    TopBar topBar;
    CountingDevice device;
    RecordingSounds sounds;
    wagtide::CurrencyManager currency;
    wagtide::ExperienceManager experience;
    // Set before Load for the pop-ups of a shortfall.
    wagtide::PopUpManager* popUps = nullptr;
    // Set before Load for the uploads of a pause.
    wagtide::StatisticsUploadManager* uploads = nullptr;
    // The clock lives on a scene object, so it gets the app's pause and resume.
    wagtide::TimeManager& time =
        *engine::SceneObject::Create("time")->AddComponent<wagtide::TimeManager>(clock);
};

}  // namespace progressiontest

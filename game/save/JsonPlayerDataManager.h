#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/save/BaseUrls.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonStringFromFile.h"
#include "game/save/JsonStringToFile.h"

namespace engine {
class Files;
class WallClock;
class Random;
}  // namespace engine

namespace wagtide {

class GameData;

// The save API: owns the live save record, loads it from the device (or builds a new one),
// loads the content files into GameData, writes the record at fixed moments and is the only
// code that changes the record. Other managers read the record through the reference they are
// handed. Operations change memory only unless their comment says they write the file.
//
// An index outside its list is a caller error: the operation logs an error line naming itself
// and changes nothing.
class JsonPlayerDataManager {
  public:
    using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;
    // Records a custom analytics event by name, with named parameters.
    using RecordAnalyticsEvent =
        std::function<void(const std::string& eventName, const AnalyticsParameters& parameters)>;

    JsonPlayerDataManager(const engine::Files& files, const engine::WallClock& clock,
                          engine::Random& random, BaseUrls urls = BaseUrls());
    // A save held back (see SetHoldingSaves) is written before the manager goes.
    ~JsonPlayerDataManager();
    JsonPlayerDataManager(const JsonPlayerDataManager&) = delete;
    JsonPlayerDataManager& operator=(const JsonPlayerDataManager&) = delete;

    // Scene references: the analytics service and the localization service's current language
    // (used for a new record). Either may be left empty.
    RecordAnalyticsEvent recordAnalyticsEvent;
    std::function<std::string()> currentLanguage;

    // Names, reader and writer of the device files.
    BaseUrls baseUrls;
    JsonStringToFile jsonStringToFile;
    JsonStringFromFile jsonStringFromFile;

    // --- Loading and writing ---

    // Loads the record from the device (or the built-in copy) or builds a new one in memory.
    // A save that cannot be read is kept aside as "playerData.corrupt-<time>" and the last good
    // copy "playerData.bak" is loaded instead when it can be read.
    void LoadJsonFiles();
    // LoadJsonFiles(), then the six content files into gameData, then gameData.jsonPlayerData
    // is the live record, then the record is written unless the file already holds exactly it
    // or the record was handed over (HandToNextLoad): a returning player's start writes no save.
    void LoadJsonFiles(GameData& gameData);
    // The live record, loaded first when absent. Its address stays the same for the manager's
    // whole life, also across reloads.
    JsonPlayerData& GetJsonPlayerData();
    bool HasJsonPlayerData() const { return record_ != nullptr; }
    // Writes the record crash-safe. False (logged, the last good file kept) when it cannot.
    // While saves are held (below), only notes that the record is to be written.
    bool SaveJsonPlayerData();
    // Hands the live record, changes not yet written included, to the next manager of this
    // thread that loads the same save (the main scene's, after the loading scene's): it takes
    // the record instead of reading and parsing the file, provided the file still holds the
    // bytes it held at the hand-over; else it reads the file as usual. The changes handed on
    // are written with the next save. A record whose file is unknown is written first.
    void HandToNextLoad();
    // For simulated players, whose folders are thrown away, on this thread only: SaveJsonPlayerData
    // holds the write back until WriteHeldSave (or the manager's end), so a session writes its
    // save once instead of after every move. The game never holds its saves.
    static void SetHoldingSaves(bool hold);
    static bool HoldingSaves();
    // Writes a save held back, if any; true when nothing is owed or the write succeeded.
    bool WriteHeldSave();
    // Whole Unix seconds from the device clock; independent of the time zone.
    std::int64_t GetCurrentTime() const;

    // --- Flags and settings ---
    void SetTermsAndPolicyAccepted();
    void SetFirstLaunchStatus(bool firstLaunch);
    void SetTutorialCompleted();
    // Records "TutorialStepCompletedPart<index + 1>", then sets the step's flag.
    void SetTutorialStepCompleted(int index);
    void SetNotificationAcceptState(bool accepted);
    void SetEnergyNotificationShown();
    void SetCurrentLanguage(const std::string& language);
    void SetMusicVolume(float volume);          // writes the file
    void SetSfxVolume(float volume);            // writes the file
    void SetRecoveryId(const std::string& id);  // writes the file
    void SetWheelClaimed(bool claimed);
    // The item a started spin has won (-1: none owed).
    void SetWheelPrizePending(int itemId);
    void SetInitialWheelShown();
    void SetPiggyBankClaimed(bool claimed);
    // The store's purchases already credited, by transaction id (the latest
    // kCreditedPurchasesKept are kept).
    static constexpr std::size_t kCreditedPurchasesKept = 100;
    bool PurchaseCredited(const std::string& transactionId) const;
    void RecordPurchaseCredited(const std::string& transactionId);
    void SetSessionStartTime();
    void SetSessionStartTime(std::int64_t startTime);
    void AddTotalSpawned(int totalToAdd);

    // --- Currencies, energy and level (values are not bounded here) ---
    void IncreasePlayerCurrentCoins(int valueToChangeWith);
    void IncreasePlayerCurrentGems(int valueToChangeWith);
    void IncreasePlayerCurrentEnergy(int valueToChangeWith);
    void SetPlayerCurrentEnergy(int valueToSet);
    void AddPlayerXp(int experiencePoints);
    // Raises the level, records "PlayerLevel<level>", sets the reward flag at
    // totalLevelsToAdd - 1 when the list is not empty, and appends false.
    void AddPlayerLevel(int totalLevelsToAdd, bool setPreviousLevelRewardClaimed);
    void SetLastEnergyCheck(std::int64_t timeToSet);
    void SetLastEnergyCheckToCurrentTime();
    void UpdateEnergyCheck(std::int64_t addition);
    void SetLastShopReset(std::int64_t timeToSet);
    void SetLastResetLocalDay(std::int64_t localDay);
    void ResetShop();  // writes the file
    void IncreaseEnergyAdUsedCount(int totalToIncreaseWith);
    void IncreaseEnergyGemsPurchasedCount(int totalToIncreaseWith);

    // --- Board items (addressed by their position in PlayerMergeItems) ---
    void AddPlayerDataMergeItem(int panelId, int itemId, bool disabled,
                                ItemLockStatus itemLockStatus, std::int64_t timeAdded,
                                int totalSpawnCount, std::int64_t unlockTimeStart,
                                bool timeUnlocked);
    void SetPlayerDataMergeItem(int playerDataMergeItemIndex,
                                const PlayerDataMergeItem& playerDataMergeItem);
    void SetPlayerDataMergeItem(int playerDataMergeItemIndex, int panelId, int itemId,
                                bool disabled, ItemLockStatus itemLockStatus,
                                std::int64_t cooldownTime, int totalSpawnCount,
                                std::int64_t unlockTimeStart, bool timeUnlocked);
    void UpdatePlayerDataMergeItem(int playerDataMergeItemIndex, int panelId, int itemId,
                                   bool disabled, ItemLockStatus itemLockStatus,
                                   int totalSpawnCount);
    void UpdatePlayerDataMergeItem(int playerDataMergeItemIndex, int newMergeItemIndex,
                                   ItemLockStatus itemLockStatus);
    void UpdatePlayerDataMergeItemPanelId(int playerDataMergeItemIndex, int panelId);
    void UpdatePlayerDataMergeItemPanelId(int playerDataMergeItemIndex, int panelId,
                                          const PlayerDataMergeItem& playerDataMergeItem);
    void UpdatePlayerDataMergeItemActiveState(int playerDataMergeItemIndex, bool disabled);
    void UpdatePlayerDataMergeItemLockState(int playerDataMergeItemIndex,
                                            ItemLockStatus itemLockStatus);
    void SetPlayerDataSpawnCount(int playerDataMergeItemIndex, int newSpawnCountValue,
                                 std::int64_t timeReset);
    void AddPlayerDataSpawnCount(int playerDataMergeItemIndex, int addition);
    void SetPayerMergeItemsIdObtained(int mergeItemId);
    // Appends false flags until the list has one per catalogue item (itemCount entries).
    void PadPlayerMergeItemsIdObtained(int itemCount);

    // --- Inventory ---
    void AddMergeItemInventorySlot();
    void UpdatedPlayerInventorySlot(int inventoryIndex, bool containsItem);
    void UpdatedPlayerInventorySlot(int inventoryIndex,
                                    const PlayerDataMergeItem& playerDataMergeItem);

    // --- Ready-to-spawn queue (first out at position 0) ---
    void AddReadyToSpawnItem(const PlayerDataMergeItem& playerDataMergeItem);
    void RemoveItemFromReadyToSpawn();
    // Removes the entry at a position (a caller error outside the queue).
    void RemoveReadyToSpawnItemAt(int index);

    // --- Puppies (puppyIndex and puppyId are positions in PlayerPuppies) ---
    void AddPlayerPuppy(int newPuppyId, const std::string& newPuppyName,
                        PuppyType puppyType);  // writes the file
    void AddPlayerPuppyHeart(int puppyIndex, int heartPoints);
    void AddPlayerPuppyMind(int puppyIndex, int mindPoints);
    void AddPlayerPuppyBody(int puppyIndex, int bodyPoints);
    void SetNewPuppyQuest(int puppyId, int playerDataPuppyQuestTypeId,
                          std::vector<PuppyQuestItem> puppyQuestItemsToSet);
    void SetNewPuppyQuestItem(int puppyId, int playerDataPuppyQuestTypeId, int puppyQuestIndex,
                              int puppyQuestItemId);
    void SetPuppyQuestAchieved(int puppyIndex, QuestType questType);  // writes the file
    void SetPuppyQuestItemAchieved(int puppyIndex, QuestType questType, int questTypeIndex);
    void SetMergeQuestStatus(int puppyIndex, int puppyQuestIndex, int puppyQuestItemIndex,
                             bool highlightedBeforeState, bool questItemAcquired);

    // --- Map (area n at position n) ---
    void AddMapArea();
    void AddMapAreaNode(int mapAreaId, bool mapAreaNodeActive);
    void AddCompletedMapAreaNode(int mapAreaId);
    void RemoveMapAreaNode(int mapAreaId, int index);
    void SetMapUnlocked(int mapId, bool unlocked);
    void SetMapAreaActive(int mapId, bool mapAreaActive);
    void SetMapAreaCompleted(int mapAreaId, bool mapAreaCompleted);  // writes the file
    void SetMapAreaRewardClaimed(int mapAreaId, bool rewardClaimed);
    void SetMapAreaNodeRead(int mapAreaId, bool read);
    // A node the player can claim now: unlocked and active, listed in the area's unlocked nodes.
    void OpenMapAreaNode(int mapAreaId, int mapAreaNodeId);
    // A claimed node: restored, its reward and follow-ups given, no longer active; recorded as
    // the analytics event "MapArea<area>Node<node>".
    void RestoreMapAreaNode(int mapAreaId, int mapAreaNodeId);

    // --- Buildings (building n at position n) ---
    void AddPlayerBuilding(const PlayerBuilding& playerBuilding);
    void UpgradeBuildingLevel(int buildingId);
    void UpdateBuildingLastRefreshTime(int buildingId, std::int64_t lastRefresh);
    void UpdatePlayerBuildingInventorySlot(int buildingId, int inventorySlotId, bool containsItem);
    void UpdatePlayerBuildingInventorySlot(int buildingId, int inventorySlotId,
                                           const PlayerDataMergeItem& playerDataMergeItem);
    void AddPlayerBuildingInventorySlot(int buildingId, const InventorySlot& inventorySlot);

    // --- Daily shop offers ---
    void AddDailyShopOffer();
    void RemoveDailyShopOffer(int indexToRemove);
    void UpdateDailyShopOfferPurchaseCount(int indexToChange, int addition);
    void SetDailyShopOffer(int index, const PlayerDailyShopOffer& playerDailyShopOfferToSet);

    // --- Events and sessions ---
    // Stores an in-app purchase and records "inAppPurchase" with "purchaseId". Any other type
    // is an argument-out-of-range error naming "customAnalyticsEventTypes": logged, nothing
    // stored, false returned.
    bool AddEvent(CustomAnalyticsEventTypes customAnalyticsEventTypes,
                  const CustomAnalyticsEventType& customAnalyticsEventType);
    //
    // Play time: one entry per app run and day. A run's first entry on a day is appended; a later
    // one of the same run and day passes the length recorded before (alreadyRecorded >= 0) and
    // replaces it, since each measures the run from its start. The list keeps the last
    // kMaxSessionDays days and at most kMaxSessionsPerDay entries a day: a run past that adds its
    // length to the day's last entry, so the day's total play time stays exact.
    static constexpr std::size_t kMaxSessionDays = 60;
    static constexpr std::size_t kMaxSessionsPerDay = 50;
    void AddDailySession(std::int64_t currentDay, std::int64_t sessionLength,
                         std::int64_t alreadyRecorded = -1);

  private:
    JsonPlayerData& Live();
    void LoadJsonPlayerData();
    void RecordEvent(const std::string& eventName, const AnalyticsParameters& parameters = {});

    const engine::WallClock& clock_;
    engine::Random& random_;
    std::unique_ptr<JsonPlayerData> record_;
    // The device save's text as the last load read it or the last save wrote it (empty when
    // unknown): a record that still writes to exactly these bytes is not written again.
    std::string onFile_;
    // A save asked for while saves were held, not written yet.
    bool saveHeld_ = false;

    // Whether the last load took a record handed over by another manager.
    bool tookHandedRecord_ = false;

    bool WriteSave();
    bool TakeHandedRecord();
};

}  // namespace wagtide

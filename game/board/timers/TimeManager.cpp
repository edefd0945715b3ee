#include "game/board/timers/TimeManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/routine/Wait.h"
#include "game/board/MergeItemManager.h"
#include "game/board/timers/GeneratorRecharge.h"
#include "game/catalogue/GameData.h"
#include "game/progression/CurrencyManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/services/StatisticsUploadManager.h"

namespace wagtide {

namespace {

GeneratorRecharge RechargeOf(const MergeItem& item) {
    return GeneratorRecharge(item.ItemSpawnCycleCount, item.ItemSpawnCycleReplenishAmount,
                             item.ItemSpawnCycleRechargeTime);
}

}  // namespace

void TimeManager::StartTime(const Links& links) {
    links_.emplace(links);

    currentTime = GetCurrentTime();
    if (links_->jsonPlayerData.LastEnergyCheck == 0) {
        links_->jsonPlayerDataManager.SetLastEnergyCheck(currentTime);
    }
    CheckDayReset();
    CalculateEnergyReplenish();
    tickRoutine_.Stop();
    tickRoutine_ = engine::Routines().Start(Life(), TickRoutine());
}

const engine::WallClock& TimeManager::Clock() const {
    return wallClock_;
}

std::int64_t TimeManager::GetCurrentTime() const {
    return Clock().UnixSeconds();
}

std::int64_t TimeManager::GetDayTime() const {
    return Clock().LocalMidnight();
}

engine::Routine TimeManager::TickRoutine() {
    for (;;) {
        Tick();
        co_await engine::WaitSeconds(1.0);
    }
}

void TimeManager::Tick() {
    currentTime += 1;
    const std::vector<MergeItemManager*> toCheck = mergeItemsToCheck;
    for (MergeItemManager* item : toCheck) CheckMergeItem(item, currentTime);

    if (links_->jsonPlayerData.PlayerCurrentEnergy < CurrencyManager::kEnergyCap) {
        energyTime -= 1;
        if (energyTime <= 0) CalculateEnergyReplenish();
        links_->currencyManager.SetEnergyCooldownTime(energyTime);
    }
    CheckDayReset();
}

void TimeManager::CalculateEnergyReplenish() {
    if (links_->jsonPlayerData.PlayerCurrentEnergy >= CurrencyManager::kEnergyCap) return;
    const int period = links_->gameData.mergeSettings.EnergyReplenishTimeInSeconds;
    if (period <= 0) {
        if (!replenishTimeErrorLogged_)
            engine::Log::Error("energy replenish time must be positive");
        replenishTimeErrorLogged_ = true;
        return;
    }
    currentTime = GetCurrentTime();
    const std::int64_t elapsed = currentTime - links_->jsonPlayerData.LastEnergyCheck;
    energyTime = static_cast<int>(period - elapsed % period);
    // The countdown shows the time at once, not from the next tick.
    links_->currencyManager.SetEnergyCooldownTime(energyTime);

    const std::int64_t earned = elapsed >= 0 ? elapsed / period : 0;
    if (earned <= 0) return;
    if (links_->jsonPlayerData.PlayerCurrentEnergy + earned >= CurrencyManager::kEnergyCap) {
        links_->currencyManager.SetEnergyValue(CurrencyManager::kEnergyCap);
        return;
    }
    links_->currencyManager.IncreaseEnergyValue(static_cast<int>(earned));
    links_->jsonPlayerDataManager.UpdateEnergyCheck(earned * period);
}

std::int64_t TimeManager::LocalDay(std::int64_t unixSeconds, int utcOffsetSeconds) {
    const std::int64_t local = unixSeconds + utcOffsetSeconds;
    return local >= 0 ? local / kSecondsPerDay : -((-local + kSecondsPerDay - 1) / kSecondsPerDay);
}

std::int64_t TimeManager::LastResetDay(const JsonPlayerData& record, int utcOffsetSeconds) {
    if (record.LastResetLocalDay != 0) return record.LastResetLocalDay;
    // A record from before the date was kept: its reset key is a local midnight; read in the
    // current offset, rounded to the nearest date so an hour of daylight saving does not move it.
    return LocalDay(record.LastShopReset + utcOffsetSeconds + kSecondsPerDay / 2, 0);
}

bool TimeManager::IsNewDay(const JsonPlayerData& record, std::int64_t unixSeconds,
                           int utcOffsetSeconds) {
    // Only a local date past the last reset's is a new day: a time zone crossed either way or a
    // clock set back never gives a second reset on one date.
    return LocalDay(unixSeconds, utcOffsetSeconds) > LastResetDay(record, utcOffsetSeconds);
}

void TimeManager::CheckDayReset() {
    const int offset = Clock().UtcOffsetSeconds();
    if (!IsNewDay(links_->jsonPlayerData, Clock().UnixSeconds(), offset)) {
        // A record from before the date was kept gets it now, in the zone it was last reset in.
        if (links_->jsonPlayerData.LastResetLocalDay == 0)
            links_->jsonPlayerDataManager.SetLastResetLocalDay(
                LastResetDay(links_->jsonPlayerData, offset));
        return;
    }
    const std::int64_t today = GetDayTime();
    links_->jsonPlayerDataManager.SetLastShopReset(today);
    links_->jsonPlayerDataManager.SetLastResetLocalDay(LocalDay(Clock().UnixSeconds(), offset));
    links_->jsonPlayerDataManager.SetWheelClaimed(false);
    links_->jsonPlayerDataManager.SetPiggyBankClaimed(false);
    NotifyStoreDayPassed();
}

void TimeManager::NotifyStoreDayPassed() {
    engine::Log::Info("day passed");
    dayPassed.Emit();
}

const PlayerDataMergeItem* TimeManager::SlotOf(const MergeItemManager* item) const {
    const auto& slots = links_->jsonPlayerData.PlayerMergeItems;
    const int index = item->playerDataMergeItemIndex;
    if (!slots || index < 0 || static_cast<std::size_t>(index) >= slots->size()) {
        engine::Log::Error("merge item without a save slot: " + std::to_string(index));
        return nullptr;
    }
    return &(*slots)[static_cast<std::size_t>(index)];
}

const MergeItem* TimeManager::CatalogueItemOf(const PlayerDataMergeItem& slot) const {
    const auto& items = links_->gameData.mergeItems.MergeItemsData;
    if (slot.ItemId < 0 || static_cast<std::size_t>(slot.ItemId) >= items.size()) {
        engine::Log::Error("unknown merge item " + std::to_string(slot.ItemId));
        return nullptr;
    }
    return &items[static_cast<std::size_t>(slot.ItemId)];
}

bool TimeManager::IsOnCheckList(const MergeItemManager* item) const {
    return std::find(mergeItemsToCheck.begin(), mergeItemsToCheck.end(), item) !=
           mergeItemsToCheck.end();
}

void TimeManager::HideClock(MergeItemManager* item) {
    if (item->clockEnabled) item->EnableClock(false);
}

// Only an Unlocked spawner that is not disabled and has used all its spawns is listed, such as
// count 15 with 3 cycles of 5. Any other item loses its clock and plays the spawning animation.
void TimeManager::CheckWhetherToAddItemToCheckList(MergeItemManager* item) {
    const PlayerDataMergeItem* slot = SlotOf(item);
    const MergeItem* data = slot != nullptr ? CatalogueItemOf(*slot) : nullptr;
    const bool empty = data != nullptr && data->ItemSpawn &&
                       slot->ItemLockStatus == ItemLockStatus::Unlocked && !slot->Disabled &&
                       RechargeOf(*data).IsEmpty(slot->TotalSpawnCount);
    if (!empty) {
        HideClock(item);
        item->PlaySpawningAnimation();
        return;
    }
    // Keeps an item from being listed twice, which would check it twice per tick.
    if (IsOnCheckList(item)) return;
    item->EnableClock(true);
    mergeItemsToCheck.push_back(item);
    // Comes after the push: if the wait is already over, the recharge takes the item off the list
    // and hides its clock, and that only works for a listed item.
    CheckMergeItemReplenish(item);
}

void TimeManager::CheckWhetherToRemoveItemFromCheckList(MergeItemManager* item) {
    auto found = std::find(mergeItemsToCheck.begin(), mergeItemsToCheck.end(), item);
    if (found == mergeItemsToCheck.end()) return;
    HideClock(item);
    mergeItemsToCheck.erase(found);
}

void TimeManager::CheckWhetherToRemoveSpawnerItem(MergeItemManager* item) {
    CheckWhetherToRemoveItemFromCheckList(item);
}

void TimeManager::CheckMergeItem(MergeItemManager* item, std::int64_t time) {
    const PlayerDataMergeItem* slot = SlotOf(item);
    const MergeItem* data = slot != nullptr ? CatalogueItemOf(*slot) : nullptr;
    if (data == nullptr) return;
    const GeneratorRecharge recharge = RechargeOf(*data);

    // With 3 cycles of 5 the limit is 15 - 5 = 10. Counts below 10 lose the clock and go straight
    // to the recharge check; from 10 up the clock shows the progress.
    if (slot->TotalSpawnCount < recharge.FullSpawnCount() - recharge.replenishAmount()) {
        engine::Log::Info("time check merge item");
        HideClock(item);
        CheckMergeItemReplenish(item);
        return;
    }
    const float fill = recharge.Fill(time - slot->CooldownTime);
    if (fill > 1.0f) CheckMergeItemReplenish(item);
    item->SetClock(fill, slot->TotalSpawnCount, 99);
}

void TimeManager::CheckMergeItemReplenish(MergeItemManager* item) {
    engine::Log::Info("time check merge item replenish");
    const PlayerDataMergeItem* slot = SlotOf(item);
    const MergeItem* data = slot != nullptr ? CatalogueItemOf(*slot) : nullptr;
    if (data == nullptr || !data->ItemSpawn) return;

    const auto newCount = RechargeOf(*data).SpawnCountAfterRecharge(
        slot->TotalSpawnCount, currentTime - slot->CooldownTime);
    if (!newCount) return;
    links_->jsonPlayerDataManager.SetPlayerDataSpawnCount(item->playerDataMergeItemIndex, *newCount,
                                                          currentTime);
    CheckWhetherToRemoveItemFromCheckList(item);
}

void TimeManager::MoveCooldownBack(MergeItemManager* item, int cycles) {
    const PlayerDataMergeItem* slot = SlotOf(item);
    const MergeItem* data = slot != nullptr ? CatalogueItemOf(*slot) : nullptr;
    if (data == nullptr) return;
    const std::int64_t shift = static_cast<std::int64_t>(cycles) * data->ItemSpawnCycleRechargeTime;
    links_->jsonPlayerDataManager.SetPlayerDataSpawnCount(
        item->playerDataMergeItemIndex, slot->TotalSpawnCount, slot->CooldownTime - shift);
    CheckMergeItem(item, currentTime);
}

void TimeManager::ReplenishAllCycles(MergeItemManager* item) {
    const PlayerDataMergeItem* slot = SlotOf(item);
    const MergeItem* data = slot != nullptr ? CatalogueItemOf(*slot) : nullptr;
    if (data == nullptr) return;
    MoveCooldownBack(item, data->ItemSpawnCycleCount);
}

void TimeManager::ReplenishOneCycle(MergeItemManager* item) {
    MoveCooldownBack(item, 1);
}

int TimeManager::GetGemPrice(MergeItemManager* item) const {
    const PlayerDataMergeItem* slot = SlotOf(item);
    const MergeItem* data = slot != nullptr ? CatalogueItemOf(*slot) : nullptr;
    if (data == nullptr) return 0;
    // Uses the same currentTime as the recharge checks, so the price falls as the ticks pass.
    return RechargeOf(*data).GemPrice(slot->TotalSpawnCount, currentTime - slot->CooldownTime);
}

void TimeManager::OnApplicationPause(bool paused) {
    if (!paused && links_) {
        // The tick does not run in the background: catch up on the time that passed.
        currentTime = GetCurrentTime();
        CalculateEnergyReplenish();
    }
    const bool recordSession = paused && links_;
    if (recordSession) {
        const std::int64_t day = GetDayTime();
        const std::int64_t length = GetCurrentTime() - links_->jsonPlayerData.SessionStartTime;
        const bool sameDay = sessionRecordedLength_ >= 0 && sessionRecordedDay_ == day;
        links_->jsonPlayerDataManager.AddDailySession(day, length,
                                                      sameDay ? sessionRecordedLength_ : -1);
        sessionRecordedDay_ = day;
        sessionRecordedLength_ = length;
    }
    if (links_) links_->jsonPlayerDataManager.SaveJsonPlayerData();
    if (!recordSession) return;
    UploadStats();
}

void TimeManager::UploadStats() {
    if (links_ && links_->statisticsUploadManager != nullptr)
        links_->statisticsUploadManager->UploadStats();
}

}  // namespace wagtide

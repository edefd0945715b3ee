#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "ServiceFixture.h"
#include "engine/core/Files.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/DesktopNotifications.h"
#include "engine/services/RecordingNotifications.h"
#include "game/catalogue/GameData.h"
#include "game/save/PlayerPuppy.h"
#include "game/services/notifications/PushNotificationManager.h"

namespace {

using servicestest::ServiceFixture;
using wagtide::PushNotificationManagerAndroid;

// Seconds it takes to regain one point of energy.
constexpr int kReplenish = 120;
constexpr std::int64_t kHour = 3600;

class PushNotificationManagerTest : public ServiceFixture {
  protected:
    PushNotificationManagerTest() {
        engine::Localizer().Load(servicestest::kSource / "content" / "localization");
        engine::Localizer().SetLanguage("en");
        gameData.mergeSettings.EnergyReplenishTimeInSeconds = kReplenish;
        manager = engine::SceneObject::Create("PushNotificationManager")
                      ->AddComponent<wagtide::PushNotificationManager>();
        manager->UseService(service);
    }
    void Load() { manager->LoadNotificationData(gameData, save.GetJsonPlayerData(), save); }
    std::vector<engine::RecordingNotifications::Scheduled> Titled(const std::string& term) {
        std::vector<engine::RecordingNotifications::Scheduled> found;
        for (const auto& s : service.ScheduledNotifications())
            if (s.notification.title == engine::Localizer().Translate(term)) found.push_back(s);
        return found;
    }
    std::int64_t Now() { return save.GetCurrentTime(); }

    static constexpr const char* kEnergy = "GENERAL/notification_max_energy_title";
    static constexpr const char* kSixHours = "GENERAL/notification_six_hours_inactivity_title";
    static constexpr const char* kLong = "GENERAL/notification_twenty_four_hours_inactivity_title";

    engine::RecordingNotifications service;
    wagtide::GameData gameData;
    wagtide::PushNotificationManager* manager = nullptr;
};

TEST_F(PushNotificationManagerTest,
       TheEnergyReminderFiresWhenEnergyIsFullOrInAnHourWhenNearlyFull) {
    struct Case {
        int energy;
        std::int64_t delay;
    };
    const Case cases[] = {{0, 100 * kReplenish}, {50, 50 * kReplenish}, {79, 21 * kReplenish},
                          {80, kHour},           {99, kHour},           {100, kHour},
                          {150, kHour}};
    Load();
    for (const Case& c : cases) {
        save.GetJsonPlayerData().PlayerCurrentEnergy = c.energy;
        engine::Scenes().BroadcastPause(true);
        const auto energy = Titled(kEnergy);
        ASSERT_EQ(energy.size(), 1u) << c.energy;
        EXPECT_EQ(energy[0].notification.fireTime, Now() + c.delay) << c.energy;
        EXPECT_EQ(energy[0].channelId, "default_channel");
        EXPECT_EQ(PushNotificationManagerAndroid::EnergyReminderDelay(c.energy, kReplenish),
                  c.delay);
        engine::Scenes().BroadcastPause(false);
    }
}

TEST_F(PushNotificationManagerTest, PausesAndResumesKeepOneReminderOfEachKind) {
    save.GetJsonPlayerData().PlayerPuppies =
        std::vector<wagtide::PlayerPuppy>{wagtide::PlayerPuppy{}};
    // The large icon expected below, "puppy3", is built from this id.
    save.GetJsonPlayerData().PlayerPuppies->front().puppyId = 3;
    Load();
    EXPECT_EQ(service.CancelAllCount(), 1) << "loading clears what an earlier run left";
    EXPECT_FALSE(save.GetJsonPlayerData().NotificationRequestAccepted);

    struct Step {
        bool pause;
        std::size_t energy, sixHours, longInactivity;
    };
    // A resume takes back the two inactivity reminders and keeps the energy one. The fourth and
    // sixth steps repeat the event before them, so a second pause must not double the reminders
    // and a second resume must not remove more.
    const Step steps[] = {{true, 1, 1, 1}, {false, 1, 0, 0}, {true, 1, 1, 1},
                          {true, 1, 1, 1}, {false, 1, 0, 0}, {false, 1, 0, 0}};
    for (const Step& step : steps) {
        engine::Scenes().BroadcastPause(step.pause);
        EXPECT_EQ(Titled(kEnergy).size(), step.energy);
        EXPECT_EQ(Titled(kSixHours).size(), step.sixHours);
        EXPECT_EQ(Titled(kLong).size(), step.longInactivity);
    }
    // The last step was a resume, so another pause is needed before the inactivity reminders can
    // be read; at(0) would throw on an empty list.
    engine::Scenes().BroadcastPause(true);
    EXPECT_EQ(Titled(kSixHours).at(0).notification.fireTime, Now() + 6 * kHour);
    // 23 * 3600 = 82800 s after the pause, an hour short of a full day.
    EXPECT_EQ(Titled(kLong).at(0).notification.fireTime, Now() + 23 * kHour);
    for (const auto& s : service.ScheduledNotifications()) {
        EXPECT_EQ(s.notification.smallIcon, "app_icon_small");
        EXPECT_EQ(s.notification.largeIcon, "puppy3");
        EXPECT_FALSE(s.notification.text.empty());
    }
    // The stored id has to follow the reminder scheduled now, not one that an earlier pause has
    // replaced.
    EXPECT_EQ(manager->Android()->energyReplenishedIdentifier, Titled(kEnergy).at(0).id);
}

TEST_F(PushNotificationManagerTest, APauseBeforeTheSaveIsHandedOverSchedulesNothing) {
    engine::Scenes().BroadcastPause(true);
    engine::Scenes().BroadcastPause(false);
    EXPECT_TRUE(service.ScheduledNotifications().empty());
}

TEST_F(PushNotificationManagerTest, TheDesktopListOutlivesTheRunAndShowsDueRemindersOnce) {
    const auto folder = deviceDir.Path();
    int firstId = 0;
    {
        engine::DesktopNotifications desktop(folder);
        desktop.RegisterChannel({"default_channel", "Default Channel", "", {}});
        firstId = desktop.Schedule(
            {"Energy is full!", "Come back", "app_icon_small", "puppy3", 1000}, "default_channel");
        desktop.Schedule({"Later", "b", "", "", 5000}, "default_channel");
        const int cancelled = desktop.Schedule({"Gone", "c", "", "", 900}, "default_channel");
        desktop.Cancel(cancelled);
    }
    engine::DesktopNotifications next(folder);
    ASSERT_EQ(next.ScheduledNotifications().size(), 2u);
    EXPECT_EQ(next.ScheduledNotifications()[0].id, firstId);
    EXPECT_EQ(next.ScheduledNotifications()[0].notification.largeIcon, "puppy3");

    std::vector<std::string> shown;
    next.SetPresenter([&](const engine::Notification& n) {
        shown.push_back(n.title);
        return true;
    });
    next.Poll(999);
    EXPECT_TRUE(shown.empty());
    next.Poll(1000);
    next.Poll(1001);
    EXPECT_EQ(shown, (std::vector<std::string>{"Energy is full!"}));

    // Without a desktop to show it, a due reminder is a log line.
    engine::LogCapture log;
    next.SetPresenter([](const engine::Notification&) { return false; });
    next.Poll(6000);
    EXPECT_TRUE(log.Contains("notification due: Later"));
    EXPECT_TRUE(engine::DesktopNotifications(folder).ScheduledNotifications().empty());
}

TEST_F(PushNotificationManagerTest,
       TheDesktopListIsWrittenOncePerMomentOfChangesAndNotWhenUnchanged) {
    const auto file = deviceDir.Path() / engine::DesktopNotifications::kFileName;
    const auto fileText = [&] { return engine::Files::ReadText(file).value_or(""); };
    engine::DesktopNotifications desktop(deviceDir.Path());
    desktop.RegisterChannel({"default_channel", "Default Channel", "", {}});
    desktop.Schedule({"a", "b", "", "", 5000}, "default_channel");
    desktop.Poll(100);
    const std::string first = fileText();
    ASSERT_NE(first.find("\"a\""), std::string::npos);

    // A start cancels everything and schedules again: nothing is written until the next poll.
    desktop.CancelAll();
    desktop.Schedule({"c", "d", "", "", 6000}, "default_channel");
    desktop.Schedule({"e", "f", "", "", 7000}, "default_channel");
    EXPECT_EQ(fileText(), first);
    desktop.Poll(101);
    const std::string second = fileText();
    EXPECT_EQ(second.find("\"a\""), std::string::npos);
    EXPECT_NE(second.find("\"e\""), std::string::npos);

    // Polls that change nothing leave the file alone.
    std::filesystem::remove(file);
    desktop.Poll(102);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PushNotificationManagerTest, ABrokenDesktopListIsLoggedAndStartsEmpty) {
    engine::Files::WriteTextAtomically(deviceDir / engine::DesktopNotifications::kFileName,
                                       "{oops");
    engine::LogCapture log;
    engine::DesktopNotifications desktop(deviceDir.Path());
    EXPECT_TRUE(desktop.ScheduledNotifications().empty());
    EXPECT_TRUE(log.ContainsError("scheduled notifications unreadable"));
    desktop.RegisterChannel({"default_channel", "Default Channel", "", {}});
    EXPECT_GE(desktop.Schedule({"a", "b", "", "", 1}, "default_channel"), 1);
}

TEST_F(PushNotificationManagerTest,
       DesktopIdsPastTheIntegerRangeAreRenumberedAndBadEntriesDropped) {
    const struct {
        const char* name;
        std::string text;
        std::size_t kept;
    } cases[] = {
        {"an id past the range of int",
         R"({"nextId": 3, "scheduled": [{"id": 99999999999, "channel": "c", "title": "t",
             "text": "x", "fireTime": 10}, {"id": 2, "channel": "c", "title": "u", "text": "y",
             "fireTime": 20}]})",
         2},
        {"ids and next id at the top of the range",
         R"({"nextId": 2147483647, "scheduled": [{"id": 2147483647, "channel": "c",
             "title": "t", "text": "x", "fireTime": 10}, {"id": -5, "channel": "c", "title": "t",
             "text": "x", "fireTime": 10}]})",
         2},
        {"fractional, huge and wrongly typed members",
         R"({"nextId": 1e300, "scheduled": [{"id": 1.5, "channel": "c", "title": "t",
             "text": "x", "fireTime": 1e300}, {"id": 4, "channel": 7, "title": "t", "text": "x",
             "fireTime": 1}, {"id": 5, "channel": "c", "title": "t", "text": "x",
             "fireTime": 18446744073709551615}, {"id": 6, "channel": "c", "title": "t",
             "text": "x", "fireTime": 30}]})",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Files::WriteTextAtomically(deviceDir / engine::DesktopNotifications::kFileName,
                                           c.text);
        engine::DesktopNotifications desktop(deviceDir.Path());
        const auto& kept = desktop.ScheduledNotifications();
        ASSERT_EQ(kept.size(), c.kept);
        for (const auto& entry : kept) {
            EXPECT_GE(entry.id, 1);
            EXPECT_EQ(std::count_if(kept.begin(), kept.end(),
                                    [&](const auto& other) { return other.id == entry.id; }),
                      1)
                << "ids stay unique";
        }
        desktop.RegisterChannel({"c", "C", "", {}});
        const int next = desktop.Schedule({"a", "b", "", "", 1}, "c");
        EXPECT_GE(next, 1);
        for (const auto& entry : kept) {
            if (&entry != &kept.back()) {
                EXPECT_NE(entry.id, next);
            }
        }
    }
}

}  // namespace

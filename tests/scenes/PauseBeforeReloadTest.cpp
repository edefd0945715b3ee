// The app sent to the background again before the scene its return asked for has loaded: the
// reminders of that second pause are still scheduled once the scene is there.

#include <gtest/gtest.h>

#include <string>

#include "engine/headless/HeadlessHost.h"
#include "engine/localization/Localization.h"
#include "engine/services/RecordingNotifications.h"
#include "game/startup/GameManager.h"
#include "scenes/MainSceneFixture.h"

namespace wagtide::testing {
namespace {

class PauseBeforeReloadTest : public MainSceneFixture {
  protected:
    int Titled(const char* term) const {
        int found = 0;
        for (const auto& s : reminders.ScheduledNotifications())
            found += s.notification.title == engine::Localizer().Translate(term) ? 1 : 0;
        return found;
    }
    engine::RecordingNotifications reminders;
};

TEST_F(PauseBeforeReloadTest, PauseResumePauseBeforeTheReloadLeavesTheRemindersScheduled) {
    context->services.notifications = &reminders;
    LaunchMainScene();
    const GameManager* before = &Game();

    host->Pause();
    host->Resume();  // regaining focus asks for the scene again, from the save on file
    host->Pause();   // ... and the app leaves before that scene has loaded
    Settle();
    ASSERT_NE(&Game(), before) << "the scene was loaded again";

    EXPECT_EQ(Titled("GENERAL/notification_max_energy_title"), 1);
    EXPECT_EQ(Titled("GENERAL/notification_six_hours_inactivity_title"), 1);
    EXPECT_EQ(Titled("GENERAL/notification_twenty_four_hours_inactivity_title"), 1);

    // Back in the foreground, the inactivity reminders go as they always do.
    host->Resume();
    Settle();
    EXPECT_EQ(Titled("GENERAL/notification_six_hours_inactivity_title"), 0);
}

}  // namespace
}  // namespace wagtide::testing

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/map/MapManager.h"
#include "game/map/TasksManager.h"

namespace {

using namespace wagtide;

// The HUD and the buildings may ask the map before the main scene hands it its links (the map
// loads after the board and the puppies): it answers that nothing is there and changes nothing.
TEST(MapBeforeLoadTest, AskedBeforeTheLinksArriveTheMapAndTasksAnswerNothing) {
    engine::LogCapture log;
    MapManager map;
    EXPECT_EQ(map.GetMapBuildingManager(), nullptr);
    EXPECT_EQ(map.AreaBeingRestored(), nullptr);
    EXPECT_EQ(map.GetXpValueForMergeItem(3), 0);
    map.ShowBuilding(1);
    map.LoadMapAreaIntroduction(0);

    TasksManager tasks;
    tasks.CheckQuestUpdates();
    tasks.LoadTasksPanel();
}

}  // namespace

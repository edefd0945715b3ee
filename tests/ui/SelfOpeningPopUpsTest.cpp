// Pop-ups that open by themselves wait while their kind is held, then open in the order they
// asked; a held kind keeps no other waiting, and one whose owner has gone never opens.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/headless/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/popups/SelfOpeningPopUps.h"

namespace {

using namespace wagtide;
using Kind = SelfOpeningPopUp;

class SelfOpeningPopUpsTest : public ::testing::Test {
  protected:
    SelfOpeningPopUpsTest() {
        popUps =
            engine::SceneObject::Create("SelfOpeningPopUps")->AddComponent<SelfOpeningPopUps>();
        owner = engine::SceneObject::Create("Owner");
        popUps->hold = [this](Kind kind) { return held.count(kind) > 0; };
    }
    void Ask(Kind kind, std::string name) {
        popUps->Open(
            kind, [this, name] { opened.push_back(name); }, owner->Life());
    }

    engine::HeadlessHost host;
    SelfOpeningPopUps* popUps = nullptr;
    engine::SceneObject* owner = nullptr;
    std::set<Kind> held;
    std::vector<std::string> opened;
};

TEST_F(SelfOpeningPopUpsTest, OpensAtOnceWhenNothingHoldsIt) {
    Ask(Kind::Wheel, "wheel");
    EXPECT_EQ(opened, std::vector<std::string>{"wheel"});
    EXPECT_FALSE(popUps->Waiting());
}

TEST_F(SelfOpeningPopUpsTest, AHeldWheelWaitsWithoutKeepingTheIntroductionWaiting) {
    held = {Kind::Wheel, Kind::LevelUp};
    Ask(Kind::Wheel, "wheel");
    Ask(Kind::LevelUp, "level");
    Ask(Kind::AreaIntroduction, "introduction");
    EXPECT_EQ(opened, std::vector<std::string>{"introduction"});
    host.Step();
    EXPECT_EQ(opened.size(), 1u);
    held.clear();
    host.Step();
    EXPECT_EQ(opened, (std::vector<std::string>{"introduction", "wheel", "level"}));
    EXPECT_FALSE(popUps->Waiting());
}

TEST_F(SelfOpeningPopUpsTest, APopUpWhoseOwnerIsGoneDoesNotOpen) {
    held = {Kind::Wheel};
    Ask(Kind::Wheel, "wheel");
    owner->Destroy();
    host.Step();
    held.clear();
    host.Step();
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(popUps->Waiting());
}

}  // namespace

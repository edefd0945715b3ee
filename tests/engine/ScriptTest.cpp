#include <gtest/gtest.h>

#include "engine/script/Script.h"

namespace {

std::string PanelName(std::string_view key, long long value) {
    return key == "panel" ? "Panel_" + std::to_string(value) : std::string();
}

TEST(ScriptTest, ReadsEveryActionWithItsTargets) {
    auto parsed = engine::ParseScript(R"({"findSeconds": 2, "settleFrames": 0, "actions": [
        {"do": "tap", "panel": 12},
        {"do": "press", "button": "SellButton"},
        {"do": "tap", "x": 10, "y": 20},
        {"do": "drag", "from": {"panel": 1}, "to": {"object": "InventoryButton"}},
        {"do": "wait", "seconds": 3600},
        {"do": "frames", "count": 3},
        {"do": "pause"}, {"do": "resume"},
        {"do": "screenshot", "name": "merge"},
        {"do": "quit"}]})",
                                      &PanelName);
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& a = parsed.script->actions;
    ASSERT_EQ(a.size(), 10u);
    using Kind = engine::ScriptAction::Kind;
    EXPECT_EQ(a[0].kind, Kind::Tap);
    EXPECT_EQ(a[0].target, "Panel_12");
    EXPECT_EQ(a[1].target, "SellButton");
    ASSERT_TRUE(a[2].point);
    EXPECT_EQ(*a[2].point, (engine::Vec2{10, 20}));
    EXPECT_EQ(a[3].kind, Kind::Drag);
    EXPECT_EQ(a[3].target, "Panel_1");
    EXPECT_EQ(a[3].dropOn, "InventoryButton");
    EXPECT_DOUBLE_EQ(a[4].seconds, 3600);
    EXPECT_EQ(a[5].frames, 3);
    EXPECT_EQ(a[6].kind, Kind::Pause);
    EXPECT_EQ(a[7].kind, Kind::Resume);
    EXPECT_EQ(a[8].name, "merge");
    EXPECT_EQ(a[9].kind, Kind::Quit);
    EXPECT_DOUBLE_EQ(*parsed.script->findSeconds, 2);
    ASSERT_TRUE(parsed.script->settleFrames);
    EXPECT_EQ(*parsed.script->settleFrames, 0);
}

TEST(ScriptTest, ReadsAWheelTurnAtATarget) {
    auto parsed =
        engine::ParseScript(R"({"actions": [{"do": "wheel", "x": 300, "y": 400, "steps": -1.5}]})");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& wheel = parsed.script->actions.at(0);
    EXPECT_EQ(wheel.kind, engine::ScriptAction::Kind::Wheel);
    EXPECT_EQ(*wheel.point, (engine::Vec2{300, 400}));
    EXPECT_FLOAT_EQ(wheel.wheelSteps, -1.5f);
}

TEST(ScriptTest, BrokenScriptsSayWhichActionIsWrong) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"not json", "not JSON"},
        {R"({"steps": []})", "no \"actions\""},
        {R"({"actions": [{"do": "fly"}]})", "action 0 (\"fly\"): member \"do\": unknown action"},
        {R"({"actions": [{"do": "frames", "count": 1}, {"do": "tap"}]})",
         "action 1 (\"tap\"): no target"},
        {R"({"actions": [{"do": "wait", "seconds": -1}]})",
         "action 0 (\"wait\"): member \"seconds\" must be between 0 and"},
        {R"({"actions": [{"do": "drag", "from": {"panel": 1}}]})", "member \"to\" is missing"},
        {R"({"actions": [{"do": "screenshot", "name": "../escape"}]})", "plain file name"},
        {R"({"actions": [{"do": "wheel", "x": 1, "y": 2}]})", "wheel needs \"steps\""},
        {R"({"actions": [{"do": "tap", "panel": 3}]})", "no target"},  // no resolver given
        // Wrong types and numbers past their bounds: refused with the action and the member.
        {R"({"actions": [{"do": 5}]})", "action 0: member \"do\" must be a text"},
        {R"({"actions": [{"do": "tap", "object": 12}]})",
         "action 0 (\"tap\"): member \"object\" must be a text"},
        {R"({"actions": [{"do": "tap", "button": []}]})", "member \"button\" must be a text"},
        {R"({"actions": [{"do": "screenshot", "name": 3}]})",
         "action 0 (\"screenshot\"): member \"name\" must be a text"},
        {R"({"actions": [{"do": "tap", "x": "1", "y": 2}]})", "member \"x\" must be a number"},
        {R"({"actions": [{"do": "tap", "x": 1e300, "y": 2}]})", "member \"x\" must be between"},
        {R"({"actions": [{"do": "frames", "count": 1e12}]})", "member \"count\" must be between"},
        {R"({"actions": [{"do": "frames", "count": 2.5}]})", "member \"count\" must be a whole"},
        {R"({"actions": [{"do": "wait", "seconds": "soon"}]})",
         "member \"seconds\" must be a number"},
        {R"({"actions": [{"do": "drag", "from": 1, "to": {"x": 1, "y": 1}}]})",
         "member \"from\": a target must be an object"},
        {R"({"findSeconds": 1e300, "actions": []})", "member \"findSeconds\" must be between"},
        {R"({"findSeconds": "20", "actions": []})", "member \"findSeconds\" must be a number"},
        {R"({"settleFrames": -1, "actions": []})", "member \"settleFrames\" must be between"},
        {R"([{"do": "quit"}, 7])", "action 1: an action must be an object"},
    };
    for (const Case& c : cases) {
        auto parsed = engine::ParseScript(c.text);
        EXPECT_FALSE(parsed.script) << c.text;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos)
            << c.text << " -> " << parsed.error;
    }
}

std::string PanelResolver(std::string_view key, long long value) {
    return key == "panel" ? "Panel_" + std::to_string(value) : std::string();
}

TEST(ScriptTest, AGameTargetMustBeAWholeNumberOfModestSize) {
    for (const char* text : {R"([{"do": "tap", "panel": "3"}])", R"([{"do": "tap", "panel": 1.5}])",
                             R"([{"do": "tap", "panel": 18446744073709551615}])"}) {
        auto parsed = engine::ParseScript(text, &PanelResolver);
        EXPECT_FALSE(parsed.script) << text;
        EXPECT_NE(parsed.error.find("member \"panel\" must be a whole number"), std::string::npos)
            << text << " -> " << parsed.error;
    }
    auto parsed = engine::ParseScript(R"([{"do": "tap", "panel": 62}])", &PanelResolver);
    ASSERT_TRUE(parsed.script) << parsed.error;
    EXPECT_EQ(parsed.script->actions[0].target, "Panel_62");
}

}  // namespace

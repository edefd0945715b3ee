// The size an SVG declares, read from its text without drawing it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/sdl/SvgSize.h"

namespace {

using engine::SvgDeclaredSize;

TEST(SvgSizeTest, ReadsWidthAndHeightOrTheViewBoxOfTheRootElement) {
    struct Case {
        const char* what;
        std::string text;
        std::optional<engine::Vec2> size;
    };
    const Case cases[] = {
        {"width and height win over the viewBox",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="3250" viewBox="0 0 1600 13000"><rect/></svg>)",
         engine::Vec2{400, 3250}},
        {"px and fractions", R"(<svg width="96.5px" height='48px'>)", engine::Vec2{96.5f, 48}},
        {"absolute units at 96 per inch", R"(<svg width="1in" height="72pt">)",
         engine::Vec2{96, 96}},
        {"millimetres", R"(<svg width="25.4mm" height="2.54cm">)", engine::Vec2{96, 96}},
        {"signs and exponents", R"(<svg width="+1.5e2" height="2E1px">)", engine::Vec2{150, 20}},
        {"a number without digits is no number", R"(<svg width="." height="20" viewBox="0 0 8 9">)",
         engine::Vec2{8, 20}},
        {"only a viewBox, commas between", R"(<svg viewBox="0,0, 768 ,512">)",
         engine::Vec2{768, 512}},
        {"a relative width takes the viewBox's",
         R"(<svg width="100%" height="300" viewBox="0 0 200 100">)", engine::Vec2{200, 300}},
        {"declaration, comment and doctype before the root",
         "<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n"
         "<!DOCTYPE svg>\n<svg\n  width=\"40\"\n  height=\"20\">",
         engine::Vec2{40, 20}},
        {"a '>' inside a quoted value", R"(<svg data-note="a > b" width="10" height="12">)",
         engine::Vec2{10, 12}},
        {"attributes named like the size are not the size",
         R"(<svg stroke-width="3" data-height="9" width="30" height="40">)", engine::Vec2{30, 40}},
        {"no size at all", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)",
         std::nullopt},
        {"a width without a height or viewBox", R"(<svg width="30">)", std::nullopt},
        {"a zero size and an empty viewBox", R"(<svg width="0" height="0" viewBox="0 0 0 0">)",
         std::nullopt},
        {"a broken viewBox", R"(<svg viewBox="0 0 wide tall">)", std::nullopt},
        {"another root element", R"(<html><svg width="5" height="5"></svg></html>)", std::nullopt},
        {"an element named like svg", R"(<svgx width="5" height="5">)", std::nullopt},
        {"an unclosed root tag", R"(<svg width="5" height="5")", std::nullopt},
        {"an unclosed comment", R"(<!-- <svg width="5" height="5">)", std::nullopt},
        {"not an SVG", "PNG\x89 binary", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<engine::Vec2> size = SvgDeclaredSize(c.text);
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.what;
        if (!size) continue;
        EXPECT_NEAR(size->x, c.size->x, 0.01) << c.what;
        EXPECT_NEAR(size->y, c.size->y, 0.01) << c.what;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "game/board/MergeItemTerms.h"

namespace wagtide {
namespace {

TEST(MergeItemTitleTermTest, NumbersGetALeadingZeroUpToNine) {
    struct Case {
        int branch;
        int level;
        const char* term;
    };
    for (const Case& c :
         {Case{3, 0, "MERGEITEMS/b03_i00_title"}, Case{12, 10, "MERGEITEMS/b12_i10_title"},
          Case{5, 2, "MERGEITEMS/b05_i02_title"}, Case{9, 9, "MERGEITEMS/b09_i09_title"},
          Case{10, 100, "MERGEITEMS/b10_i100_title"}}) {
        EXPECT_EQ(MergeItemTitleTerm(c.branch, c.level), c.term);
    }
}

TEST(MergeItemTermsTest, ShippedLanguagesHaveTheSelectionPanelTexts) {
    engine::Localization localization;
    ASSERT_TRUE(localization.Load(std::string(WAGTIDE_SOURCE_DIR) + "/content/localization"));
    for (const std::string& code : localization.Languages()) {
        ASSERT_TRUE(localization.SetLanguage(code));
        for (const char* term :
             {"GENERAL/item_select_header", "GENERAL/item_select_body", kLevelTerm, kMaxLevelTerm,
              kSellUndoTitleTerm, kSellUndoBodyTerm, "GENERAL/undo"}) {
            EXPECT_TRUE(localization.HasTerm(term)) << code << " " << term;
            EXPECT_NE(localization.Translate(term), term) << code << " " << term;
        }
    }
}

}  // namespace
}  // namespace wagtide

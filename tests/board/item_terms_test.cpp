#include <gtest/gtest.h>

#include "game/board/MergeItemTerms.h"

namespace wagtide {
namespace {

// Padding is a minimum width of two digits: level 2 becomes 02, while level 100 stays 100 and is
// not cut.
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

}  // namespace
}  // namespace wagtide

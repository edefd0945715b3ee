/*
 * Builds localization keys by joining strings, with a helper that pads single digits.
 */
#include "game/board/MergeItemTerms.h"

namespace wagtide {
namespace {

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    // Only 0 to 9 are padded: 7 gives "07", while 12, 123 and -1 stay as they are.
    if (value >= 0 && value <= 9) text.insert(text.begin(), '0');
    return text;
}

}  // namespace

std::string MergeItemTitleTerm(int branchId, int branchItemId) {
    return "MERGEITEMS/b" + TwoDigits(branchId) + "_i" + TwoDigits(branchItemId) + "_title";
}

}  // namespace wagtide

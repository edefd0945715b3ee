#pragma once

#include <string>

namespace wagtide {

// Localization terms of the selection panel.
inline constexpr const char* kItemSelectHeaderKey = "item_select_header";
inline constexpr const char* kItemSelectBodyKey = "item_select_body";
inline constexpr const char* kGeneralTermPrefix = "GENERAL/";
inline constexpr const char* kLevelTerm = "GENERAL/level";
inline constexpr const char* kMaxLevelTerm = "GENERAL/max_level";
inline constexpr const char* kSellUndoTitleTerm = "GENERAL/sell_text_undo_title";
inline constexpr const char* kSellUndoBodyTerm = "GENERAL/sell_text_undo_body";

// The name term of an item: "MERGEITEMS/b" + branch + "_i" + level + "_title", both numbers
// with a leading zero when they are 9 or less (MERGEITEMS/b03_i00_title).
std::string MergeItemTitleTerm(int branchId, int branchItemId);

}  // namespace wagtide

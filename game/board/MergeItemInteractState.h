#pragma once

namespace wagtide {

// How an item object shows the pointer's interaction with it.
enum class MergeItemInteractState { Deselected = 0, Selected = 1, Dragged = 2, Dropped = 3 };

}  // namespace wagtide

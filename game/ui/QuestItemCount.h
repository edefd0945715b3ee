#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace wagtide {

// "owned / needed" of a wanted item, owned held between 0 and needed: "2 / 3".
std::string QuestItemCountText(int owned, int needed);

// A small pill in the lower left corner of an item slot of the given side, with its label; the
// pill is the label's parent and starts hidden.
engine::Label* MakeQuestItemCount(engine::SceneObject* slot, float side);

// Shows the count on the pill; the pill turns green once the board holds all that is needed.
void ShowQuestItemCount(engine::Label& label, int owned, int needed);

}  // namespace wagtide

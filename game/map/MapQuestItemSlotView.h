#pragma once

#include <string>

#include "game/catalogue/Enums.h"
#include "game/map/MapQuestItems.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

// One required-item slot of the map's panels: the item on a tile, a green tick when the board
// holds every copy asked for, a faded tile when it does not, "owned / needed" in its corner,
// and an info button that opens the item's branch.
struct MapQuestItemSlotView {
    engine::SceneObject* root = nullptr;
    engine::Image* tile = nullptr;
    engine::Image* picture = nullptr;
    engine::SceneObject* tick = nullptr;
    engine::Button* infoButton = nullptr;
    engine::Label* count = nullptr;
    MapQuestItemState state = MapQuestItemState::NotPossibleToHandIn;
    int index = 0;

    void EnableQuestItem(const std::string& itemPicture, MapQuestItemState itemState,
                         QuestType questType, int slotIndex);
    // "owned / needed" on the slot.
    void SetCount(int owned, int needed);
    void DisableQuestItem();
    void SetQuestItemActiveState(bool shown);
};

// A slot of the given side, centred in its parent.
MapQuestItemSlotView MakeMapQuestItemSlot(engine::SceneObject* parent, std::string name,
                                          float side);

}  // namespace wagtide

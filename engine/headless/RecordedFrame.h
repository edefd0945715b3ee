#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// An owned copy of a presented DrawList that stays valid after the scene changed, for tests to
// inspect. Its storage is reused from frame to frame.
struct RecordedFrame {
    struct Item {
        enum class Kind { Panel, Picture, Text, PushClip, PopClip } kind = Kind::Panel;
        Rect rect;
        Color color;          // panel colour, picture tint, or first run's colour for text
        std::string picture;  // pictures
        std::string text;     // texts: every run's text joined
        float fontSize = 0;
        float alpha = 1;
        float fillAmount = 1;
        float rotationDegrees = 0;
    };
    Color clearColor;
    std::vector<Item> items;
    std::size_t count = 0;  // items[0, count) are this frame's

    void Record(const DrawList& list);
    // Items of this frame.
    const Item* begin() const { return items.data(); }
    const Item* end() const { return items.data() + count; }
    std::size_t size() const { return count; }
    // First text item containing the fragment, or null.
    const Item* FindText(std::string_view fragment) const;
    const Item* FindPicture(std::string_view name) const;
};

}  // namespace engine

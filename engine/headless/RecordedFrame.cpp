/*
 * Flattens the variant commands of a draw list into plain items that own their strings. Record
 * overwrites the items in place and sets count, and the two finders search just those first count
 * items in draw order. A pointer they return refers to this reused storage, so use it before the
 * next Record.
 */
#include "engine/headless/RecordedFrame.h"

#include <type_traits>

namespace engine {

void RecordedFrame::Record(const DrawList& list) {
    clearColor = list.clearColor;
    // Grows but never shrinks, to keep the strings' storage: after 5 commands and then 3, items
    // still holds 5 and count is 3, which hides the last two.
    if (items.size() < list.commands.size()) items.resize(list.commands.size());
    count = list.commands.size();
    for (std::size_t i = 0; i < count; ++i) {
        Item& item = items[i];
        // An item may hold another kind from the frame before, and the branches below set just the
        // fields their command has, so the optional ones go back to their defaults first.
        item.picture.clear();
        item.text.clear();
        item.fontSize = 0;
        item.alpha = 1;
        item.fillAmount = 1;
        item.rotationDegrees = 0;
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, DrawPanel>) {
                    item.kind = Item::Kind::Panel;
                    item.rect = c.rect;
                    item.color = c.color;
                    item.rotationDegrees = c.rotationDegrees;
                } else if constexpr (std::is_same_v<T, DrawPicture>) {
                    item.kind = Item::Kind::Picture;
                    item.rect = c.rect;
                    item.color = c.tint;
                    item.picture.assign(c.picture.data(), c.picture.size());
                    item.fillAmount = c.fillAmount;
                    item.rotationDegrees = c.rotationDegrees;
                } else if constexpr (std::is_same_v<T, DrawText>) {
                    item.kind = Item::Kind::Text;
                    item.rect = c.rect;
                    // A text has one colour here, that of its first run; with no runs there is
                    // none to take, so the default is used.
                    item.color = c.runCount > 0 ? c.runs[0].color : Color{};
                    for (std::uint32_t r = 0; r < c.runCount; ++r) {
                        item.text.append(c.runs[r].text.data(), c.runs[r].text.size());
                    }
                    item.fontSize = c.fontSize;
                    item.alpha = c.alpha;
                    item.rotationDegrees = c.rotationDegrees;
                } else if constexpr (std::is_same_v<T, PushClip>) {
                    item.kind = Item::Kind::PushClip;
                    item.rect = c.rect;
                } else {
                    // A pop has no rectangle or colour, and those two fields are not reset, so
                    // they mean nothing for this kind.
                    item.kind = Item::Kind::PopClip;
                }
            },
            list.commands[i]);
    }
}

const RecordedFrame::Item* RecordedFrame::FindText(std::string_view fragment) const {
    for (const Item& item : *this) {
        // An empty fragment matches the first text item.
        if (item.kind == Item::Kind::Text && item.text.find(fragment) != std::string::npos)
            return &item;
    }
    return nullptr;
}

const RecordedFrame::Item* RecordedFrame::FindPicture(std::string_view name) const {
    for (const Item& item : *this) {
        if (item.kind == Item::Kind::Picture && item.picture == name) return &item;
    }
    return nullptr;
}

}  // namespace engine

#include "engine/sdl/AtlasPacker.h"

#include <algorithm>

namespace engine {

AtlasPacker::AtlasPacker(int width, int height, int step)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), step_(std::max(step, 1)) {
    NewNode(0, 0, width_, height_, -1);
}

int AtlasPacker::NewNode(int x, int y, int w, int h, int parent) {
    int index;
    if (!spare_.empty()) {
        index = spare_.back();
        spare_.pop_back();
    } else {
        index = static_cast<int>(nodes_.size());
        nodes_.emplace_back();
    }
    nodes_[static_cast<std::size_t>(index)] = Node{x, y, w, h, parent, -1, -1, State::Free};
    return index;
}

// Cuts a free node in two: with `vertical`, a first part firstW wide and as tall as the node and
// the rest to its right; otherwise a first part firstH tall and as wide as the node and the rest
// below it.
void AtlasPacker::Cut(int index, int firstW, int firstH, bool vertical) {
    const Node n = nodes_[static_cast<std::size_t>(index)];
    int first, second;
    if (vertical) {
        first = NewNode(n.x, n.y, firstW, n.h, index);
        second = NewNode(n.x + firstW, n.y, n.w - firstW, n.h, index);
    } else {
        first = NewNode(n.x, n.y, n.w, firstH, index);
        second = NewNode(n.x, n.y + firstH, n.w, n.h - firstH, index);
    }
    Node& cut = nodes_[static_cast<std::size_t>(index)];
    cut.first = first;
    cut.second = second;
    cut.state = State::Cut;
}

std::optional<PackedRect> AtlasPacker::Allocate(int width, int height) {
    if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
    const int w = std::min(width_, (width + step_ - 1) / step_ * step_);
    const int h = std::min(height_, (height + step_ - 1) / step_ * step_);
    // The free area whose shorter leftover side is smallest, then the smallest area.
    int best = -1;
    int bestShort = 0;
    std::int64_t bestArea = 0;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        if (n.state != State::Free || n.w < w || n.h < h) continue;
        const int shortSide = std::min(n.w - w, n.h - h);
        const std::int64_t area = static_cast<std::int64_t>(n.w) * n.h;
        if (best < 0 || shortSide < bestShort || (shortSide == bestShort && area < bestArea)) {
            best = static_cast<int>(i);
            bestShort = shortSide;
            bestArea = area;
        }
    }
    if (best < 0) return std::nullopt;
    int at = best;
    const Node n = nodes_[static_cast<std::size_t>(at)];
    const int leftW = n.w - w;
    const int leftH = n.h - h;
    // The larger remainder stays whole: cut it off first across the whole node.
    if (leftW > 0 || leftH > 0) {
        const bool vertical = leftW > leftH;
        Cut(at, w, h, vertical);
        at = nodes_[static_cast<std::size_t>(at)].first;
        const Node part = nodes_[static_cast<std::size_t>(at)];
        if (part.w > w || part.h > h) {
            Cut(at, w, h, !vertical);
            at = nodes_[static_cast<std::size_t>(at)].first;
        }
    }
    Node& used = nodes_[static_cast<std::size_t>(at)];
    used.state = State::Used;
    ++pieces_;
    usedArea_ += static_cast<std::int64_t>(w) * h;
    return PackedRect{used.x, used.y, width, height, at};
}

void AtlasPacker::Free(const PackedRect& rect) {
    if (rect.id < 0 || rect.id >= static_cast<int>(nodes_.size())) return;
    Node& n = nodes_[static_cast<std::size_t>(rect.id)];
    if (n.state != State::Used || n.x != rect.x || n.y != rect.y || n.w < rect.w || n.h < rect.h)
        return;
    n.state = State::Free;
    --pieces_;
    usedArea_ -= static_cast<std::int64_t>(n.w) * n.h;
    Join(n.parent);
}

void AtlasPacker::Join(int index) {
    while (index >= 0) {
        Node& cut = nodes_[static_cast<std::size_t>(index)];
        const Node& a = nodes_[static_cast<std::size_t>(cut.first)];
        const Node& b = nodes_[static_cast<std::size_t>(cut.second)];
        if (a.state != State::Free || b.state != State::Free) return;
        nodes_[static_cast<std::size_t>(cut.first)].state = State::Unused;
        nodes_[static_cast<std::size_t>(cut.second)].state = State::Unused;
        spare_.push_back(cut.first);
        spare_.push_back(cut.second);
        cut.first = cut.second = -1;
        cut.state = State::Free;
        index = cut.parent;
    }
}

int AtlasPacker::FreeAreas() const {
    return static_cast<int>(std::count_if(nodes_.begin(), nodes_.end(),
                                          [](const Node& n) { return n.state == State::Free; }));
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct PackedRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int id = -1;  // the packer's name for it, to give it back by
};

// Places rectangles on a page of fixed size by guillotine cuts, and takes them back. A rectangle
// goes into the free area it fits most tightly; the area is cut in two along the side that
// leaves the larger remainder whole, and the part it needs is cut again, so every area is a
// node of a tree of cuts. A rectangle given back frees its node, and a cut whose two parts are
// both free is undone, up the tree: a page that has been emptied is whole again.
// Rooms are rounded up to whole steps: a picture drawn anew at nearly the same size (a countdown,
// a counter) fits the room the last one gave back, so a page does not crumble into slivers.
class AtlasPacker {
  public:
    AtlasPacker(int width, int height, int step = 1);

    // Room for a w × h rectangle; nothing when the page has no room for it (or it is empty).
    std::optional<PackedRect> Allocate(int w, int h);
    // Gives a rectangle from Allocate back (one it does not know is ignored).
    void Free(const PackedRect& rect);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pieces_ == 0; }
    int Pieces() const { return pieces_; }
    // The area of the rooms handed out, rounded up to whole steps.
    std::int64_t UsedArea() const { return usedArea_; }
    // The free areas, for tests: after everything is given back, one.
    int FreeAreas() const;

  private:
    enum class State : std::uint8_t { Free, Used, Cut, Unused };
    struct Node {
        int x = 0, y = 0, w = 0, h = 0;
        int parent = -1;
        int first = -1;
        int second = -1;
        State state = State::Unused;
    };
    int NewNode(int x, int y, int w, int h, int parent);
    void Cut(int index, int firstW, int firstH, bool vertical);
    void Join(int index);

    int width_;
    int height_;
    int step_;
    int pieces_ = 0;
    std::int64_t usedArea_ = 0;
    std::vector<Node> nodes_;
    std::vector<int> spare_;  // unused node slots
};

}  // namespace engine

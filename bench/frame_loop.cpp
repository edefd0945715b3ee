// Frame loop speed on the headless backend: a 7 × 9 board of item tiles (panel, picture, energy
// badge), 40 text labels (a counter among them changes every frame), 63 looping scale tweens and
// one component update per tile. Reports the time of one whole frame (input, routines, tweens,
// updates, layout, draw walk) and the heap allocations a steady frame makes.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/headless/HeadlessHost.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"

#include "support/CountAllocations.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

// Turns the tile's badge a little every frame, as a recharge clock would.
class Spinner : public engine::Component {
  protected:
    void Update(float dt) override { Object().SetRotation(Object().Rotation() + 90.0f * dt); }
};

// Follows the pointer while dragged and lets the pointer through to the tile below, as the
// board's items do.
class Draggable : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::IDropHandler {
  public:
    void OnBeginDrag(engine::PointerEventData&) override {
        Object().GetComponent<engine::InputGroup>()->blocksRaycasts = false;
        start_ = Object().AnchoredPosition();
    }
    void OnDrag(engine::PointerEventData& e) override {
        Object().SetAnchoredPosition(Object().AnchoredPosition() + e.delta);
    }
    void OnEndDrag(engine::PointerEventData&) override {
        Object().GetComponent<engine::InputGroup>()->blocksRaycasts = true;
        Object().SetAnchoredPosition(start_);
    }
    void OnDrop(engine::PointerEventData&) override { ++drops; }
    static inline long long drops = 0;

  private:
    Vec2 start_;
};

// A label whose digits change every frame, as a countdown does.
class Counter : public engine::Component {
  public:
    engine::Label* label = nullptr;

  protected:
    void Update(float) override {
        ++value_;
        char text[32];
        std::snprintf(text, sizeof text, "<b>%d</b> left", value_ % 1000);
        label->SetText(text);
    }

  private:
    int value_ = 0;
};

void BuildBoard(bool withTweens) {
    SceneObject* canvas = SceneObject::Create("canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();

    SceneObject* board = canvas->CreateChild("board");
    board->SetSizeDelta({1015, 1305});
    auto* grid = board->AddComponent<engine::GridLayout>();
    grid->cellSize = {140, 140};
    grid->spacing = {5, 5};
    grid->columns = 7;
    for (int i = 0; i < 63; ++i) {
        SceneObject* tile = board->CreateChild("tile");
        auto* panel = tile->AddComponent<engine::Image>();
        panel->SetColor(engine::Color::Hex(i % 2 ? 0xF6C177 : 0xEBBCBA));
        panel->panel.radius = 18;
        panel->panel.shadowBlur = 6;
        tile->AddComponent<engine::InputGroup>();
        tile->AddComponent<Draggable>();
        SceneObject* item = tile->CreateChild("item");
        item->StretchToParent(10, 10, 10, 10);
        item->AddComponent<engine::Image>()->SetPicture("item_" + std::to_string(i));
        SceneObject* badge = tile->CreateChild("badge");
        badge->SetAnchor({1, 0});
        badge->SetSizeDelta({40, 40});
        badge->AddComponent<engine::Image>()->SetPicture("energy");
        badge->AddComponent<Spinner>();
        if (withTweens) {
            engine::Tweens()
                .To([item] { return item->Scale(); }, [item](Vec2 s) { item->SetScale(s); },
                    Vec2{1.2f, 1.2f}, 0.5f + 0.01f * static_cast<float>(i))
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::InOutQuad)
                .SetTarget(item->Life());
        }
    }

    SceneObject* column = canvas->CreateChild("labels");
    column->SetAnchors({0, 0}, {1, 0});
    column->SetPivot({0.5f, 0});
    column->SetSizeDelta({0, 600});
    auto* layout = column->AddComponent<engine::VerticalLayout>();
    layout->controlChildWidth = true;
    for (int i = 0; i < 40; ++i) {
        SceneObject* row = column->CreateChild("label");
        row->SetSizeDelta({0, 15});
        auto* label = row->AddComponent<engine::Label>();
        label->SetFontSize(12);
        label->raycastTarget = false;
        label->SetText("Quest " + std::to_string(i) + ": <color=#3C8D2F>hand in</color> 3 items");
        if (i == 0) row->AddComponent<Counter>()->label = label;
    }
}

void RunFrames(benchmark::State& state, bool record, bool withTweens) {
    engine::HeadlessHost host;
    host.Backend().SetRecordFrames(record);
    BuildBoard(withTweens);
    for (int i = 0; i < 120; ++i) host.Step();  // warm up: storage reaches its steady size
    long long frames = 0;
    const long long allocationsBefore = benchsupport::allocations.load();
    for (auto _ : state) {
        host.Step();
        ++frames;
    }
    const long long allocations = benchsupport::allocations.load() - allocationsBefore;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames ? static_cast<double>(allocations) / frames : 0.0);
    state.counters["draw_commands"] =
        benchmark::Counter(static_cast<double>(host.GetEngine().LastDrawList().commands.size()));
    state.counters["tweens"] =
        benchmark::Counter(static_cast<double>(engine::Tweens().ActiveCount()));
}

// Frames with a drag across the board in progress: press on one tile, eight moves, release and
// drop on another; the time is per frame.
void BM_FrameLoopDraggingAnItem(benchmark::State& state) {
    engine::HeadlessHost host;
    host.Backend().SetRecordFrames(false);
    BuildBoard(true);
    for (int i = 0; i < 120; ++i) host.Step();
    // Board top left on screen: the 1015 × 1305 board is centred on the 1080 × 1920 canvas.
    const Vec2 boardTopLeft{(1080 - 1015) / 2.0f, (1920 - 1305) / 2.0f};
    const auto cellCenter = [&](int column, int row) {
        return boardTopLeft + Vec2{column * 145.0f + 70.0f, row * 145.0f + 70.0f};
    };
    long long frames = 0;
    const long long allocationsBefore = benchsupport::allocations.load();
    const long long dropsBefore = Draggable::drops;
    for (auto _ : state) {
        const Vec2 from = cellCenter(1, 1), to = cellCenter(5, 7);
        host.Press(from);
        for (int k = 1; k <= 8; ++k) host.MoveTo(from + (to - from) * (static_cast<float>(k) / 8));
        host.Release(to);
        frames += 10;
    }
    const long long allocations = benchsupport::allocations.load() - allocationsBefore;
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames));
    state.counters["frame_us"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames ? static_cast<double>(allocations) / frames : 0.0);
    state.counters["drops"] =
        benchmark::Counter(static_cast<double>(Draggable::drops - dropsBefore));
}

void BM_FrameLoop(benchmark::State& state) {
    RunFrames(state, false, true);
}
void BM_FrameLoopRecordingFrames(benchmark::State& state) {
    RunFrames(state, true, true);
}
void BM_FrameLoopWithoutTweens(benchmark::State& state) {
    RunFrames(state, false, false);
}

BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLoopRecordingFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLoopWithoutTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLoopDraggingAnItem)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

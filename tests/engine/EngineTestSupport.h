/*
 * Gives the engine tests a headless portrait canvas to put boxes on and a component that turns
 * pointer events into text. A test adds boxes and recorders, steps the host and drives its
 * pointer. The recorders append to one log they share by reference, so the order of events across
 * objects can be compared, and repeated drags can be squeezed out first.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/HeadlessHost.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"

namespace enginetest {

using engine::Rect;
using engine::SceneObject;
using engine::Vec2;

// A screen canvas with the portrait reference scaler on a headless host.
class UiFixture : public ::testing::Test {
  protected:
    // The canvas gets one frame here, before the test body; boxes added later need a further step
    // of their own, which the fixtures built on this one do.
    explicit UiFixture(Vec2 screen = {1080, 1920}) : host(screen) {
        canvas = SceneObject::Create("Canvas");
        canvasComponent = canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        host.Step();
    }

    // A box with an image whose rectangle is `r` in canvas units from the canvas's top left.
    SceneObject* Box(const std::string& name, Rect r, SceneObject* parent = nullptr) {
        SceneObject* o = (parent ? parent : canvas)->CreateChild(name);
        o->SetAnchor({0, 0});
        o->SetSizeDelta({r.w, r.h});
        // The position is that of the box's centre, measured from the parent's top left: {100,
        // 100, 200, 200} is placed at (200, 200).
        o->SetAnchoredPosition({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        o->AddComponent<engine::Image>();
        return o;
    }

    engine::HeadlessHost host;
    // These are plain pointers that do not own; a test that destroys the canvas must not use them
    // afterwards.
    SceneObject* canvas = nullptr;
    engine::Canvas* canvasComponent = nullptr;
};

// Writes "name:event" for every pointer event it receives.
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IDropHandler {
  public:
    // The log must outlive the events sent to this recorder, as only a reference is kept.
    PointerRecorder(std::vector<std::string>& log, std::string name)
        : log_(log), name_(std::move(name)) {}

    void OnPointerDown(engine::PointerEventData&) override { Write("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Write("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Write("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Write("beginDrag"); }
    void OnDrag(engine::PointerEventData& e) override {
        Write("drag");
        // Deltas are summed so a test can check that no movement was lost or counted twice: eight
        // moves of 50 give 400.
        dragTotal = dragTotal + e.delta;
    }
    void OnEndDrag(engine::PointerEventData&) override { Write("endDrag"); }
    void OnDrop(engine::PointerEventData& e) override {
        Write("drop");
        droppedObject = e.pointerDrag;
    }

    Vec2 dragTotal;
    engine::ObjectRef droppedObject;

  private:
    void Write(const char* what) { log_.push_back(name_ + ":" + what); }
    std::vector<std::string>& log_;
    std::string name_;
};

// Keeps only the first of each run of equal entries ("item:drag" × 8 becomes one).
inline std::vector<std::string> Squeeze(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const auto& s : log) {
        // Only the last kept entry is compared, so drag, drag, up, drag becomes drag, up, drag and
        // the order stays visible.
        if (out.empty() || out.back() != s) out.push_back(s);
    }
    return out;
}

}  // namespace enginetest

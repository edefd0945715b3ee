/*
 * Hands queued input over once, in order, and counts presents even while frame copying is off.
 */
#include "engine/headless/HeadlessBackend.h"

namespace engine {

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
    for (auto& e : queued_) out.push_back(std::move(e));
    queued_.clear();
}

void HeadlessBackend::Present(const DrawList& frame) {
    ++presents_;
    if (recordFrames_) lastFrame_.Record(frame);
}

}  // namespace engine

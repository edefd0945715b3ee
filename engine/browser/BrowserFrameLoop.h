#pragma once

#include "engine/core/Math.h"

namespace engine {

// The page's size in CSS pixels: the SDL window of a page fills it (the drawable is larger by the
// device pixel ratio).
Vec2 BrowserViewSize();

// Runs frame once per browser frame (requestAnimationFrame) with the real seconds since the last,
// until it returns false. The page going hidden (visibilitychange) or away (pagehide) pauses the
// app at once, in a frame run right then, since hidden pages get no animation frames; coming back
// resumes it. Frame times and scene changes are kept for the page in "wagtideStats".
void RunBrowserFrames(bool (*frame)(double seconds));

// Tells the page that a scripted run ended ("wagtideScript" = {done, ok}).
void ReportScriptEnd(bool ok);

}  // namespace engine

/*
 * Builds a bar whose fill width follows a stored fraction. MakeProgressBar makes the track, the
 * fill with its gloss and the label, then calls SetProgress, which measures the track and resizes
 * the fill. The gloss is anchored across the fill, so it needs no update of its own.
 */
#include "game/ui/UiProgressBar.h"

#include <algorithm>

#include "game/ui/Palette.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {

namespace {

// Gap between the track's edge and the fill on each side.
constexpr float kInset = 6.0f;

}  // namespace

void ProgressBarView::SetProgress(float fraction) {
    // Stored before the null check, so Progress() answers even for a view with no parts.
    progress = std::clamp(fraction, 0.0f, 1.0f);
    if (!track || !fill) return;
    const engine::Vec2 size = track->Object().Size();
    const float inner = size.x - 2 * kInset;
    const float height = size.y - 2 * kInset;
    engine::SceneObject& bar = fill->Object();
    // Hidden at zero, since the minimum width would still leave a circle. On a 300 by 40 track,
    // 0.5 gives a width of 144, and 0.05 gives 28 instead of 14.4.
    bar.SetActive(progress > 0.0f);
    // The fill never gets narrower than it is tall, so its ends stay round.
    bar.SetSizeDelta({std::max(height, inner * progress), height});
}

void ProgressBarView::SetText(std::string_view text) {
    if (label) label->SetText(text);
}

ProgressBarView MakeProgressBar(engine::SceneObject* parent, std::string name, engine::Vec2 size,
                                engine::Color fillColour, float progress) {
    ProgressBarView view;
    engine::SceneObject* root = MakeChild(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, size);
    view.root = root;
    PanelLook trackLook = PanelLook::Pill(Palette::kTrack);
    trackLook.outlineWidth = 3;
    trackLook.outlineColor = Palette::kCard;
    trackLook.shadowBlur = 12;
    trackLook.shadowOffset = {0, 4};
    view.track = MakeFillPanel(root, "Track", trackLook);
    view.track->raycastTarget = false;
    const float height = size.y - 2 * kInset;
    view.fill = MakePanel(root, "Fill", {0.0f, 0.5f}, {kInset, 0}, {height, height},
                          PanelLook::Pill(fillColour));
    view.fill->raycastTarget = false;
    auto* gloss = MakePanel(&view.fill->Object(), "Gloss", {0.5f, 0.0f}, {0, height * 0.12f},
                            {0, height * 0.3f}, PanelLook::Pill(engine::Color{1, 1, 1, 0.35f}));
    // Stretches across the fill; the negative delta then takes off 0.6 heights, so a fill 144 wide
    // and 28 high has a gloss of 127.2.
    gloss->Object().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    gloss->Object().SetSizeDelta({-height * 0.6f, height * 0.3f});
    gloss->raycastTarget = false;
    TextStyle style = TextStyle::Number().Sized(size.y * 0.5f).With(Palette::kInkOnColour);
    style.outlineWidth = 3;
    style.outlineColor = Palette::kInk.WithAlpha(0.55f);
    view.label = MakeLabel(root, "Label", "", style);
    // Runs last because it needs track and fill; it replaces the fill's starting square size.
    view.SetProgress(progress);
    return view;
}

}  // namespace wagtide

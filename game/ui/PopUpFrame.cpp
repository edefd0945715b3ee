/*
 * Animates pop-ups open and closed and assembles the standard one. MakePopUp builds the parts,
 * hands the backdrop and the window to a PopUpFrame on the root, and leaves the root inactive
 * until Show. Show and Hide share two tween handles and the shown_ flag, and each kills the
 * running tweens before starting its own. IsShowing answers from that flag, so it follows the
 * request to open or close and not the animation.
 */
#include "game/ui/PopUpFrame.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/Palette.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {

// Does nothing until both backdrop and window are set. Calling it on an open pop-up replays the
// opening from the start.
void PopUpFrame::Show() {
    engine::SceneObject* win = window.Get();
    engine::Image* dim = backdrop.Get();
    if (!win || !dim) return;
    shown_ = true;
    Object().SetActive(true);
    // A close may still be running; left alive, its completion would deactivate the pop-up that
    // has just reopened.
    pop_.Kill();
    fade_.Kill();
    win->SetScale(0.6f);
    pop_ = engine::Tweens()
               .To([win] { return win->Scale(); }, [win](engine::Vec2 s) { win->SetScale(s); },
                   engine::Vec2{1, 1}, 0.32f)
               .SetEase(engine::Ease::OutBack)
               .SetTarget(win->Life());
    dim->SetAlpha(0.0f);
    fade_ = engine::Tweens()
                .To([dim] { return dim->Alpha(); }, [dim](float a) { dim->SetAlpha(a); },
                    backdropAlpha, 0.2f)
                .SetTarget(dim->Life());
}

// Does nothing unless the pop-up is shown, so a second tap on the close button can't restart the
// shrink.
void PopUpFrame::Hide() {
    engine::SceneObject* win = window.Get();
    engine::Image* dim = backdrop.Get();
    if (!shown_ || !win || !dim) return;
    // Cleared before the animation, so IsShowing reports false during the 0.16 seconds in which
    // the root is still active.
    shown_ = false;
    pop_.Kill();
    fade_.Kill();
    engine::SceneObject* root = &Object();
    pop_ = engine::Tweens()
               .To([win] { return win->Scale(); }, [win](engine::Vec2 s) { win->SetScale(s); },
                   engine::Vec2{0.7f, 0.7f}, 0.16f)
               .SetEase(engine::Ease::InBack)
               .SetTarget(win->Life())
               .OnComplete([root, life = root->Life()] {
                   // Only the finished shrink deactivates the root; doing it at once would cut the
                   // animation off.
                   if (life.Alive()) root->SetActive(false);
               });
    fade_ =
        engine::Tweens()
            .To([dim] { return dim->Alpha(); }, [dim](float a) { dim->SetAlpha(a); }, 0.0f, 0.16f)
            .SetTarget(dim->Life());
}

// Also covers a pop-up switched off without Hide: the flag must not stay true, and the window must
// not keep a half-finished scale.
void PopUpFrame::OnDisable() {
    pop_.Kill();
    fade_.Kill();
    shown_ = false;
    if (engine::SceneObject* win = window.Get()) win->SetScale(1.0f);
}

bool IsShowing(const engine::SceneObject* object) {
    if (object == nullptr) return false;
    // The frame is asked first because a closing pop-up is still active in the hierarchy.
    if (const auto* frame = object->GetComponent<PopUpFrame>()) return frame->Shown();
    return object->ActiveInHierarchy();
}

PopUpView MakePopUp(engine::SceneObject* parent, std::string name, std::string_view title,
                    engine::Vec2 windowSize) {
    PopUpView view;
    view.root = MakeFill(parent, std::move(name));
    auto* dim = view.root->AddComponent<engine::Image>();
    dim->SetColor(Palette::kDim);  // catches every tap behind the window

    PanelLook windowLook = PanelLook::Card();
    windowLook.radius = 60;
    windowLook.shadowBlur = 40;
    windowLook.shadowOffset = {0, 18};
    windowLook.shadowColor = engine::Color::Hex(0x3B2A46, 0.35f);
    view.window = MakePanel(view.root, "Window", {0.5f, 0.5f}, {0, 40}, windowSize, windowLook);
    engine::SceneObject* win = &view.window->Object();

    PanelLook inner = PanelLook::Inset();
    inner.radius = 44;
    MakeFillPanel(win, "Inner", inner, 24)->raycastTarget = false;

    PanelLook ribbonLook = PanelLook::Pill(Palette::kAccent);
    ribbonLook.shadowBlur = 14;
    ribbonLook.shadowOffset = {0, 8};
    ribbonLook.outlineWidth = 6;
    ribbonLook.outlineColor = Palette::kCard;
    view.ribbon =
        MakePanel(win, "Ribbon", {0.5f, 0.0f}, {0, -62}, {windowSize.x * 0.72f, 124}, ribbonLook);
    // The outline takes the ribbon's darker lip colour, which sets the white letters off from the
    // pink.
    TextStyle titleStyle = TextStyle::Title().Sized(58).With(Palette::kInkOnColour);
    titleStyle.outlineWidth = 4;
    titleStyle.outlineColor = Palette::kAccentLip;
    view.title = MakeLabel(&view.ribbon->Object(), "Title", title, titleStyle, 24, 0);

    view.close = MakeButton(win, "Close", "✕", {112, 112}, ButtonKind::Danger);
    Place(*view.close.root, {1.0f, 0.0f}, {26, -34}, {112, 112});
    // Half of the 112-unit side, which turns the square button into a circle.
    view.close.lip->panel.radius = 56;
    view.close.face->panel.radius = 56;
    if (view.close.label) view.close.label->SetFontSize(60);

    view.content = MakeFill(win, "Content", 48, 96, 48, 48);

    view.frame = view.root->AddComponent<PopUpFrame>();
    view.frame->backdrop = dim;
    view.frame->window = win;
    PopUpFrame* frame = view.frame;
    // The listener holds the frame's life as well as its pointer, so a click after the frame is
    // gone does nothing.
    view.close.button->onClick.AddPersistentListener([frame, life = frame->Life()] {
        if (life.Alive()) frame->Hide();
    });
    view.root->SetActive(false);
    return view;
}

}  // namespace wagtide

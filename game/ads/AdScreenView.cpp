/*
 * Builds the advertisement screen once, then drives it from a single clock. Advance() adds time
 * and Refresh() derives the countdown text and the visible button from it. A tap on skip or close
 * goes to Finish(), which reports one outcome to the owner. The screen stays up after that until
 * the view is destroyed.
 */
#include "game/ads/AdScreenView.h"

#include <cmath>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/Palette.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

// Above every screen and pop-up of the game.
constexpr int kAdCanvasOrder = 100;
constexpr engine::Color kAdBackdrop = engine::Color::Hex(0x1E1430, 0.92f);
constexpr engine::Color kPosterSky = engine::Color::Hex(0xFFE3EE);

}  // namespace

// Builds the whole object tree and keeps pointers only to the parts that change later: the
// countdown label and the two buttons.
AdScreenView::AdScreenView(float adSeconds, float skipAfterSeconds, Callbacks callbacks)
    : adSeconds_(adSeconds), skipAfterSeconds_(skipAfterSeconds), callbacks_(std::move(callbacks)) {
    auto& loc = engine::Localizer();
    engine::SceneObject* root = MakeScreenCanvas("AdScreen", kAdCanvasOrder);
    // Scene loads leave this root alone, so the destructor has to remove it.
    engine::Scenes().DontDestroyOnLoad(root);
    root_ = root;
    engine::Image* backdrop = MakeFillPanel(root, "AdBackdrop", PanelLook::Flat(kAdBackdrop, 0));
    backdrop->raycastTarget = true;  // the game underneath takes no taps while the ad runs
    engine::SceneObject* area = MakeReferenceArea(root, "AdArea");

    engine::Image* card =
        MakePanel(area, "AdCard", {0.5f, 0.5f}, {0, -40}, {960, 1480}, PanelLook::Card());
    engine::SceneObject* cardObject = &card->Object();
    engine::Image* sky = MakePanel(cardObject, "AdPosterSky", {0.5f, 0}, {0, 30}, {900, 900},
                                   PanelLook::Flat(kPosterSky, 30));
    MakePicture(&sky->Object(), "AdPoster", "ad_poster", {0.5f, 0.5f}, {0, 0}, {880, 880});
    engine::SceneObject* tagArea = MakeChild(cardObject, "AdTagArea", {0, 0}, {50, 50}, {120, 64});
    MakeFillPanel(tagArea, "AdTag", PanelLook::Pill(Palette::kInk));
    MakeLabel(tagArea, "AdTagText", loc.Translate("ADS/tag"),
              TextStyle::Caption().With(Palette::kInkOnColour));

    // Offsets within the card follow from the sizes: the poster covers 30 to 930, the title starts
    // at 960 and ends at 1070, and the tagline starts at 1075.
    engine::SceneObject* title =
        MakeChild(cardObject, "AdTitleArea", {0.5f, 0}, {0, 960}, {900, 110});
    MakeLabel(title, "AdTitle", loc.Translate("ADS/poster_title"), TextStyle::Title().Sized(84));
    engine::SceneObject* tagline =
        MakeChild(cardObject, "AdTaglineArea", {0.5f, 0}, {0, 1075}, {860, 130});
    MakeLabel(tagline, "AdTagline", loc.Translate("ADS/poster_tagline"), TextStyle::Body());
    // The poster's own button belongs to the made-up game: it only presses.
    ButtonView install =
        MakeButton(cardObject, "AdInstallButton", loc.Translate("ADS/poster_button"), {520, 140},
                   ButtonKind::Accent);
    Place(*install.root, {0.5f, 1}, {0, -50}, {520, 140});

    engine::SceneObject* countdownArea =
        MakeChild(area, "AdCountdownArea", {1, 0}, {-40, 40}, {440, 90});
    MakeFillPanel(countdownArea, "AdCountdownPill",
                  PanelLook::Pill(engine::Color::Hex(0x000000, 0.45f)));
    // Empty here; the Refresh() at the end of the constructor writes the first text.
    countdown_ = MakeLabel(countdownArea, "AdCountdown", "",
                           TextStyle::Heading().With(Palette::kInkOnColour));

    ButtonView skip = MakeButton(area, "AdSkipButton", loc.Translate("ADS/skip"), {360, 120},
                                 ButtonKind::Secondary);
    Place(*skip.root, {0.5f, 1}, {0, -40}, {360, 120});
    // The listener captures this view, so the button must not outlive it; the destructor destroys
    // the tree that holds it.
    skip.button->onClick.AddPersistentListener([this] { Finish(false); });
    skip_ = skip.root;

    ButtonView close = MakeButton(area, "AdCloseButton", loc.Translate("ADS/claim"), {520, 130},
                                  ButtonKind::Primary);
    // Shares its place with the skip button. Refresh() never has both active, so they do not
    // overlap on screen.
    Place(*close.root, {0.5f, 1}, {0, -40}, {520, 130});
    close.button->onClick.AddPersistentListener([this] { Finish(true); });
    close_ = close.root;
    // Must come last: it uses the label and both buttons, and sets their state before the first
    // Advance().
    Refresh();
}

// The reference is used rather than a plain pointer because the engine may have destroyed the root
// already.
AdScreenView::~AdScreenView() {
    engine::SceneObject::Destroy(root_.Get());
}

void AdScreenView::Advance(float seconds) {
    // Once an outcome is reported the clock stands still, so the screen no longer changes.
    if (finished_) return;
    elapsed_ += seconds;
    Refresh();
}

void AdScreenView::Refresh() {
    const bool over = elapsed_ >= adSeconds_;
    // Rounded up so that the text never shows 0 while time remains: 15 seconds with 4.2 elapsed
    // leaves 10.8 and shows 11.
    const int left = static_cast<int>(std::ceil(adSeconds_ - elapsed_));
    countdown_->SetText(
        over ? engine::Localizer().Translate("ADS/reward_ready")
             : engine::Localizer().Translate("ADS/reward_in", {std::to_string(left)}));
    // With a 15 second advertisement and a skip delay of 5, skip shows from 5 up to just before
    // 15. A delay as long as the advertisement means it never shows.
    skip_->SetActive(!over && elapsed_ >= skipAfterSeconds_);
    close_->SetActive(over);
}

void AdScreenView::Finish(bool watched) {
    if (finished_) return;
    // Set before the callback, so a second tap, or a call back into this view, cannot report
    // another outcome.
    finished_ = true;
    if (watched) {
        if (callbacks_.watched) callbacks_.watched();
    } else if (callbacks_.skipped) {
        callbacks_.skipped();
    }
}

}  // namespace wagtide

#include "game/tutorial/TutorialScreenBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialNames.h"
#include "game/ui/IdleMotion.h"
#include "game/ui/Palette.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using engine::Vec2;

// Above the flying images: the hand shows over every pop-up.
constexpr int kCursorCanvasOrder = 40;
// The hand picture is 240 × 300 with the tip of its finger at (78, 14).
constexpr Vec2 kHandSize{150, 188};
constexpr Vec2 kFingerTip{78.0f / 240.0f, 14.0f / 300.0f};
constexpr float kInstructionTextSize = 36;
constexpr engine::Color kVeil = engine::Color::Hex(0x5A4867, 0.35f);

SceneObject* BuildCursor(SceneObject* canvas) {
    SceneObject* cursor = MakeChild(canvas, TutorialNames::kCursor, {0, 0}, {0, 0}, kHandSize);
    cursor->SetPivot(kFingerTip);
    auto* hand = cursor->AddComponent<engine::Image>();
    hand->SetPicture("tutorial_hand");
    hand->raycastTarget = false;
    cursor->SetActive(false);
    return cursor;
}

void BuildInstruction(const TutorialScreenParts& parts, TutorialManager& tutorial) {
    PanelLook look = PanelLook::Card();
    look.outlineWidth = 6;
    look.outlineColor = Palette::kAccent;
    engine::Image* card = MakePanel(parts.bottomBand, TutorialNames::kInstructionPanel, {0, 0},
                                    parts.instructionAt, parts.instructionSize, look);
    SceneObject* panel = &card->Object();
    const float side = parts.instructionSize.y - 48;
    engine::Image* badge =
        MakePanel(panel, "PawBadge", {0, 0.5f}, {24, 0}, {side, side}, PanelLook::Inset());
    badge->raycastTarget = false;
    MakePicture(&badge->Object(), "Paw", "paw", {0.5f, 0.5f}, {0, 0}, {side * 0.7f, side * 0.7f});
    TextStyle style = TextStyle::Body().Sized(kInstructionTextSize);
    style.align = engine::HorizontalAlign::Left;
    style.wrap = true;
    engine::Label* text = MakeLabel(panel, TutorialNames::kInstructionText, "", style);
    text->Object().StretchToParent(side + 56, 18, 28, 18);
    tutorial.tutorialMergeScreenTextPanel = panel;
    tutorial.tutorialMergeScreenText = text;
}

SceneObject* BuildClouds(SceneObject* band) {
    SceneObject* clouds = MakeFill(band, TutorialNames::kClouds);
    struct Cloud {
        Vec2 at;
        float width;
        float seconds;
    };
    // Over the coins' and gems' places, which stay empty during the first steps.
    const Cloud placed[] = {{{560, 8}, 240, 2.6f}, {{760, 44}, 170, 3.1f}, {{880, 4}, 190, 2.2f}};
    for (const Cloud& c : placed) {
        engine::Image* cloud = MakePicture(clouds, "Cloud", "tutorial_cloud", {0, 0}, c.at,
                                           {c.width, c.width * 220.0f / 420.0f});
        auto* drift = cloud->Object().AddComponent<IdleMotion>();
        drift->kind = IdleMotion::Kind::Pulse;
        drift->amount = 0.04f;
        drift->seconds = c.seconds;
    }
    return clouds;
}

SceneObject* BuildVeil(SceneObject* band) {
    SceneObject* veil = MakeFill(band, TutorialNames::kBlockScreen);
    auto* image = veil->AddComponent<engine::Image>();
    image->SetColor(kVeil);
    image->raycastTarget = true;
    veil->SetActive(false);
    return veil;
}

}  // namespace

TutorialManager* BuildTutorialScreen(const TutorialScreenParts& parts) {
    auto* tutorial = SceneObject::Create(TutorialNames::kManager)->AddComponent<TutorialManager>();
    SceneObject* canvas = MakeScreenCanvas(TutorialNames::kCanvas, kCursorCanvasOrder);
    tutorial->cursor = BuildCursor(canvas);
    tutorial->tutorialCenter =
        MakeChild(canvas, TutorialNames::kCenter, {0.5f, 0.5f}, {0, 0}, {10, 10});
    BuildInstruction(parts, *tutorial);
    tutorial->tutorialClouds = BuildClouds(parts.topBand);
    tutorial->tutorialBlockScreenBesidesBottomNavigation = BuildVeil(parts.bottomBand);
    tutorial->tutorialMergeScreenTextPanel->SetActive(false);
    tutorial->tutorialClouds->SetActive(false);
    return tutorial;
}

}  // namespace wagtide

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

// Above the flying images: the hand shows over every pop-up, and the instruction card just below
// it, so the card reads on the puppy screen, the map and the pop-ups as on the board.
constexpr int kCursorCanvasOrder = 40;
constexpr int kCardCanvasOrder = 35;
// Just above the main screen, below the drag layer and the map.
constexpr int kVeilCanvasOrder = 1;
// The hand picture is 240 × 300 with the tip of its finger at (78, 14).
constexpr Vec2 kHandSize{150, 188};
// As fractions of the picture, about 0.325 and 0.047, so the tip stays right at any hand size.
constexpr Vec2 kFingerTip{78.0f / 240.0f, 14.0f / 300.0f};
constexpr float kInstructionTextSize = 36;
constexpr engine::Color kVeil = engine::Color::Hex(0x5A4867, 0.35f);

// A screen as wide as the reference and as tall as the canvas, as the main screen's.
SceneObject* ReferenceWideScreen(SceneObject* canvas, float width) {
    SceneObject* screen = canvas->CreateChild("Screen");
    screen->SetAnchors({0.5f, 0}, {0.5f, 1});
    screen->SetSizeDelta({width, 0});
    return screen;
}

SceneObject* BuildCursor(SceneObject* canvas) {
    SceneObject* cursor = MakeChild(canvas, TutorialNames::kCursor, {0, 0}, {0, 0}, kHandSize);
    // Moves and scaling work from the pivot, so the finger tip lands on the target and stays there
    // while a tap swells the hand to kTapScale.
    cursor->SetPivot(kFingerTip);
    auto* hand = cursor->AddComponent<engine::Image>();
    hand->SetPicture("tutorial_hand");
    // The hand lies over the control it points at, and as a raycast target it would take the
    // player's tap itself.
    hand->raycastTarget = false;
    cursor->SetActive(false);
    return cursor;
}

// Over the selection panel on the board. Over the map, under the counters at the top and lower
// than on the board: clear of the map's dock at the bottom and of the ribbon of the node's panel
// that the map's steps open.
class TutorialCardPlacement : public engine::Component {
  public:
    struct Look {
        Vec2 anchor;
        Vec2 offset;
        Vec2 size;
        // Above and below the text.
        float textInset = 18;
    };
    const TutorialManager* tutorial = nullptr;
    SceneObject* badge = nullptr;
    SceneObject* text = nullptr;
    Look onBoard;
    Look overMap;

    // The paw badge's side on a card of this height.
    static float BadgeSide(float cardHeight) { return cardHeight - 48; }

    void Update(float) override {
        const SceneObject* map = tutorial != nullptr ? tutorial->mapPanel : nullptr;
        const bool shownOverMap = map != nullptr && map->ActiveInHierarchy();
        if (placed_ && shownOverMap == overMap_) return;
        placed_ = true;
        overMap_ = shownOverMap;
        const Look& look = shownOverMap ? overMap : onBoard;
        Place(Object(), look.anchor, look.offset, look.size);
        const float side = BadgeSide(look.size.y);
        if (badge != nullptr) {
            badge->SetSizeDelta({side, side});
            if (SceneObject* paw = badge->FindChild("Paw"))
                paw->SetSizeDelta({side * 0.7f, side * 0.7f});
        }
        if (text != nullptr) text->StretchToParent(side + 56, look.textInset, 28, look.textInset);
    }

  private:
    bool placed_ = false;
    bool overMap_ = false;
};

void BuildInstruction(const TutorialScreenParts& parts, TutorialManager& tutorial) {
    PanelLook look = PanelLook::Card();
    look.outlineWidth = 6;
    look.outlineColor = Palette::kAccent;
    // A screen as wide as the reference and as tall as the canvas, as the main screen's: the
    // card keeps its place over the selection panel, measured from the bottom edge.
    SceneObject* canvas = MakeScreenCanvas(TutorialNames::kCardCanvas, kCardCanvasOrder);
    SceneObject* screen = ReferenceWideScreen(canvas, parts.screenWidth);
    const float fromBottom =
        parts.bottomBandHeight - parts.instructionAt.y - parts.instructionSize.y;
    engine::Image* card =
        MakePanel(screen, TutorialNames::kInstructionPanel, {0, 1},
                  {parts.instructionAt.x, -fromBottom}, parts.instructionSize, look);
    // Taps go through the card to what lies under it (the map's and the pop-ups' buttons).
    card->raycastTarget = false;
    SceneObject* panel = &card->Object();
    const float side = TutorialCardPlacement::BadgeSide(parts.instructionSize.y);
    engine::Image* badge =
        MakePanel(panel, "PawBadge", {0, 0.5f}, {24, 0}, {side, side}, PanelLook::Inset());
    badge->raycastTarget = false;
    MakePicture(&badge->Object(), "Paw", "paw", {0.5f, 0.5f}, {0, 0}, {side * 0.7f, side * 0.7f});
    TextStyle style = TextStyle::Body().Sized(kInstructionTextSize);
    style.align = engine::HorizontalAlign::Left;
    style.wrap = true;
    engine::Label* text = MakeLabel(panel, TutorialNames::kInstructionText, "", style);
    text->Object().StretchToParent(side + 56, 18, 28, 18);
    auto* placement = panel->AddComponent<TutorialCardPlacement>();
    placement->tutorial = &tutorial;
    placement->badge = &badge->Object();
    placement->text = &text->Object();
    placement->onBoard = {{0, 1}, {parts.instructionAt.x, -fromBottom}, parts.instructionSize};
    placement->overMap = {{0, 0},
                          {parts.instructionAt.x, parts.overMapTop},
                          {parts.instructionSize.x, parts.overMapHeight},
                          12};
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
        // The height follows the width in the ratio 220 to 420, so a cloud 240 wide is about 126
        // high.
        engine::Image* cloud = MakePicture(clouds, "Cloud", "tutorial_cloud", {0, 0}, c.at,
                                           {c.width, c.width * 220.0f / 420.0f});
        auto* drift = cloud->Object().AddComponent<IdleMotion>();
        drift->kind = IdleMotion::Kind::Pulse;
        drift->amount = 0.04f;
        // Each cloud has its own time, which keeps the three from pulsing in step.
        drift->seconds = c.seconds;
    }
    return clouds;
}

// The veil lies over the board's band on a layer of its own just above the main screen, so
// nothing the board raises inside its band (the merge hint's pulsing pair, a spawn in flight)
// shows bright through it.
SceneObject* BuildVeil(const TutorialScreenParts& parts) {
    SceneObject* canvas = MakeScreenCanvas(TutorialNames::kVeilCanvas, kVeilCanvasOrder);
    SceneObject* screen = ReferenceWideScreen(canvas, parts.screenWidth);
    SceneObject* veil = MakeChild(screen, TutorialNames::kBlockScreen, {0.5f, 1}, {0, 0},
                                  {parts.screenWidth, parts.bottomBandHeight});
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
    tutorial->tutorialBlockScreenBesidesBottomNavigation = BuildVeil(parts);
    tutorial->tutorialMergeScreenTextPanel->SetActive(false);
    tutorial->tutorialClouds->SetActive(false);
    return tutorial;
}

}  // namespace wagtide

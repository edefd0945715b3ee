/*
 * Builds the demo's object tree in code and hands its moving parts to a DemoDirector.
 * BuildDemoScene creates the camera and canvas, adds the director to the screen area, then lets
 * each Add function build one section and store in the director's public fields the views, handles
 * and texts it works with. Listeners that call the director catch its pointer together with its
 * life token and test the token first. FillBoard runs last, when AddBoard has set the cells, the
 * chains and the tile size.
 */
#include "game/ui/demo/DemoScene.h"

#include <string>
#include <vector>

#include "engine/render/PictureManifest.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "game/ui/Palette.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/UiBadge.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiCounter.h"
#include "game/ui/UiItemTile.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiProgressBar.h"
#include "game/ui/UiText.h"
#include "game/ui/demo/DemoDirector.h"
#include "game/ui/demo/DemoPieces.h"

namespace wagtide {

namespace {

using engine::SceneObject;
using engine::Vec2;

// Cells are 120 wide and start 126 apart, which leaves a gap of 6 between neighbours.
constexpr float kCell = 120.0f;
constexpr float kPitch = 126.0f;
constexpr float kBoardPadding = 22.0f;

// Item chains of the demo: item pictures of the game when the manifest has them, else the kit's
// own UI pictures.
std::vector<std::vector<std::string>> DemoChains(const engine::PictureManifest& manifest) {
    // The ids of a row run in level order, so a tile's level is the index of its picture in the
    // chain.
    const std::vector<std::vector<int>> ids = {
        {10, 11, 12, 13, 14, 15}, {30, 31, 32, 33, 34, 35}, {66, 67, 68, 69, 70, 71}};
    std::vector<std::vector<std::string>> chains;
    for (const auto& chain : ids) {
        std::vector<std::string> names;
        for (int id : chain) {
            std::string name = "item_" + std::to_string(id);
            // Stops at the first missing picture so that the levels have no holes: with item_33
            // absent, the second chain keeps 30, 31 and 32.
            if (!manifest.Find(name)) break;
            names.push_back(std::move(name));
        }
        // FillBoard places levels 0 to 2, so a chain with fewer than three pictures is left out.
        if (names.size() >= 3) chains.push_back(std::move(names));
    }
    // Both fallback chains have three levels too, and the result is never empty, which the modulo
    // in FillBoard relies on.
    if (chains.empty()) chains = {{"heart", "gift", "trophy"}, {"coin", "gem", "star"}};
    return chains;
}

void AddBackground(SceneObject* canvas) {
    SceneObject* blobs = MakeFill(canvas, "Background");
    struct Blob {
        Vec2 anchor, offset;
        float size;
        engine::Color colour;
    };
    const Blob list[] = {{{0, 0}, {-220, -160}, 760, Palette::kBackgroundBlobA},
                         {{1, 0.35f}, {260, 0}, 640, Palette::kBackgroundBlobB},
                         {{0, 1}, {-180, 220}, 700, Palette::kBackgroundBlobC},
                         {{1, 1}, {240, 260}, 520, Palette::kBackgroundBlobA}};
    int i = 0;
    for (const Blob& b : list) {
        auto* image = MakePanel(blobs, "Blob" + std::to_string(i++), b.anchor, b.offset,
                                {b.size, b.size}, PanelLook::Pill(b.colour));
        // The blobs are decoration and must not take pointer hits.
        image->raycastTarget = false;
    }
}

// The start amounts here (100, 1250 and 35) and the level 7 repeat the initial values of the
// director's own fields. Change them together to keep screen and director in step.
void AddTopBar(SceneObject* area, DemoDirector& director) {
    director.energy = MakeCounter(area, "EnergyCounter", "energy", 100, {290, 92}, true);
    Place(*director.energy.root, {0.5f, 0.0f}, {-340, 40}, {290, 92});
    director.coins = MakeCounter(area, "CoinCounter", "coin", 1250, {320, 92}, true);
    Place(*director.coins.root, {0.5f, 0.0f}, {10, 40}, {320, 92});
    director.gems = MakeCounter(area, "GemCounter", "gem", 35, {240, 92}, true);
    Place(*director.gems.root, {0.5f, 0.0f}, {380, 40}, {240, 92});
    DemoDirector* d = &director;
    // One binder serves all three counters: the member pointer picks the director's method, and
    // amount is what one press adds. A counter without a plus button is skipped.
    auto bind = [d](ButtonView& plus, void (DemoDirector::*add)(int), int amount) {
        if (!plus.button) return;
        // The button keeps this listener whatever happens to the director, so the raw pointer is
        // used only while the token reports it alive.
        plus.button->onClick.AddPersistentListener([d, add, amount, life = d->Life()] {
            if (life.Alive()) (d->*add)(amount);
        });
    };
    bind(director.energy.plus, &DemoDirector::AddEnergy, 10);
    bind(director.coins.plus, &DemoDirector::AddCoins, 100);
    bind(director.gems.plus, &DemoDirector::AddGems, 5);

    // Level star and experience bar.
    SceneObject* star = MakeChild(area, "LevelStar", {0.5f, 0.0f}, {-440, 158}, {132, 132});
    auto* starImage = star->AddComponent<engine::Image>();
    starImage->SetPicture("xp");
    starImage->raycastTarget = false;
    TextStyle levelStyle = TextStyle::Number().Sized(50).With(Palette::kInkOnColour);
    levelStyle.outlineWidth = 4;
    levelStyle.outlineColor = Palette::kWarmLip;
    director.levelLabel = MakeLabel(star, "Level", "7", levelStyle, 0, 8);
    director.levelStar = star;
    // The fill of 0.6 is the director's initial experience, 24 of 40.
    director.experience =
        MakeProgressBar(area, "ExperienceBar", {600, 66}, Palette::kExperience, 0.6f);
    Place(*director.experience.root, {0.5f, 0.0f}, {-60, 190}, {600, 66});
}

void AddPuppyCard(SceneObject* area, DemoDirector& director) {
    PanelLook card = PanelLook::Card();
    card.radius = 48;
    engine::Image* panel = MakePanel(area, "PuppyCard", {0.5f, 0.0f}, {0, 300}, {1000, 232}, card);
    SceneObject* cardObject = &panel->Object();
    PanelLook avatarLook = PanelLook::Pill(Palette::kBackgroundBlobA.WithAlpha(1.0f));
    avatarLook.outlineWidth = 6;
    avatarLook.outlineColor = Palette::kCard;
    engine::Image* avatar =
        MakePanel(cardObject, "Avatar", {0.0f, 0.5f}, {28, -6}, {180, 180}, avatarLook);
    avatar->raycastTarget = false;
    engine::Image* dog =
        MakePicture(&avatar->Object(), "Puppy", "puppy", {0.5f, 0.5f}, {0, -4}, {140, 140});
    // The director gets the picture alone. The name tag is a child of the avatar, not of the
    // picture, so moving the puppy leaves the tag in place.
    director.puppy = &dog->Object();
    PanelLook tagLook = PanelLook::Pill(Palette::kAccent);
    tagLook.outlineWidth = 4;
    tagLook.outlineColor = Palette::kCard;
    engine::Image* tag =
        MakePanel(&avatar->Object(), "NameTag", {0.5f, 1.0f}, {0, 24}, {160, 56}, tagLook);
    tag->raycastTarget = false;
    MakeLabel(&tag->Object(), "Name", "Biscuit",
              TextStyle::Number().Sized(32).With(Palette::kInkOnColour));

    engine::Image* bubble = MakePanel(cardObject, "SpeechBubble", {1.0f, 0.5f}, {-26, 0},
                                      {740, 184}, PanelLook::Inset());
    bubble->raycastTarget = false;
    TextStyle speech = TextStyle::Body().Aligned(engine::HorizontalAlign::Left);
    speech.verticalAlign = engine::VerticalAlign::Top;
    speech.size = 40;
    // Starts empty because the words come from the tips handed over below.
    engine::Label* label = MakeLabel(&bubble->Object(), "PuppySpeech", "", speech, 30, 24);
    director.speech = label;
    director.tips = {
        "Hi, I'm <b>Biscuit</b>! 🐾 Drag two equal toys together to merge them into a better one.",
        "Tap the <color=#E3718F><b>gift box</b></color> twice to spawn new items. It costs "
        "energy!",
        "Merging earns <b>coins</b> and <b>stars</b>. Fill the bar to reach the next level."};
}

void AddBoard(SceneObject* area, DemoDirector& director, const engine::PictureManifest& manifest) {
    // Each column takes one pitch, but no gap follows the last one, so one gap comes off: 7 * 126
    // + 44 - 6 = 920 wide, and in the same way 1172 high.
    const float width = DemoDirector::kColumns * kPitch + 2 * kBoardPadding - (kPitch - kCell);
    const float height = DemoDirector::kRows * kPitch + 2 * kBoardPadding - (kPitch - kCell);
    PanelLook frame = PanelLook::Card();
    frame.color = Palette::kBoardFrame;
    frame.radius = 52;
    frame.outlineWidth = 6;
    frame.outlineColor = Palette::kCard;
    engine::Image* boardPanel =
        MakePanel(area, "Board", {0.5f, 0.0f}, {0, 560}, {width, height}, frame);
    boardPanel->raycastTarget = false;
    SceneObject* board = &boardPanel->Object();
    director.board = board;
    // Gives 112, so a tile centred in its cell leaves a rim of 4 on each side.
    director.tileSize = kCell - 8;
    // Ids run row by row, and cells are pushed in that order, so director.cells[id] is the cell
    // with that id. Id 31, for example, is column 31 % 7 = 3, row 31 / 7 = 4.
    for (int id = 0; id < DemoDirector::kColumns * DemoDirector::kRows; ++id) {
        const int column = id % DemoDirector::kColumns;
        const int row = id / DemoDirector::kColumns;
        engine::Image* cell = MakeBoardCell(
            board, "Cell_" + std::to_string(column) + "_" + std::to_string(row), id, kCell);
        // Id 31 lands at 22 + 3 * 126 = 400 across and 22 + 4 * 126 = 526 down.
        Place(cell->Object(), {0, 0},
              {kBoardPadding + column * kPitch, kBoardPadding + row * kPitch}, {kCell, kCell});
        auto* drop = cell->Object().AddComponent<DemoCell>();
        drop->director = &director;
        // DemoCell::OnDrop passes this index to the director as the target cell, so it has to
        // match the cell's place in director.cells.
        drop->index = id;
        director.cells.push_back(&cell->Object());
    }
    engine::Image* selection = MakePanel(board, "Selection", {0.5f, 0.5f}, {0, 0}, {kCell, kCell},
                                         PanelLook::Flat(Palette::kCellSelected, kCell * 0.22f));
    selection->panel.outlineWidth = 5;
    selection->panel.outlineColor = Palette::kWarm;
    selection->raycastTarget = false;
    // Hidden at first, as the director starts with no tile selected.
    selection->Object().SetActive(false);
    director.selection = &selection->Object();

    director.chains = DemoChains(manifest);
    director.generatorPicture = manifest.Find("item_132") ? "item_132" : "gift";
}

void FillBoard(DemoDirector& d) {
    // The inverse of the column and row split in AddBoard: at(3, 4) is 3 + 7 * 4 = 31.
    auto at = [](int column, int row) { return column + DemoDirector::kColumns * row; };
    const int chains = static_cast<int>(d.chains.size());
    // Wraps to the chains that exist, so the same layout works with fewer than three: with two
    // chains, chain(2) gives chain 0.
    auto chain = [chains](int c) { return c % chains; };
    d.AddGenerator(at(3, 4));
    // These two are equal and lie side by side, a pair to merge from the start.
    d.AddTile(at(1, 1), chain(0), 0);
    d.AddTile(at(2, 1), chain(0), 0);
    d.AddTile(at(4, 1), chain(0), 1);
    d.AddTile(at(5, 2), chain(0), 2);
    d.AddTile(at(1, 3), chain(1), 0);
    d.AddTile(at(5, 3), chain(1), 1);
    d.AddTile(at(2, 5), chain(1), 1);
    d.AddTile(at(4, 5), chain(2), 0);
    d.AddTile(at(3, 6), chain(2), 1);
    d.AddTile(at(5, 6), chain(2), 2);
    d.AddTile(at(1, 6), chain(1), 2);
    d.AddTile(at(0, 4), chain(2), 0, DemoTileState::Cobweb);
    d.AddTile(at(6, 4), chain(0), 1, DemoTileState::Cobweb);
    // Fills the bottom row with locked tiles and the even columns of the row above with cobwebs.
    // With three chains, column 4 gets chain 1, level 1 below and chain 2, level 1 above.
    for (int column = 0; column < DemoDirector::kColumns; ++column) {
        d.AddTile(at(column, 8), chain(column), column % 3, DemoTileState::Locked);
        if (column % 2 == 0) d.AddTile(at(column, 7), chain(column + 1), 1, DemoTileState::Cobweb);
    }
}

void AddBottomBar(SceneObject* area, DemoDirector& director) {
    ButtonView store =
        MakeButton(area, "StoreButton", "Shop", {300, 140}, ButtonKind::Secondary, "store");
    Place(*store.root, {0.5f, 1.0f}, {-350, -36}, {300, 140});
    MakeBadge(store.root, "StoreBadge", 3, 66);
    DemoDirector* d = &director;
    store.button->onClick.AddPersistentListener([d, life = d->Life()] {
        if (life.Alive()) d->OpenShop();
    });
    ButtonView play =
        MakeButton(area, "PlayButton", "Play!", {320, 150}, ButtonKind::Primary, "paw");
    Place(*play.root, {0.5f, 1.0f}, {0, -30}, {320, 150});
    play.button->onClick.AddPersistentListener([d, life = d->Life()] {
        if (life.Alive()) d->AddExperience(5);
    });
    ButtonView map = MakeButton(area, "MapButton", "Map", {300, 140}, ButtonKind::Warm, "lock");
    Place(*map.root, {0.5f, 1.0f}, {350, -36}, {300, 140});
    // Still locked: a tap wobbles the lock instead of doing nothing.
    SceneObject* mapRoot = map.root;
    // Touches nothing but the map button, so it watches that object's life and not the director's.
    map.button->onClick.AddPersistentListener([mapRoot, life = mapRoot->Life()] {
        if (!life.Alive()) return;
        // Ends a shake still running from an earlier tap, so that quick taps don't pile up shakes
        // on the same position.
        engine::KillTweens(*mapRoot, true);
        engine::DoShakePosition(*mapRoot, 0.4f, engine::Vec2{14, 0}, 14, 0, true);
    });
}

void AddShop(SceneObject* canvas, DemoDirector& director) {
    PopUpView shop = MakePopUp(canvas, "ShopPopUp", "Coin Shop", {880, 820});
    SceneObject* content = shop.content;
    MakePicture(content, "Coins", "sell", {0.5f, 0.0f}, {0, 40}, {230, 230});
    engine::Label* text = MakeLabel(content, "Message", "Fill up your purse and keep merging!",
                                    TextStyle::Body().Sized(44), 20, 0);
    Place(text->Object(), {0.5f, 0.0f}, {0, 300}, {700, 140});
    ButtonView buy =
        MakeButton(content, "BuyButton", "+100", {420, 150}, ButtonKind::Primary, "coin");
    Place(*buy.root, {0.5f, 1.0f}, {0, -30}, {420, 150});
    DemoDirector* d = &director;
    PopUpFrame* frame = shop.frame;
    buy.button->onClick.AddPersistentListener([d, frame, life = d->Life()] {
        if (!life.Alive()) return;
        // Keep this amount equal to the +100 on the button's face.
        d->AddCoins(100);
        frame->Hide();
    });
    director.shop = shop;
}

}  // namespace

void BuildDemoScene(engine::Scene&, const std::filesystem::path& assetsDir) {
    const engine::PictureManifest manifest = engine::PictureManifest::LoadFromAssets(assetsDir);

    SceneObject* cameraObject = SceneObject::Create("MainCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->background = Palette::kBackground;

    SceneObject* canvas = MakeScreenCanvas("DemoCanvas", 0);
    AddBackground(canvas);
    SceneObject* area = MakeReferenceArea(canvas, "Screen");
    // The director must exist before the Add functions run, since they fill its fields and bind
    // buttons to its methods.
    auto* director = area->AddComponent<DemoDirector>();
    AddTopBar(area, *director);
    AddPuppyCard(area, *director);
    AddBoard(area, *director, manifest);
    AddBottomBar(area, *director);
    // Created after the screen area and before the shop, so among the canvas's children it comes
    // between the two.
    director->dragLayer = MakeFill(canvas, "DragLayer");
    AddShop(canvas, *director);
    FillBoard(*director);
}

}  // namespace wagtide

#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/UiBadge.h"
#include "game/ui/UiCounter.h"
#include "game/ui/UiProgressBar.h"
#include "game/ui/demo/DemoPieces.h"

namespace wagtide {

// Runs the presentation kit's demo: a 7 × 9 board of draggable item tiles that merge, swap and
// move, a generator that spawns, counters that count, an experience bar that levels up, a typing
// speech bubble, a wiggling puppy and a shop pop-up, each with its sound.
class DemoDirector : public engine::Component {
  public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 9;

    // Filled by the builder.
    std::vector<std::vector<std::string>> chains;  // picture names by level
    std::string generatorPicture;
    std::vector<engine::ObjectRef> cells;  // by panel id
    engine::ObjectRef board;
    engine::ObjectRef dragLayer;
    engine::ObjectRef selection;
    engine::ObjectRef puppy;
    engine::ObjectRef levelStar;
    engine::Handle<engine::Label> levelLabel;
    engine::Handle<engine::Label> speech;
    CounterView energy;
    CounterView coins;
    CounterView gems;
    ProgressBarView experience;
    BadgeView generatorBadge;
    PopUpView shop;
    float tileSize = 112.0f;
    std::vector<std::string> tips;

    DemoTile* AddTile(int cell, int chain, int level, DemoTileState state = DemoTileState::Open);
    DemoTile* AddGenerator(int cell);
    DemoTile* TileAt(int cell) const;

    void TileTapped(DemoTile& tile);
    void BeginDrag(DemoTile& tile);
    void Drop(DemoTile& tile, int cell);
    void EndDrag(DemoTile& tile);

    void AddCoins(int amount);
    void AddGems(int amount);
    void AddEnergy(int amount);
    void AddExperience(int amount);
    void OpenShop();

    int Energy() const { return energy_; }
    int Coins() const { return coins_; }
    int Level() const { return level_; }
    int Experience() const { return xp_; }

  protected:
    void Start() override;

  private:
    engine::SceneObject* IconOf(const DemoTile& tile) const;
    void Refresh(DemoTile& tile);
    void PutInCell(DemoTile& tile, int cell, bool jump);
    void Merge(DemoTile& dragged, DemoTile& target);
    void Spawn(DemoTile& generator);
    void Select(DemoTile* tile);
    void UpdateHints();
    void Pop(engine::SceneObject& icon, float from, float seconds);
    void Shake(engine::SceneObject& object);
    void TypeNextTip();
    void Play(std::string_view sound);

    std::vector<engine::Handle<DemoTile>> tiles_;
    std::vector<engine::TweenHandle> hints_;
    std::vector<engine::ObjectRef> hinted_;
    engine::TweenHandle bar_;
    int energy_ = 100;
    int coins_ = 1250;
    int gems_ = 35;
    int level_ = 7;
    int xp_ = 24;
    int xpNeeded_ = 40;
    int spawnsLeft_ = 5;
    int selected_ = -1;
    std::size_t tip_ = 0;
};

}  // namespace wagtide

/*
 * Runs a small merge board: a generator spends energy to add items, and dropping an item on its
 * equal raises the level and pays coins and experience. tiles_ runs parallel to cells and records
 * which tile sits where; each tile also stores its own cell, and the two must change together. A
 * drag starts with BeginDrag and is settled by Drop, or by EndDrag when no drop took it. Spawns
 * and drops that change the board finish with UpdateHints, which looks for the next pair to show.
 */
#include "game/ui/demo/DemoDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "game/ui/Palette.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiSound.h"

namespace wagtide {

namespace {

using engine::SceneObject;
using engine::Vec2;

// The tween holds the object by reference, so it is tied to the object's life; PutInCell cancels
// it through that same target.
engine::Tween ScaleTo(SceneObject& object, float scale, float seconds, engine::Ease ease) {
    return engine::Tweens()
        .To([&object] { return object.Scale(); }, [&object](Vec2 s) { object.SetScale(s); },
            Vec2{scale, scale}, seconds)
        .SetEase(ease)
        .SetTarget(object.Life());
}

engine::Tween MoveTo(SceneObject& object, Vec2 position, float seconds, engine::Ease ease) {
    return engine::Tweens()
        .To([&object] { return object.AnchoredPosition(); },
            [&object](Vec2 p) { object.SetAnchoredPosition(p); }, position, seconds)
        .SetEase(ease)
        .SetTarget(object.Life());
}

}  // namespace

void DemoDirector::Play(std::string_view sound) {
    PlayUiSound(sound);
}

SceneObject* DemoDirector::IconOf(const DemoTile& tile) const {
    return tile.Object().FindChild("Icon");
}

// Null stands for an index off the board as well as for an empty cell.
DemoTile* DemoDirector::TileAt(int cell) const {
    if (cell < 0 || cell >= static_cast<int>(tiles_.size())) return nullptr;
    return tiles_[static_cast<std::size_t>(cell)].Get();
}

DemoTile* DemoDirector::AddTile(int cell, int chain, int level, DemoTileState state) {
    // Tiles may be added before Start has sized the table; it only grows here, so existing entries
    // stay.
    if (tiles_.size() < cells.size()) tiles_.resize(cells.size());
    SceneObject* home =
        cell >= 0 && cell < static_cast<int>(cells.size()) ? cells[cell].Get() : nullptr;
    // An index off the board, a missing cell or an occupied one gives null and creates nothing.
    if (!home || TileAt(cell)) return nullptr;
    SceneObject* root = MakeChild(home, "Tile", {0.5f, 0.5f}, {0, 0}, {tileSize, tileSize});
    // Drag and flight switch pointer blocking for the whole tile through this group.
    root->AddComponent<engine::InputGroup>();
    // A soft shadow that shows while the tile is lifted by a drag.
    PanelLook liftLook = PanelLook::Flat(engine::Color{0, 0, 0, 0.001f}, tileSize * 0.24f);
    liftLook.shadowBlur = 22;
    liftLook.shadowOffset = {0, 20};
    liftLook.shadowColor = engine::Color::Hex(0x3B2A46, 0.3f);
    engine::Image* lift = MakeFillPanel(root, "Lift", liftLook, 6);
    lift->raycastTarget = false;
    lift->Object().SetActive(false);
    // The lock and web layers below hang from the icon, not the root, so pops, shakes and hint
    // pulses carry them along while the lift shadow stays put.
    SceneObject* icon = MakeFill(root, "Icon");
    auto* picture = icon->AddComponent<engine::Image>();
    picture->preserveAspect = true;

    // Locked: a grey tile with a padlock instead of the item.
    engine::Image* lock =
        MakeFillPanel(icon, "Lock", PanelLook::Flat(Palette::kDisabled, tileSize * 0.24f));
    MakePicture(&lock->Object(), "Padlock", "lock", {0.5f, 0.5f}, {0, -4},
                {tileSize * 0.6f, tileSize * 0.6f});
    // Cobweb: the item shows through a pale veil and a web.
    engine::Image* veil = MakeFillPanel(
        icon, "Cobweb", PanelLook::Flat(engine::Color{1, 1, 1, 0.42f}, tileSize * 0.24f));
    veil->raycastTarget = false;
    engine::Image* web = MakePicture(&veil->Object(), "Web", "cobweb", {0.5f, 0.5f}, {0, -3},
                                     {tileSize * 0.9f, tileSize * 0.9f});
    web->SetColor(engine::Color{1, 1, 1, 0.7f});

    auto* tile = root->AddComponent<DemoTile>();
    tile->director = this;
    tile->chain = chain;
    tile->level = level;
    tile->state = state;
    tile->cell = cell;
    tiles_[static_cast<std::size_t>(cell)] = tile;
    Refresh(*tile);
    return tile;
}

DemoTile* DemoDirector::AddGenerator(int cell) {
    // Chain -1 matters already inside AddTile: its Refresh runs before the generator flag is set,
    // and the negative chain keeps it from indexing chains.
    DemoTile* tile = AddTile(cell, -1, 0);
    if (!tile) return nullptr;
    tile->generator = true;
    SceneObject* icon = IconOf(*tile);
    MakePicture(icon, "Energy", "energy", {1.0f, 1.0f}, {6, 6}, {tileSize * 0.4f, tileSize * 0.4f});
    generatorBadge = MakeBadge(icon, "Badge", spawnsLeft_, tileSize * 0.42f);
    Refresh(*tile);
    return tile;
}

// Makes the icon match the tile's fields; call it after changing level, state or generator. For an
// item, chain and level must be valid indexes into chains.
void DemoDirector::Refresh(DemoTile& tile) {
    SceneObject* icon = IconOf(tile);
    if (!icon) return;
    auto* picture = icon->GetComponent<engine::Image>();
    const std::string& name =
        tile.generator || tile.chain < 0
            ? generatorPicture
            : chains[static_cast<std::size_t>(tile.chain)][static_cast<std::size_t>(tile.level)];
    picture->SetPicture(name);
    const bool locked = tile.state == DemoTileState::Locked;
    const bool webbed = tile.state == DemoTileState::Cobweb;
    // A locked item turns fully transparent because the Lock panel stands in for it; a webbed one
    // is only slightly dimmed.
    picture->SetColor(locked   ? engine::Color{1, 1, 1, 0}
                      : webbed ? engine::Color{0.92f, 0.92f, 0.95f, 1}
                               : engine::Color{1, 1, 1, 1});
    if (SceneObject* lock = icon->FindChild("Lock")) lock->SetActive(locked);
    if (SceneObject* web = icon->FindChild("Cobweb")) web->SetActive(webbed);
}

void DemoDirector::Start() {
    tiles_.resize(cells.size());
    UpdateHints();
    TypeNextTip();
    if (SceneObject* dog = puppy.Get()) {
        // Starts at one end of the swing; the yoyo loop then rocks between -7 and 7 without end.
        dog->SetRotation(-7.0f);
        engine::Tweens()
            .To([dog] { return dog->Rotation(); }, [dog](float r) { dog->SetRotation(r); }, 7.0f,
                0.9f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(dog->Life());
    }
    if (SceneObject* star = levelStar.Get()) {
        engine::Tweens()
            .To([star] { return star->Scale(); }, [star](Vec2 s) { star->SetScale(s); },
                Vec2{1.08f, 1.08f}, 0.8f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(star->Life());
    }
    // The cast avoids integer division, which would give 0 for any unfinished level.
    experience.SetProgress(static_cast<float>(xp_) / xpNeeded_);
    experience.SetText(std::to_string(xp_) + " / " + std::to_string(xpNeeded_));
    if (engine::Engine* e = engine::Engine::Current()) {
        auto& audio = e->GetBackend().Sound();
        audio.SetMixerVolume("Music", -14.0f);
        audio.SetMixerVolume("Sfx", -4.0f);
        audio.PlayMusic("music_theme", true);
    }
}

// Keeps itself going: 4 seconds of typing, a 5-second pause, then the next call, wrapping round
// after the last tip. With no label or no tips the chain stops.
void DemoDirector::TypeNextTip() {
    engine::Label* label = speech.Get();
    if (!label || tips.empty()) return;
    const std::string text = tips[tip_ % tips.size()];
    ++tip_;
    engine::Tweens()
        .Text([label](const std::string& t) { label->SetText(t); }, text, 4.0f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(label->Life())
        .OnComplete([this, life = Life()] {
            if (!life.Alive()) return;
            engine::Tweens()
                .NewSequence()
                .AppendInterval(5.0)
                .AppendCallback([this, life] {
                    // Checked again because the director may have gone during the pause.
                    if (life.Alive()) TypeNextTip();
                })
                .SetTarget(life);
        });
}

// Jumps to the given scale at once, then eases to 1: from below 1 the icon grows into place, from
// above it shrinks back.
void DemoDirector::Pop(SceneObject& icon, float from, float seconds) {
    icon.SetScale(from);
    ScaleTo(icon, 1.0f, seconds, engine::Ease::OutBack);
}

void DemoDirector::Shake(SceneObject& object) {
    engine::Tweens()
        .Shake([&object] { return object.AnchoredPosition(); },
               [&object](Vec2 p) { object.SetAnchoredPosition(p); }, 0.4f, Vec2{14, 0}, 14)
        .SetTarget(object.Life());
}

// Null clears the selection. What is remembered is the cell index, which TileTapped compares to
// spot a second tap.
void DemoDirector::Select(DemoTile* tile) {
    SceneObject* frame = selection.Get();
    if (!frame) return;
    if (!tile) {
        selected_ = -1;
        frame->SetActive(false);
        return;
    }
    selected_ = tile->cell;
    SceneObject* cell = cells[static_cast<std::size_t>(tile->cell)].Get();
    // One frame serves the whole board: it moves into the chosen cell as first child, ahead of the
    // tile, and is placed afresh there.
    frame->SetParent(cell, false);
    frame->SetAsFirstSibling();
    Place(*frame, {0.5f, 0.5f}, {0, 0}, {tileSize + 10, tileSize + 10});
    frame->SetActive(true);
    Pop(*frame, 0.8f, 0.25f);
    if (SceneObject* icon = IconOf(*tile)) {
        auto seq = engine::Tweens().NewSequence();
        seq.Append(ScaleTo(*icon, 1.18f, 0.12f, engine::Ease::OutQuad))
            .Append(ScaleTo(*icon, 1.0f, 0.2f, engine::Ease::OutBack))
            .SetTarget(icon->Life());
    }
}

void DemoDirector::TileTapped(DemoTile& tile) {
    if (tile.dragging) return;
    if (tile.state == DemoTileState::Locked) {
        Play("error");
        if (SceneObject* icon = IconOf(tile)) Shake(*icon);
        return;
    }
    // The first tap on a generator selects it and the next ones spawn; Spawn leaves the selection
    // alone, so tapping can go on.
    if (tile.generator && selected_ == tile.cell) {
        Spawn(tile);
        return;
    }
    Play("button_tap");
    Select(&tile);
}

void DemoDirector::Spawn(DemoTile& generator) {
    if (energy_ <= 0 || spawnsLeft_ <= 0) {
        Play("error");
        if (energy.root) Shake(*energy.root);
        return;
    }
    // The nearest empty cell, by distance on the board.
    const int gx = generator.cell % kColumns, gy = generator.cell / kColumns;
    // Squared distance is enough for comparing: a side step scores 1, a diagonal 2, two steps
    // straight 4. Ties go to the lowest index, because only a strictly smaller score replaces
    // best.
    int best = -1;
    int bestDistance = 1 << 30;
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        if (TileAt(c)) continue;
        const int dx = c % kColumns - gx, dy = c / kColumns - gy;
        const int d = dx * dx + dy * dy;
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    if (best < 0) {
        Play("error");
        return;
    }
    engine::Random& random = engine::Engine::Current()->GetRandom();
    DemoTile* spawned = AddTile(best, random.Range(0, static_cast<int>(chains.size())), 0);
    if (!spawned) return;
    // Paid only now that the tile exists, so a full board costs nothing.
    energy_ -= 1;
    energy.SetValue(energy_);
    --spawnsLeft_;
    generatorBadge.SetCount(spawnsLeft_);
    SceneObject& object = spawned->Object();
    // Fly out of the generator onto the free cell.
    const Vec2 from = generator.Object().Position();
    // AddTile centred the tile in its new cell, so it is moved back to the generator first and the
    // tween to {0, 0} brings it home.
    object.SetPosition(from);
    // In flight it lets taps through to the generator it leaves.
    auto* group = object.GetComponent<engine::InputGroup>();
    group->blocksRaycasts = false;
    MoveTo(object, {0, 0}, 0.3f, engine::Ease::OutQuad).OnComplete([group, life = group->Life()] {
        if (life.Alive()) group->blocksRaycasts = true;
    });
    if (SceneObject* icon = IconOf(*spawned)) Pop(*icon, 0.4f, 0.45f);
    if (SceneObject* icon = IconOf(generator)) Pop(*icon, 0.85f, 0.3f);
    Play("spawn");
    UpdateHints();
}

// Only open tiles can be lifted. The tile keeps its entry in tiles_ and its cell number during the
// drag, so its home stays reserved and EndDrag knows where to return it.
void DemoDirector::BeginDrag(DemoTile& tile) {
    if (tile.state != DemoTileState::Open) return;
    tile.dragging = true;
    tile.dropped = false;
    Select(nullptr);
    if (auto* group = tile.Object().GetComponent<engine::InputGroup>())
        group->blocksRaycasts = false;
    tile.Object().SetParent(dragLayer.Get(), true);
    ScaleTo(tile.Object(), 1.15f, 0.12f, engine::Ease::OutQuad);
    if (SceneObject* lift = tile.Object().FindChild("Lift")) lift->SetActive(true);
}

// Seats a tile and undoes what a drag or flight changed: blocking, lift shadow and scale. It fills
// the new slot but does not empty the old one; Drop does that first.
void DemoDirector::PutInCell(DemoTile& tile, int cell, bool jump) {
    tiles_[static_cast<std::size_t>(cell)] = &tile;
    tile.cell = cell;
    SceneObject& object = tile.Object();
    // Keeps the tile where it is on screen, so the tweens below start from the point of release.
    object.SetParent(cells[static_cast<std::size_t>(cell)].Get(), true);
    // Must come before the new tweens, or it would cancel them too. It may also cut short a spawn
    // flight whose completion restores blocking, so that is restored directly below.
    engine::Tweens().KillTweensOf(object.Life());
    if (auto* group = object.GetComponent<engine::InputGroup>()) group->blocksRaycasts = true;
    if (SceneObject* lift = object.FindChild("Lift")) lift->SetActive(false);
    if (jump) {
        engine::Tweens()
            .Jump([&object] { return object.AnchoredPosition(); },
                  [&object](Vec2 p) { object.SetAnchoredPosition(p); }, Vec2{0, 0}, -30.0f, 1, 0.3f)
            .SetEase(engine::Ease::OutQuad)
            .SetTarget(object.Life());
    } else {
        MoveTo(object, {0, 0}, 0.14f, engine::Ease::OutQuad);
    }
    ScaleTo(object, 1.0f, 0.2f, engine::Ease::OutBack);
}

// Relies on Drop having checked that the next level exists. The target stays in its cell, loses
// any cobweb and grows, while the dragged tile's slot is emptied and its object destroyed.
void DemoDirector::Merge(DemoTile& dragged, DemoTile& target) {
    tiles_[static_cast<std::size_t>(dragged.cell)] = nullptr;
    dragged.Object().Destroy();
    target.level += 1;
    target.state = DemoTileState::Open;
    Refresh(target);
    if (SceneObject* icon = IconOf(target)) {
        icon->SetScale(0.0f);
        auto seq = engine::Tweens().NewSequence();
        seq.Append(ScaleTo(*icon, 1.3f, 0.25f, engine::Ease::InOutBounce))
            .Append(ScaleTo(*icon, 1.0f, 0.2f, engine::Ease::InOutBounce))
            .SetTarget(icon->Life());
    }
    // The level is already the new one: 1 plays merge, 2 plays merge_1, and from 6 up it stays at
    // merge_5.
    Play(target.level <= 1 ? std::string("merge")
                           : "merge_" + std::to_string(std::min(target.level - 1, 5)));
    // Reaching level 1 pays 10 coins, level 3 pays 20.
    AddCoins(5 * (target.level + 1));
    AddExperience(1);
    Select(&target);
}

void DemoDirector::Drop(DemoTile& tile, int cell) {
    if (!tile.dragging) return;
    // With dragging cleared, a later EndDrag returns at once and the result of the drop stands.
    tile.dropped = true;
    tile.dragging = false;
    if (auto* group = tile.Object().GetComponent<engine::InputGroup>())
        group->blocksRaycasts = true;
    const int from = tile.cell;
    DemoTile* other = TileAt(cell);
    if (other == &tile || cell == from) {
        PutInCell(tile, from, false);
        Play("drop");
        return;
    }
    // A cobwebbed item may be the target of a merge; a locked one may not.
    const bool sameItem = other && !other->generator && !tile.generator &&
                          other->chain == tile.chain && other->level == tile.level &&
                          other->state != DemoTileState::Locked;
    // sameItem is tested first, as it rules out generators, whose chain of -1 must not index
    // chains. In a chain of 5, level 3 can still grow to 4, but level 4 cannot.
    const bool canGrow =
        sameItem &&
        tile.level + 1 < static_cast<int>(chains[static_cast<std::size_t>(tile.chain)].size());
    if (canGrow) {
        Merge(tile, *other);
        UpdateHints();
        return;
    }
    if (other && other->state != DemoTileState::Open) {
        PutInCell(tile, from, false);  // locked and cobwebbed items stay put
        Play("error");
        return;
    }
    // Home is emptied before the swap; done later, this would erase the other tile just seated
    // there.
    tiles_[static_cast<std::size_t>(from)] = nullptr;
    if (other) PutInCell(*other, from, true);
    PutInCell(tile, cell, false);
    Play("drop");
    UpdateHints();
}

void DemoDirector::EndDrag(DemoTile& tile) {
    if (!tile.dragging) return;
    // Dropped outside the board: back home.
    tile.dragging = false;
    if (auto* group = tile.Object().GetComponent<engine::InputGroup>())
        group->blocksRaycasts = true;
    // The home slot still holds this tile, so no other slot needs changing.
    PutInCell(tile, tile.cell, true);
}

void DemoDirector::UpdateHints() {
    for (std::size_t i = 0; i < hints_.size(); ++i) {
        // Both lists are filled together, so index i names a sequence and its icon. A killed pulse
        // stops wherever it was, hence the reset to full scale.
        hints_[i].Kill();
        if (SceneObject* icon = hinted_[i].Get()) icon->SetScale(1.0f);
    }
    hints_.clear();
    hinted_.clear();
    // The first pair of equal open items that can merge pulses.
    for (std::size_t a = 0; a < tiles_.size(); ++a) {
        DemoTile* first = tiles_[a].Get();
        if (!first || first->generator || first->state != DemoTileState::Open) continue;
        // A top-level item has nothing to grow into: in a chain of 5, level 4 is passed over.
        if (first->level + 1 >=
            static_cast<int>(chains[static_cast<std::size_t>(first->chain)].size()))
            continue;
        // Starting after a meets each pair once. The later tile may be cobwebbed, as Drop accepts
        // it as a target; the earlier one must be open.
        for (std::size_t b = a + 1; b < tiles_.size(); ++b) {
            DemoTile* second = tiles_[b].Get();
            if (!second || second->generator || second->state == DemoTileState::Locked) continue;
            if (second->chain != first->chain || second->level != first->level) continue;
            for (DemoTile* t : {first, second}) {
                SceneObject* icon = IconOf(*t);
                if (!icon) continue;
                auto seq = engine::Tweens().NewSequence();
                // A second of rest and a second of pulse repeat without end; both icons get the
                // same sequence, so they beat together.
                seq.AppendInterval(1.0)
                    .Append(ScaleTo(*icon, 1.1f, 0.5f, engine::Ease::InOutCubic))
                    .Append(ScaleTo(*icon, 1.0f, 0.5f, engine::Ease::InOutCubic))
                    .SetLoops(-1)
                    .SetTarget(icon->Life());
                hints_.push_back(seq);
                hinted_.push_back(icon);
            }
            return;
        }
    }
}

void DemoDirector::AddCoins(int amount) {
    coins_ += amount;
    coins.SetValue(coins_);
    if (coins.icon) Pop(coins.icon->Object(), 1.25f, 0.3f);
    Play("coins");
}

void DemoDirector::AddGems(int amount) {
    gems_ += amount;
    gems.SetValue(gems_);
    if (gems.icon) Pop(gems.icon->Object(), 1.25f, 0.3f);
    Play("gems");
}

void DemoDirector::AddEnergy(int amount) {
    energy_ += amount;
    energy.SetValue(energy_);
    // Energy alone would not let Spawn run, so the generator is topped up to at least 5: 2 becomes
    // 5, 8 stays 8.
    spawnsLeft_ = std::max(spawnsLeft_, 5);
    generatorBadge.SetCount(spawnsLeft_);
    if (energy.icon) Pop(energy.icon->Object(), 1.25f, 0.3f);
    Play("energy");
}

void DemoDirector::AddExperience(int amount) {
    xp_ += amount;
    bool levelUp = false;
    if (xp_ >= xpNeeded_) {
        // The surplus carries over: 19 of 20 plus 3 leaves 2 of 30.
        xp_ -= xpNeeded_;
        xpNeeded_ += 10;
        ++level_;
        levelUp = true;
        if (engine::Label* label = levelLabel.Get()) label->SetText(std::to_string(level_));
        if (SceneObject* star = levelStar.Get()) Pop(*star, 1.6f, 0.5f);
    }
    experience.SetText(std::to_string(xp_) + " / " + std::to_string(xpNeeded_));
    // Stop the previous fill first, or two tweens would pull the bar towards different targets.
    bar_.Kill();
    const float target = static_cast<float>(xp_) / xpNeeded_;
    // After a level-up the bar fills from empty instead of sliding back from its old value.
    if (levelUp) experience.SetProgress(0.0f);
    ProgressBarView* bar = &experience;
    bar_ = engine::Tweens()
               .To([bar] { return bar->Progress(); }, [bar](float p) { bar->SetProgress(p); },
                   target, 0.45f)
               .SetEase(engine::Ease::OutCubic)
               .SetTarget(Life());
    Play(levelUp ? "level_up" : "xp");
}

void DemoDirector::OpenShop() {
    Play("button_tap");
    if (shop.frame) shop.frame->Show();
}

}  // namespace wagtide

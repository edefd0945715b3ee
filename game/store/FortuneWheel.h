#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/store/WheelPiece.h"

namespace engine {
class SceneObject;
class Random;
}  // namespace engine

namespace wagtide {

class WheelOfFortuneManager;

// The wheel itself: weighted pieces drawn around a circle, a winner chosen by weight, a spin of
// whole turns that eases out onto the winner under the pointer, a tick each time a separator
// passes the pointer, and the winner reported at the end.
class FortuneWheel : public engine::Component {
  public:
    // Draws piece i turned by `degrees` (clockwise from the pointer) at `size`, and a separator
    // line at `degrees`.
    using PieceTemplate = std::function<void(engine::SceneObject* parent, const WheelPiece& piece,
                                             float degrees, engine::Vec2 size)>;
    using LineTemplate = std::function<void(engine::SceneObject* parent, float degrees)>;

    // Scene references and settings.
    LineTemplate linePrefab;
    // Paints the face for that many pieces.
    std::function<void(int pieceCount)> paintFace;
    engine::SceneObject* linesParent = nullptr;
    PieceTemplate wheelPiecePrefab;
    engine::SceneObject* wheelPiecesParent = nullptr;
    engine::SceneObject* wheelCircle = nullptr;
    std::function<void()> playTick;
    WheelOfFortuneManager* wheelOfFortuneManager = nullptr;
    engine::Random* rand = nullptr;
    float volume = 0.5f;
    float pitch = 1.0f;
    int spinDuration = 8;
    float wheelSize = 1.0f;
    engine::Vec2 pieceMinSize{81, 146};
    engine::Vec2 pieceMaxSize{144, 213};
    int piecesMin = 2;
    int piecesMax = 12;

    std::vector<WheelPiece> wheelPieces;
    float pieceAngle = 0;
    float halfPieceAngle = 0;
    float halfPieceAngleWithPaddings = 0;
    double accumulatedWeight = 0;
    std::vector<int> nonZeroChancesIndices;

    void AddWheelOption(const ItemImage& wheelOptionImage, int mergeItemIdRewarded, int amount,
                        int chance);
    void SetUpWheel();
    void Spin();
    bool IsSpinning() const { return _isSpinning; }
    void OnSpinStart(std::function<void()> action) { onSpinStartEvent = std::move(action); }
    // Told the winner as the spin starts, before the wheel turns.
    void OnSpinDecided(std::function<void(const WheelPiece&)> action) {
        onSpinDecidedEvent = std::move(action);
    }
    void OnSpinEnd(std::function<void(const WheelPiece&)> action) {
        onSpinEndEvent = std::move(action);
    }

    // The winner's index for a draw r in [0, 1).
    int PieceIndexForDraw(double r) const;
    // The size of a piece on a wheel of that many pieces.
    engine::Vec2 PieceSize(int count) const;
    // Ticks played so far.
    int TickCount() const { return ticks_; }

  private:
    // Each time the face has turned half a piece since the last mark the pointer moves between
    // a separator and a gap; leaving a separator ticks.
    void CheckTick();
    int GetRandomPieceIndex();
    double Draw01();
    void EndSpin(int winner);

    bool _isSpinning = false;
    std::function<void()> onSpinStartEvent;
    std::function<void(const WheelPiece&)> onSpinDecidedEvent;
    std::function<void(const WheelPiece&)> onSpinEndEvent;
    engine::TweenHandle spin_;
    float lastMarkAngle_ = 0;
    bool onLine_ = false;
    int ticks_ = 0;
};

}  // namespace wagtide

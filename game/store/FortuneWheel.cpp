#include "game/store/FortuneWheel.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"

namespace wagtide {

void FortuneWheel::AddWheelOption(const ItemImage& wheelOptionImage, int mergeItemIdRewarded,
                                  int amount, int chance) {
    WheelPiece piece;
    piece.Icon = wheelOptionImage;
    piece.Label = "";
    piece.Amount = amount;
    piece.Chance = static_cast<float>(chance);
    piece.mergeItemIdRewarded = mergeItemIdRewarded;
    wheelPieces.push_back(piece);
}

engine::Vec2 FortuneWheel::PieceSize(int count) const {
    // The second test also keeps the division below from a zero or negative span when both limits
    // are equal or swapped.
    if (count <= piecesMin || piecesMax <= piecesMin) return pieceMaxSize;
    if (count >= piecesMax) return pieceMinSize;
    // Sizes shrink linearly as pieces are added: with limits 2 and 12, seven pieces give t = 0.5
    // and a size of 112.5 by 179.5, halfway between the default sizes.
    const float t =
        static_cast<float>(count - piecesMin) / static_cast<float>(piecesMax - piecesMin);
    return pieceMaxSize + (pieceMinSize - pieceMaxSize) * t;
}

void FortuneWheel::SetUpWheel() {
    const int count = static_cast<int>(wheelPieces.size());
    if (count == 0) return;
    // Whole degrees: seven pieces are 51 degrees apart, not 51.43.
    pieceAngle = static_cast<float>(360 / count);
    halfPieceAngle = pieceAngle / 2.0f;
    halfPieceAngleWithPaddings = halfPieceAngle - halfPieceAngle / 4.0f;

    if (paintFace) paintFace(count);
    const engine::Vec2 size = PieceSize(count) * wheelSize;
    for (int i = 0; i < count; ++i) {
        const float degrees = static_cast<float>(i) * pieceAngle;
        // Numbered before it is drawn: each piece's objects carry its own number.
        wheelPieces[static_cast<std::size_t>(i)].Index = i;
        if (wheelPiecePrefab && wheelPiecesParent != nullptr)
            wheelPiecePrefab(wheelPiecesParent, wheelPieces[static_cast<std::size_t>(i)], degrees,
                             size);
        if (linePrefab && linesParent != nullptr) linePrefab(linesParent, degrees + halfPieceAngle);
    }

    accumulatedWeight = 0;
    nonZeroChancesIndices.clear();
    for (int i = 0; i < count; ++i) {
        WheelPiece& piece = wheelPieces[static_cast<std::size_t>(i)];
        accumulatedWeight += piece.Chance;
        piece._weight = accumulatedWeight;
        piece.Index = i;
        if (piece.Chance > 0) nonZeroChancesIndices.push_back(i);
    }
    if (nonZeroChancesIndices.empty())
        engine::Log::Error("You can't set all pieces chance to zero");
}

double FortuneWheel::Draw01() {
    constexpr int kSteps = 1 << 30;
    return rand != nullptr ? static_cast<double>(rand->Range(0, kSteps)) / kSteps : 0.0;
}

int FortuneWheel::PieceIndexForDraw(double r) const {
    const double target = r * accumulatedWeight;
    for (const WheelPiece& piece : wheelPieces) {
        // With totals 10, 10 and 40, a draw of 0.5 has target 20 and lands on the third piece. A
        // draw of exactly 0 matches the first piece even if its chance is zero, which
        // GetRandomPieceIndex corrects.
        if (piece._weight >= target) return piece.Index;
    }
    return 0;
}

int FortuneWheel::GetRandomPieceIndex() {
    int index = PieceIndexForDraw(Draw01());
    if (index >= 0 && index < static_cast<int>(wheelPieces.size()) &&
        wheelPieces[static_cast<std::size_t>(index)].Chance <= 0 &&
        !nonZeroChancesIndices.empty()) {
        // A zero-chance piece was hit, so the winner is redrawn evenly among the pieces that can
        // win, without regard to their weights.
        const int pick =
            rand != nullptr ? rand->Range(0, static_cast<int>(nonZeroChancesIndices.size())) : 0;
        index = nonZeroChancesIndices[static_cast<std::size_t>(pick)];
    }
    return index;
}

void FortuneWheel::Spin() {
    if (_isSpinning || wheelPieces.empty()) return;
    _isSpinning = true;
    if (onSpinStartEvent) onSpinStartEvent();

    const int winner = GetRandomPieceIndex();
    if (onSpinDecidedEvent && winner >= 0 && winner < static_cast<int>(wheelPieces.size()))
        onSpinDecidedEvent(wheelPieces[static_cast<std::size_t>(winner)]);
    const float a = -(pieceAngle * static_cast<float>(winner));
    const float left = std::fmod(a + halfPieceAngleWithPaddings, 360.0f);
    const float right = std::fmod(a - halfPieceAngleWithPaddings, 360.0f);
    const float x = rand != nullptr ? rand->Range(left, right) : a;
    // Pieces are drawn clockwise from the pointer, so turning the wheel counter-clockwise by the
    // winner's angle brings it under the pointer; whole clockwise turns before that make the spin.
    const float end = -(x + 720.0f * static_cast<float>(spinDuration));
    if (wheelCircle == nullptr) {
        EndSpin(winner);
        return;
    }
    wheelCircle->SetRotation(0.0f);
    lastMarkAngle_ = 0.0f;
    onLine_ = false;
    spin_ = engine::DoRotate(*wheelCircle, end, static_cast<float>(spinDuration),
                             engine::RotateMode::Beyond360)
                .SetEase(engine::Ease::InOutQuart)
                .OnUpdate([this, life = Life()] {
                    if (life.Alive()) CheckTick();
                })
                .OnComplete([this, winner, life = Life()] {
                    if (life.Alive()) EndSpin(winner);
                });
}

void FortuneWheel::CheckTick() {
    if (!_isSpinning || wheelCircle == nullptr || halfPieceAngle <= 0) return;
    const float angle = wheelCircle->Rotation();
    if (std::fabs(angle - lastMarkAngle_) < halfPieceAngle) return;
    lastMarkAngle_ = angle;
    if (onLine_) {
        ++ticks_;
        if (playTick) playTick();
    }
    onLine_ = !onLine_;
}

void FortuneWheel::EndSpin(int winner) {
    // The flag and both handlers are cleared before the callback runs, so the callback can
    // register new handlers and spin again without having them wiped afterwards.
    _isSpinning = false;
    auto onEnd = std::move(onSpinEndEvent);
    onSpinStartEvent = nullptr;
    onSpinEndEvent = nullptr;
    if (onEnd && winner >= 0 && winner < static_cast<int>(wheelPieces.size()))
        onEnd(wheelPieces[static_cast<std::size_t>(winner)]);
}

}  // namespace wagtide

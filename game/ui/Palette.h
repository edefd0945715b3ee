#pragma once

#include "engine/core/Math.h"

namespace wagtide {

// The game's one colour language: soft pastels on warm cream, plum ink, chunky buttons whose
// face sits on a darker lip.
namespace Palette {

using engine::Color;

inline constexpr Color kBackground = Color::Hex(0xFFF4E8);
inline constexpr Color kBackgroundBlobA = Color::Hex(0xFFD9E4, 0.55f);
inline constexpr Color kBackgroundBlobB = Color::Hex(0xD8ECFF, 0.55f);
inline constexpr Color kBackgroundBlobC = Color::Hex(0xDDF5DA, 0.55f);

inline constexpr Color kCard = Color::Hex(0xFFFFFF);
inline constexpr Color kCardInset = Color::Hex(0xFFF0E2);
inline constexpr Color kShadow = Color::Hex(0x8A5A44, 0.22f);
inline constexpr Color kOutline = Color::Hex(0xF2DCCB);

inline constexpr Color kInk = Color::Hex(0x5A4867);
inline constexpr Color kInkSoft = Color::Hex(0x9C8BA8);
inline constexpr Color kInkOnColour = Color::Hex(0xFFFFFF);

inline constexpr Color kPrimary = Color::Hex(0x7ED492);
inline constexpr Color kPrimaryLip = Color::Hex(0x52AE68);
inline constexpr Color kSecondary = Color::Hex(0x8CC4FF);
inline constexpr Color kSecondaryLip = Color::Hex(0x5C97DB);
inline constexpr Color kAccent = Color::Hex(0xFFA3BC);
inline constexpr Color kAccentLip = Color::Hex(0xE3718F);
inline constexpr Color kWarm = Color::Hex(0xFFC56E);
inline constexpr Color kWarmLip = Color::Hex(0xE39C3A);
inline constexpr Color kDanger = Color::Hex(0xFF7E7E);
inline constexpr Color kDangerLip = Color::Hex(0xD95757);
inline constexpr Color kDisabled = Color::Hex(0xDCD5E0);
inline constexpr Color kDisabledLip = Color::Hex(0xBDB3C6);
inline constexpr Color kDisabledInk = Color::Hex(0x9D93A6);

inline constexpr Color kBadge = Color::Hex(0xFF5C74);
inline constexpr Color kTrack = Color::Hex(0xEFE3F1);
inline constexpr Color kExperience = Color::Hex(0xB48CFF);
inline constexpr Color kEnergy = Color::Hex(0x8ED86A);
inline constexpr Color kCoin = Color::Hex(0xFFCB47);
inline constexpr Color kGem = Color::Hex(0x6FCBFF);

inline constexpr Color kBoardFrame = Color::Hex(0xF1D7C0);
inline constexpr Color kCellLight = Color::Hex(0xFFFAF3);
inline constexpr Color kCellDark = Color::Hex(0xF8E9DA);
inline constexpr Color kCellSelected = Color::Hex(0xFFE27A);
inline constexpr Color kCellOutline = Color::Hex(0xF3DECB);
// A locked tile: a soft lilac tile with a white rim under a golden padlock.
inline constexpr Color kLockedTile = Color::Hex(0xEADFF4);
inline constexpr Color kLockedTileRim = Color::Hex(0xFFFFFF, 0.85f);
// A cobweb: a pale veil and a white web over the item, which shows through slightly paled.
inline constexpr Color kCobwebVeil = Color::Hex(0xFFFFFF, 0.38f);
inline constexpr Color kCobwebItem = Color::Hex(0xF2EEF6);
inline constexpr Color kDim = Color::Hex(0x3B2A46, 0.45f);

// Tile colours for pictures drawn on an item tile (branch colours).
inline constexpr Color kTileColours[] = {
    Color::Hex(0xFFD6A5), Color::Hex(0xFDFFB6), Color::Hex(0xCAFFBF), Color::Hex(0x9BF6FF),
    Color::Hex(0xA0C4FF), Color::Hex(0xBDB2FF), Color::Hex(0xFFC6FF), Color::Hex(0xFFADAD),
};

}  // namespace Palette

}  // namespace wagtide

#pragma once

#include <string_view>

namespace wagtide {

// The messages the general pop-up knows by name. Each has a title, a text and a picture; the
// texts are localization terms (see PopUpTerms.h), the pictures names of the picture manifest.
enum class PopUpMessage {
    NotEnoughEnergy,
    NotEnoughCoins,
    NotEnoughGems,
    NotEnoughHeartPoints,
    NotEnoughBodyPoints,
    NotEnoughMindPoints,
    BoardFull,
    ComingSoon,
    NoAdLoaded,
};

struct PopUpMessageContent {
    std::string_view titleTerm;
    std::string_view textTerm;
    std::string_view picture;
};

// The title term, text term and picture of a message. Throws std::out_of_range("message") for a
// value outside the enumeration.
PopUpMessageContent ContentOf(PopUpMessage message);

}  // namespace wagtide

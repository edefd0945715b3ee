/*
 * Maps each named message to its title term, text term and picture name, as constants that the
 * caller translates and shows.
 */
#include "game/ui/popups/PopUpMessage.h"

#include <stdexcept>

#include "game/ui/popups/PopUpTerms.h"

namespace wagtide {

// The returned views point at string literals, so they stay valid for the whole run and the result
// can be kept or copied freely.
PopUpMessageContent ContentOf(PopUpMessage message) {
    using namespace PopUpTerms;
    // There is no default case, so a compiler that checks enum switches can report a newly added
    // message that lacks its content.
    switch (message) {
        case PopUpMessage::NotEnoughEnergy:
            return {kTitleEnergy, kNotEnoughEnergy, "energy"};
        case PopUpMessage::NotEnoughCoins:
            return {kTitleCurrency, kNotEnoughCoins, "coin"};
        case PopUpMessage::NotEnoughGems:
            return {kTitleCurrency, kNotEnoughGems, "gem"};
        case PopUpMessage::NotEnoughHeartPoints:
            return {kTitlePoints, kNotEnoughHeartPoints, "heart"};
        case PopUpMessage::NotEnoughBodyPoints:
            return {kTitlePoints, kNotEnoughBodyPoints, "body"};
        case PopUpMessage::NotEnoughMindPoints:
            return {kTitlePoints, kNotEnoughMindPoints, "mind"};
        case PopUpMessage::BoardFull:
            return {kTitleBoardFull, kBoardFull, "full_board"};
        case PopUpMessage::ComingSoon:
            return {kTitleComingSoon, kComingSoon, "gift"};
        case PopUpMessage::NoAdLoaded:
            return {kTitleNoAd, kNoAdLoaded, "ad"};
    }
    // Reached only by a value that is no named member, such as a cast integer.
    throw std::out_of_range("message");
}

}  // namespace wagtide

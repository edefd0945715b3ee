/*
 * Holds two complete HTML documents and the paths they belong to as compile-time constants. The
 * views point at string literals, which live as long as the program, so they can be passed on
 * without copying or freeing.
 */
#pragma once

#include <string_view>

namespace wagtide::server {

// The pages the game's settings screen links to. A deployment that keeps its own legal texts
// elsewhere points the game at them; these say plainly what this server keeps.
inline constexpr std::string_view kTermsOfUsePath = "/legal/terms-of-use";
inline constexpr std::string_view kPrivacyPolicyPath = "/legal/privacy-policy";

// Adjacent literals are joined with nothing between them, so a space between words has to stand
// inside the quotes, as at the end of a line of prose here. Quotes within the HTML need a
// backslash.
inline constexpr std::string_view kTermsOfUsePage =
    "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
    "<title>Wagtide: Terms of Use</title></head><body style=\"font-family:sans-serif;"
    "max-width:40em;margin:2em auto;padding:0 1em;line-height:1.5\">"
    "<h1>Terms of Use</h1>"
    "<p>Wagtide is a casual game played for fun. You may play it for free; items, coins and gems "
    "in the game have no value outside it and cannot be exchanged for money.</p>"
    "<p>Purchases in the game are made through your device's store and follow its terms. Please "
    "play fairly and do not try to disturb the game's servers.</p>"
    "<p>The game is provided as it is, and we may change it or its content at any time.</p>"
    "</body></html>\n";

// As with the terms page, the style is inline and no script, image or stylesheet is referenced, so
// one response is enough to show it.
inline constexpr std::string_view kPrivacyPolicyPage =
    "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
    "<title>Wagtide: Privacy Policy</title></head><body style=\"font-family:sans-serif;"
    "max-width:40em;margin:2em auto;padding:0 1em;line-height:1.5\">"
    "<h1>Privacy Policy</h1>"
    "<p>When you pause the game it sends a copy of your game progress to our server, tagged with "
    "a random player number that is not linked to your name, your account or your device.</p>"
    "<p>If you send us feedback from the settings screen, we keep your message with the same "
    "player number. We use both only to improve the game and do not sell or share them.</p>"
    "<p>The game keeps your progress on your device; deleting the game deletes it.</p>"
    "</body></html>\n";

}  // namespace wagtide::server

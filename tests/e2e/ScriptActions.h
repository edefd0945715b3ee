/*
 * Builds the JSON pieces of a script for the game's driver; nothing runs until the array of them
 * is handed to RunGame. An action names its kind under "do", whereas Panel and Object give only a
 * place, which Drag takes as either of its ends.
 */
#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

// The scripted driver's actions, as the end-to-end runs write them.
namespace e2e::actions {

using nlohmann::json;

inline json Frames(int n) {
    return {{"do", "frames"}, {"count", n}};
}
inline json Tap(const std::string& object) {
    return {{"do", "tap"}, {"object", object}};
}
inline json TapPanel(int panel) {
    return {{"do", "tap"}, {"panel", panel}};
}
inline json Panel(int panel) {
    return {{"panel", panel}};
}
inline json Object(const std::string& name) {
    return {{"object", name}};
}
inline json Drag(json from, json to) {
    return {{"do", "drag"}, {"from", std::move(from)}, {"to", std::move(to)}};
}
inline json Drag(int fromPanel, int toPanel) {
    return Drag(Panel(fromPanel), Panel(toPanel));
}
inline json Wait(double seconds) {
    return {{"do", "wait"}, {"seconds", seconds}};
}
inline json Quit() {
    return {{"do", "quit"}};
}

}  // namespace e2e::actions

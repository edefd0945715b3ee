#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/headless/HeadlessHost.h"
#include "engine/render/PictureManifest.h"
#include "engine/web/FakeWeb.h"
#include "game/scenes/GameContext.h"
#include "support/HeadlessGame.h"

namespace wagtide {
class GameManager;
class MainSceneGraph;
class JsonPlayerData;
class WebLoadingManager;
}  // namespace wagtide

namespace boot {

// Both scenes of the game on the headless backend with the repository's content and pictures,
// an empty data folder and a fake web service that refuses every connection unless told
// otherwise.
class BootFixture : public ::testing::Test, protected testsupport::HeadlessGame {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a save text as the device's save before the game starts.
    void WriteSave(const std::string& text);
    // Opens the loading scene and runs its first frame.
    void OpenLoadingScene();
    // Opens the main scene directly and runs frames until its start routine has run.
    void OpenMainScene();
    // Frames of 1/60 s for the given game time.
    void Run(double seconds);
    bool Shown(const std::string& objectName) const;
    // Taps a shown control by name; false when there is none.
    bool Press(const std::string& buttonName);
    // A new player's first run past the loading bar: the offered puppy is taken, with a name.
    void ChooseStarterPuppy(const std::string& name = "Rex");

    wagtide::WebLoadingManager& Loading() const;
    wagtide::GameManager& Game() const;
    wagtide::MainSceneGraph& Graph() const;
    wagtide::JsonPlayerData& MainSave() const;

    // Off: the test answers web requests itself with web.Poll().
    bool pumpWeb = true;
};

}  // namespace boot

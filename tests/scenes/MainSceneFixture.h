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

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

class GameManager;
class MainSceneGraph;
class MergeGridManager;
class MergeItemManager;
class JsonPlayerData;

namespace testing {

// The main scene built from the repository's content and pictures on the headless backend, with
// an empty data folder: a first launch unless the test writes a save first.
class MainSceneFixture : public ::testing::Test, protected testsupport::HeadlessGame {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the main scene and runs frames until its start routine has run.
    void LaunchMainScene();
    // Frames for animations to end.
    void Settle(double seconds = 1.0);

    engine::SceneObject& Find(const std::string& name) const;
    engine::Label& LabelOf(const std::string& name) const;
    // The text of the first label at or below the named object.
    std::string TextOf(const std::string& name) const;
    bool Shown(const std::string& name) const;
    engine::SceneObject& Panel(int panelId) const;

    GameManager& Game() const;
    MainSceneGraph& Graph() const;
    MergeGridManager& Grid() const;
    JsonPlayerData& Save() const;
    MergeItemManager* ItemOn(int panelId) const;
    // -1 for an empty panel.
    int ItemIdOn(int panelId) const;

    // Whether the scene runs the first-time tutorial; the scene's other tests play as a player
    // who has finished it (set before SetUp).
    bool firstTimeTutorial = false;
    // Screen size in pixels of the next SetUp.
    engine::Vec2 screenSize{1080, 1920};
};

}  // namespace testing
}  // namespace wagtide

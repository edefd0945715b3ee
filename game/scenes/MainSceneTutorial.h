#pragma once

namespace wagtide {

class InventoryManager;
class SelfOpeningPopUps;
class StoreManager;
class TutorialManager;
struct Layers;
struct MapScreen;
struct PuppyPanel;

// What the main scene's tutorial is built on: the screen's layers and the screens and managers
// whose controls it gates and reads.
struct MainSceneTutorialParts {
    const Layers& layers;
    const MapScreen& map;
    const PuppyPanel& puppyPanel;
    StoreManager& store;
    // The bag (none: its steps have nothing to point at).
    InventoryManager* inventory = nullptr;
    // The pop-ups that open by themselves wait while the tutorial's step points at something
    // they would cover.
    SelfOpeningPopUps& selfOpeningPopUps;
};

// The first-time tutorial: its own parts (the instruction card, the cursor), and the controls
// and screens of the other features that it gates and reads.
TutorialManager& BuildMainSceneTutorial(const MainSceneTutorialParts& parts);

}  // namespace wagtide

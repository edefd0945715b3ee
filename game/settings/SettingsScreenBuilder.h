#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/ui/UiButton.h"

namespace engine {
class Device;
class Dropdown;
class LocalizedText;
class Random;
class SceneObject;
class Slider;
class Web;
}  // namespace engine

namespace wagtide {

class FeedBackManager;
class GameData;
class LanguageManager;
class PopUpFrame;

// Shows the player's recovery id each time the settings screen opens.
class PlayerIdText : public engine::Component {
  public:
    GameData* gameData = nullptr;
    engine::Handle<engine::LocalizedText> text;

  protected:
    void OnEnable() override;
};

// What the settings screen needs from outside the scene.
struct SettingsScreenOptions {
    GameData* gameData = nullptr;
    engine::Web* web = nullptr;
    engine::Random* random = nullptr;
    engine::Device* device = nullptr;  // opens the terms links; none in tests
    std::string contentServerBaseAddress;
    std::string probeAddress;
};

// The settings screen: a pop-up with the music and effect volumes, the language drop-down, the
// feedback form, the player's id and the links to the terms of use and the privacy policy.
struct SettingsScreen {
    engine::SceneObject* root = nullptr;
    PopUpFrame* frame = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* sfxSlider = nullptr;
    engine::Dropdown* languageDropdown = nullptr;
    LanguageManager* languageManager = nullptr;
    FeedBackManager* feedBackManager = nullptr;
};

// Builds the screen, hidden, on a full-screen pop-up layer.
SettingsScreen BuildSettingsScreen(engine::SceneObject* popUpLayer,
                                   const SettingsScreenOptions& options);

// The round button that opens the screen.
ButtonView BuildSettingsButton(engine::SceneObject* parent, const SettingsScreen& screen,
                               float diameter);

// The addresses of the two legal pages, on the content server.
std::string TermsOfUseAddress(const std::string& contentServerBaseAddress);
std::string PrivacyPolicyAddress(const std::string& contentServerBaseAddress);

}  // namespace wagtide

#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/ui/popups/PopUpMessage.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

class PopUpFrame;
enum class QuestType : std::int32_t;

// The game's one general message pop-up: a window on the pop-up layer above every screen, with a
// ribbon title, a text, an optional picture and an "OK" button. There is no queue: a second
// message replaces the first one's title, text and picture.
//
// Usage:
//   - The main scene builds one (BuildPopUpPanel) on its own "PopUpManager" object; builders
//     hand it to the managers that need it (it is a field of GameManager), and any code of the
//     main scene can reach it with PopUpManager::InScene().
//   - popUps->Show(PopUpMessage::NotEnoughEnergy) shows a message the game knows by name
//     (energy, coins, gems, heart/body/mind points, board full, coming soon, no ad loaded).
//   - popUps->ShowText(title, text, picture) shows texts the caller has already translated;
//     picture is a name of the picture manifest, empty for none.
//   - LoadPopUp / LoadPopUpPuppyConsumable / LoadPopUpInventoryFull are the classic calls of
//     the currency, tool shed and ads code. Close() hides the pop-up (its buttons do too).
class PopUpManager : public engine::Component {
  public:
    static constexpr const char* kObjectName = "PopUpManager";

    // The active scene's pop-up manager, or null when the scene has none.
    static PopUpManager* InScene();

    // Hides the picture, sets the text (already translated), shows the panel.
    void LoadPopUp(std::string_view text);
    // Heart, Body, Mind: the not-enough-points text and the currency's picture. Map and None
    // leave text and picture as they were. Every member then shows the panel and the picture.
    // Throws std::out_of_range("questType") for a value outside the enumeration.
    void LoadPopUpPuppyConsumable(QuestType questType);
    // The board-full text and picture, then shows panel and picture.
    void LoadPopUpInventoryFull();

    // A named message: its title, text and picture, then shows the panel.
    void Show(PopUpMessage message);
    // Texts already translated; an empty title shows the general title, an empty picture none.
    void ShowText(std::string_view title, std::string_view text, std::string_view picture = {});
    void Close();

    bool IsShown() const;
    std::string Title() const;
    std::string Text() const;
    // The picture shown, empty while the picture is hidden.
    std::string Picture() const;

    // Scene references (BuildPopUpPanel sets them).
    engine::SceneObject* popUpCanvas = nullptr;
    PopUpFrame* popUpFrame = nullptr;
    engine::Label* popUpTitle = nullptr;
    engine::Label* popUpText = nullptr;
    engine::Image* popUpImage = nullptr;
    // What is shown and hidden with the picture (the picture's backing); null: the picture.
    engine::SceneObject* popUpPictureArea = nullptr;
    // Picture names.
    std::string heartImage = "heart";
    std::string bodyImage = "body";
    std::string mindImage = "mind";
    std::string inventoryFullImage = "full_board";

  private:
    engine::SceneObject* PictureArea() const;
    void SetTitle(std::string_view text);
    void SetText(std::string_view text);
    void SetPicture(std::string_view picture);
    void ShowPicture(bool shown);
    void ShowPanel();
};

// Builds the pop-up's window on the pop-up layer (a full-screen canvas) and hands its parts to
// the manager. The window starts hidden.
void BuildPopUpPanel(engine::SceneObject* layer, PopUpManager& manager);

}  // namespace wagtide

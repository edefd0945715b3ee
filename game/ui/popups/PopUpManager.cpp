#include "game/ui/popups/PopUpManager.h"

#include <stdexcept>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"
#include "game/catalogue/Enums.h"
#include "game/ui/Palette.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiSound.h"
#include "game/ui/UiText.h"
#include "game/ui/popups/PopUpTerms.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 kWindowSize{860, 760};
constexpr Vec2 kPictureSize{210, 210};
constexpr Vec2 kOkButtonSize{380, 140};
// The text's band inside the content area: below the picture when one is shown.
constexpr float kTextTopWithPicture = 236;
// With the picture hidden the text moves up from 236 to 20, into the space of the 210-high disc.
constexpr float kTextTopWithoutPicture = 20;
// Keeps the text clear of the OK button, which is 140 high and sits 6 off the edge: 24 units stay
// between them.
constexpr float kTextBottom = 170;

std::string Translate(std::string_view term) {
    return engine::Localizer().Translate(term);
}

}  // namespace

// Looks the object up by name on each call and caches nothing, so the object must be named
// kObjectName and carry this component.
PopUpManager* PopUpManager::InScene() {
    SceneObject* object = engine::Scenes().FindByName(kObjectName);
    return object != nullptr ? object->GetComponent<PopUpManager>() : nullptr;
}

// Sets the general title again because an earlier message may have left its own on the ribbon.
void PopUpManager::LoadPopUp(std::string_view text) {
    SetTitle(Translate(PopUpTerms::kTitleDefault));
    ShowPicture(false);
    SetText(text);
    ShowPanel();
}

void PopUpManager::LoadPopUpPuppyConsumable(QuestType questType) {
    // Checked before anything is written, so a bad value leaves the pop-up as it was.
    if (!IsEnumMember(questType)) throw std::out_of_range("questType");
    switch (questType) {
        case QuestType::Heart:
            SetText(Translate(PopUpTerms::kNotEnoughHeartPoints));
            SetPicture(heartImage);
            break;
        case QuestType::Body:
            SetText(Translate(PopUpTerms::kNotEnoughBodyPoints));
            SetPicture(bodyImage);
            break;
        case QuestType::Mind:
            SetText(Translate(PopUpTerms::kNotEnoughMindPoints));
            SetPicture(mindImage);
            break;
        case QuestType::Map:
        case QuestType::None:
            break;
    }
    // Map and None skip this too, so they keep the title as well as the text and picture.
    if (questType == QuestType::Heart || questType == QuestType::Body ||
        questType == QuestType::Mind) {
        SetTitle(Translate(PopUpTerms::kTitlePoints));
    }
    ShowPanel();
    ShowPicture(true);
}

void PopUpManager::LoadPopUpInventoryFull() {
    SetTitle(Translate(PopUpTerms::kTitleBoardFull));
    SetText(Translate(PopUpTerms::kBoardFull));
    SetPicture(inventoryFullImage);
    ShowPanel();
    ShowPicture(true);
}

void PopUpManager::Show(PopUpMessage message) {
    const PopUpMessageContent content = ContentOf(message);
    std::string picture(content.picture);
    switch (message) {
        case PopUpMessage::NotEnoughHeartPoints:
            picture = heartImage;
            break;
        case PopUpMessage::NotEnoughBodyPoints:
            picture = bodyImage;
            break;
        case PopUpMessage::NotEnoughMindPoints:
            picture = mindImage;
            break;
        case PopUpMessage::BoardFull:
            picture = inventoryFullImage;
            break;
        default:
            break;
    }
    ShowText(Translate(content.titleTerm), Translate(content.textTerm), picture);
}

// An empty picture hides the picture area but leaves the image's old name in place. ShowText("",
// "Hi") shows the translated general title and "Hi", with the text starting at 20.
void PopUpManager::ShowText(std::string_view title, std::string_view text,
                            std::string_view picture) {
    SetTitle(title.empty() ? Translate(PopUpTerms::kTitleDefault) : std::string(title));
    SetText(text);
    if (!picture.empty()) SetPicture(picture);
    ShowPanel();
    ShowPicture(!picture.empty());
}

// The frame does the hiding when there is one; a manager given only a canvas switches that off
// instead. IsShown and ShowPanel choose in the same order, and the three must stay in step.
void PopUpManager::Close() {
    if (popUpFrame != nullptr) {
        popUpFrame->Hide();
    } else if (popUpCanvas != nullptr) {
        popUpCanvas->SetActive(false);
    }
}

bool PopUpManager::IsShown() const {
    if (popUpFrame != nullptr) return popUpFrame->Shown();
    return popUpCanvas != nullptr && popUpCanvas->ActiveSelf();
}

std::string PopUpManager::Title() const {
    return popUpTitle != nullptr ? popUpTitle->Text() : std::string();
}

std::string PopUpManager::Text() const {
    return popUpText != nullptr ? popUpText->Text() : std::string();
}

std::string PopUpManager::Picture() const {
    // The null test must come first, because PictureArea falls back to dereferencing popUpImage.
    if (popUpImage == nullptr || !PictureArea()->ActiveSelf()) return {};
    return popUpImage->Picture();
}

// Needs popUpImage or popUpPictureArea to be set; the callers here test popUpImage first.
SceneObject* PopUpManager::PictureArea() const {
    return popUpPictureArea != nullptr ? popUpPictureArea : &popUpImage->Object();
}

void PopUpManager::SetTitle(std::string_view text) {
    if (popUpTitle != nullptr) popUpTitle->SetText(text);
}

void PopUpManager::SetText(std::string_view text) {
    if (popUpText != nullptr) popUpText->SetText(text);
}

void PopUpManager::SetPicture(std::string_view picture) {
    if (popUpImage != nullptr) popUpImage->SetPicture(std::string(picture));
}

void PopUpManager::ShowPicture(bool shown) {
    if (popUpImage != nullptr) PictureArea()->SetActive(shown);
    if (popUpText != nullptr) {
        popUpText->Object().StretchToParent(0, shown ? kTextTopWithPicture : kTextTopWithoutPicture,
                                            0, kTextBottom);
    }
}

void PopUpManager::ShowPanel() {
    if (popUpCanvas == nullptr) return;
    // Done even when the window is already open, so a replacing message also comes in front of its
    // siblings.
    popUpCanvas->SetAsLastSibling();
    // Read before the window is opened; read afterwards it would be true and the sound would not
    // play. A message that replaces an open one changes the content without showing the frame
    // again or repeating the sound.
    const bool wasShown = IsShown();
    if (popUpFrame != nullptr) {
        if (!wasShown) popUpFrame->Show();
    } else {
        popUpCanvas->SetActive(true);
    }
    if (!wasShown) PlayUiSound("error");
}

void BuildPopUpPanel(SceneObject* layer, PopUpManager& manager) {
    PopUpView view = MakePopUp(layer, "MessagePopUp", "", kWindowSize);
    SceneObject* content = view.content;

    // The picture sits on a soft round disc; the two come and go together.
    PanelLook discLook = PanelLook::Pill(Palette::kCardInset);
    discLook.outlineWidth = 6;
    discLook.outlineColor = Palette::kOutline;
    engine::Image* disc =
        MakePanel(content, "PictureDisc", {0.5f, 0}, {0, 0}, kPictureSize, discLook);
    disc->raycastTarget = false;
    engine::Image* picture =
        MakePicture(&disc->Object(), "Picture", "", {0.5f, 0.5f}, {0, 0}, kPictureSize * 0.72f);

    engine::Label* text = MakeLabel(content, "Text", "", TextStyle::Body().Sized(46), 0, 0);
    text->Object().StretchToParent(0, kTextTopWithPicture, 0, kTextBottom);

    ButtonView ok = MakeButton(content, "PopUpOkButton", "OK", kOkButtonSize, ButtonKind::Primary);
    Place(*ok.root, {0.5f, 1}, {0, -6}, kOkButtonSize);
    ok.label->Object().AddComponent<engine::LocalizedText>()->SetTerm(PopUpTerms::kOk);
    PopUpFrame* frame = view.frame;
    ok.button->onClick.AddPersistentListener([frame, life = frame->Life()] {
        if (life.Alive()) frame->Hide();
    });

    manager.popUpCanvas = view.root;
    manager.popUpFrame = view.frame;
    manager.popUpTitle = view.title;
    manager.popUpText = text;
    manager.popUpImage = picture;
    manager.popUpPictureArea = &disc->Object();
}

}  // namespace wagtide

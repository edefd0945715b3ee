#include "game/settings/SettingsScreenBuilder.h"

#include <string>

#include "engine/device/Device.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Slider.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerData.h"
#include "game/services/FeedBackManager.h"
#include "game/services/LanguageManager.h"
#include "game/settings/SettingsNames.h"
#include "game/settings/SettingsTerms.h"
#include "game/ui/Palette.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 kWindowSize{960, 1580};
constexpr float kContentWidth = kWindowSize.x - 96;
constexpr float kRowHeight = 130;
constexpr float kIconSide = 84;
constexpr float kLabelLeft = 128;
constexpr float kControlRight = 28;
constexpr Vec2 kSliderSize{400, 40};
constexpr float kHandleSide = 76;
constexpr Vec2 kDropdownSize{390, 100};
constexpr float kDropdownRowHeight = 100;
constexpr int kFeedbackCharacterLimit = 500;

// The white cards that group the screen's rows on the cream window.
PanelLook SectionLook() {
    PanelLook look = PanelLook::Flat(Palette::kCard, 32);
    look.outlineWidth = 4;
    look.outlineColor = Palette::kOutline;
    return look;
}

std::string Text(const char* term) {
    return engine::Localizer().Translate(term);
}

engine::LocalizedText* Localize(engine::Label* label, const char* term) {
    auto* text = label->Object().AddComponent<engine::LocalizedText>();
    text->label = label;
    text->SetTerm(term);
    return text;
}

engine::Label* TermLabel(SceneObject* parent, std::string name, const char* term,
                         const TextStyle& style, float insetX = 0, float insetY = 0) {
    engine::Label* label = MakeLabel(parent, std::move(name), "", style, insetX, insetY);
    Localize(label, term);
    return label;
}

// An icon and a caption at the left of a row, the row's control placed by the caller.
SceneObject* MakeRow(SceneObject* card, const char* name, float top, const char* picture,
                     const char* term) {
    SceneObject* row = MakeChild(card, name, {0.5f, 0}, {0, top}, {kContentWidth - 40, kRowHeight});
    MakePicture(row, "Icon", picture, {0, 0.5f}, {24, 0}, {kIconSide, kIconSide});
    SceneObject* caption = MakeChild(row, "Caption", {0, 0.5f}, {kLabelLeft, 0}, {280, kRowHeight});
    TermLabel(caption, "Text", term,
              TextStyle::Heading().Sized(44).Aligned(engine::HorizontalAlign::Left));
    return row;
}

engine::Slider* MakeVolumeSlider(SceneObject* row, const char* name) {
    SceneObject* area = MakeChild(row, name, {1, 0.5f}, {-kControlRight - 20, 0},
                                  {kSliderSize.x + kHandleSide, kHandleSide + 24});
    auto* hit = area->AddComponent<engine::Image>();
    hit->SetColor(Palette::kCard.WithAlpha(0.0f));
    engine::Image* track = MakePanel(area, "Track", {0.5f, 0.5f}, {0, 0}, kSliderSize,
                                     PanelLook::Pill(Palette::kTrack));
    track->raycastTarget = false;
    SceneObject* fillArea = MakeFill(&track->Object(), "FillArea");
    SceneObject* fill = MakeFill(fillArea, "Fill");
    ApplyPanelLook(*fill->AddComponent<engine::Image>(), PanelLook::Pill(Palette::kPrimary));
    fill->GetComponent<engine::Image>()->raycastTarget = false;
    SceneObject* handleArea = MakeFill(&track->Object(), "HandleArea");
    SceneObject* handle =
        MakeChild(handleArea, "Handle", {0, 0.5f}, {0, 0}, {kHandleSide, kHandleSide});
    handle->SetPivot({0.5f, 0.5f});
    PanelLook knob = PanelLook::Pill(Palette::kCard);
    knob.outlineWidth = 8;
    knob.outlineColor = Palette::kPrimaryLip;
    knob.shadowBlur = 10;
    knob.shadowOffset = {0, 6};
    ApplyPanelLook(*handle->AddComponent<engine::Image>(), knob);
    handle->GetComponent<engine::Image>()->raycastTarget = false;

    auto* slider = area->AddComponent<engine::Slider>();
    slider->minValue = 0;
    slider->maxValue = 1;
    slider->fillRect = fill;
    slider->handleRect = handle;
    return slider;
}

SceneObject* MakeDropdownRow(SceneObject* parent, const std::string& text, int index,
                             bool selected) {
    SceneObject* row = parent->CreateChild("Option " + std::to_string(index));
    auto* face = row->AddComponent<engine::Image>();
    face->SetColor(selected ? Palette::kCellSelected : Palette::kCard);
    SceneObject* label = MakeFill(row, "Label", 28, 0, 28, 0);
    ApplyTextStyle(*label->AddComponent<engine::Label>(),
                   TextStyle::Heading().Sized(42).Aligned(engine::HorizontalAlign::Left));
    label->GetComponent<engine::Label>()->SetText(text);
    label->GetComponent<engine::Label>()->raycastTarget = false;
    if (selected) MakePicture(row, "Mark", "check", {1, 0.5f}, {-24, 0}, {52, 52});
    return row;
}

engine::Dropdown* MakeLanguageDropdown(SceneObject* row) {
    PanelLook look = PanelLook::Flat(Palette::kCardInset, 50);
    look.outlineWidth = 4;
    look.outlineColor = Palette::kOutline;
    engine::Image* box = MakePanel(row, SettingsNames::kLanguageDropdown, {1, 0.5f},
                                   {-kControlRight, 0}, kDropdownSize, look);
    SceneObject* boxObject = &box->Object();
    engine::Label* caption =
        MakeLabel(boxObject, "Caption", "",
                  TextStyle::Heading().Sized(42).Aligned(engine::HorizontalAlign::Left), 36, 0);
    SceneObject* arrow = MakeChild(boxObject, "Arrow", {1, 0.5f}, {-24, 0}, {60, 60});
    MakeLabel(arrow, "Text", "▼", TextStyle::Heading().Sized(34).With(Palette::kInkSoft));
    auto* dropdown = boxObject->AddComponent<engine::Dropdown>();
    dropdown->captionText = caption;
    dropdown->rowHeight = kDropdownRowHeight;
    dropdown->rowBuilder = &MakeDropdownRow;
    return dropdown;
}

SceneObject* MakeNotice(SceneObject* parent, const char* name, const char* term,
                        engine::Color colour, const char* picture) {
    SceneObject* notice = MakeChild(parent, name, {0.5f, 1}, {0, -28}, {kContentWidth - 80, 110});
    if (picture != nullptr) MakePicture(notice, "Icon", picture, {0, 0.5f}, {10, 0}, {72, 72});
    TermLabel(notice, "Text", term, TextStyle::Heading().Sized(40).With(colour),
              picture != nullptr ? 90 : 0, 0);
    notice->SetActive(false);
    return notice;
}

FeedBackManager* BuildFeedbackCard(SceneObject* content, float top,
                                   const SettingsScreenOptions& o) {
    engine::Image* card = MakePanel(content, "FeedbackCard", {0.5f, 0}, {0, top},
                                    {kContentWidth, 560}, SectionLook());
    SceneObject* cardObject = &card->Object();
    SceneObject* heading =
        MakeChild(cardObject, "Heading", {0.5f, 0}, {0, 18}, {kContentWidth - 60, 80});
    MakePicture(heading, "Icon", "mail", {0, 0.5f}, {0, 0}, {70, 70});
    TermLabel(heading, "Text", SettingsTerms::kFeedbackTitle,
              TextStyle::Heading().Sized(46).Aligned(engine::HorizontalAlign::Left), 90, 0);

    SceneObject* inputGroup =
        MakeChild(cardObject, "FeedbackInputGroup", {0.5f, 0}, {0, 108}, {kContentWidth - 60, 250});
    PanelLook fieldLook = PanelLook::Flat(Palette::kCardInset, 28);
    fieldLook.outlineWidth = 4;
    fieldLook.outlineColor = Palette::kOutline;
    engine::Image* fieldFace = MakePanel(inputGroup, SettingsNames::kFeedbackInput, {0.5f, 0.5f},
                                         {0, 0}, {kContentWidth - 60, 250}, fieldLook);
    SceneObject* fieldObject = &fieldFace->Object();
    TextStyle typed = TextStyle::Body().Sized(38).Aligned(engine::HorizontalAlign::Left);
    typed.verticalAlign = engine::VerticalAlign::Top;
    typed.wrap = true;
    engine::Label* text = MakeLabel(fieldObject, "Text", "", typed, 28, 22);
    TextStyle hint = typed.With(Palette::kInkSoft);
    engine::Label* placeholder = MakeLabel(fieldObject, "Placeholder", "", hint, 28, 22);
    Localize(placeholder, SettingsTerms::kFeedbackPlaceholder);
    auto* field = fieldObject->AddComponent<engine::InputField>();
    field->textLabel = text;
    field->placeholder = placeholder;
    field->multiLine = true;
    field->characterLimit = kFeedbackCharacterLimit;

    ButtonView send =
        MakeButton(cardObject, SettingsNames::kFeedbackSendButton,
                   Text(SettingsTerms::kFeedbackSend), {400, 124}, ButtonKind::Primary, "mail");
    Place(*send.root, {0.5f, 1}, {0, -30}, {400, 124});
    if (send.label) Localize(send.label, SettingsTerms::kFeedbackSend);

    SceneObject* sending =
        MakeNotice(cardObject, SettingsNames::kFeedbackSending, SettingsTerms::kFeedbackSending,
                   Palette::kInkSoft, "hourglass");
    // The thank-you takes the input's place: a big tick over a centred, wrapped line.
    SceneObject* sent = MakeChild(cardObject, SettingsNames::kFeedbackSent, {0.5f, 0}, {0, 108},
                                  {kContentWidth - 60, 300});
    MakePicture(sent, "Tick", "check", {0.5f, 0}, {0, 20}, {130, 130});
    SceneObject* thanks =
        MakeChild(sent, "Thanks", {0.5f, 0}, {0, 170}, {kContentWidth - 100, 120});
    TextStyle thanksStyle = TextStyle::Heading().Sized(44).With(Palette::kPrimaryLip);
    thanksStyle.wrap = true;
    TermLabel(thanks, "Text", SettingsTerms::kFeedbackThanks, thanksStyle);
    sent->SetActive(false);
    SceneObject* failed = MakeChild(cardObject, SettingsNames::kFeedbackFailed, {0.5f, 0}, {0, 362},
                                    {kContentWidth - 60, 50});
    TextStyle failedStyle = TextStyle::Caption().Sized(30).With(Palette::kDangerLip);
    failedStyle.bold = true;
    TermLabel(failed, "Text", SettingsTerms::kFeedbackFailed, failedStyle);
    failed->SetActive(false);

    auto* manager = cardObject->AddComponent<FeedBackManager>();
    manager->gameData = o.gameData;
    manager->web = o.web;
    manager->random = o.random;
    manager->contentServerBaseAddress = o.contentServerBaseAddress;
    manager->probeAddress = o.probeAddress;
    manager->inputText = field;
    manager->feedBackInput = inputGroup;
    manager->feedBackSent = sent;
    manager->feedBackFailed = failed;
    manager->feedBackButton = send.root;
    manager->feedBackSending = sending;
    engine::LifetimeRef alive = manager->Life();
    send.button->onClick.AddPersistentListener([manager, alive] {
        if (alive.Alive()) manager->SendFeedback();
    });
    return manager;
}

void BuildFooter(SceneObject* content, const SettingsScreenOptions& o) {
    SceneObject* footer = MakeChild(content, "Footer", {0.5f, 1}, {0, 0}, {kContentWidth, 250});
    SceneObject* id =
        MakeChild(footer, SettingsNames::kPlayerId, {0.5f, 0}, {0, 0}, {kContentWidth, 70});
    engine::Label* idLabel =
        MakeLabel(id, "Text", "", TextStyle::Caption().Sized(36).With(Palette::kInkSoft));
    auto* idText = Localize(idLabel, SettingsTerms::kPlayerId);
    auto* shower = id->AddComponent<PlayerIdText>();
    shower->gameData = o.gameData;
    shower->text = idText;

    engine::Device* device = o.device;
    struct Link {
        const char* name;
        const char* term;
        std::string address;
        float x;
    };
    const Link links[] = {{SettingsNames::kTermsOfUseLink, SettingsTerms::kTermsOfUse,
                           TermsOfUseAddress(o.contentServerBaseAddress), -216},
                          {SettingsNames::kPrivacyPolicyLink, SettingsTerms::kPrivacyPolicy,
                           PrivacyPolicyAddress(o.contentServerBaseAddress), 216}};
    for (const Link& link : links) {
        ButtonView button =
            MakeButton(footer, link.name, Text(link.term), {412, 112}, ButtonKind::Secondary);
        Place(*button.root, {0.5f, 1}, {link.x, -20}, {412, 112});
        if (button.label) {
            Localize(button.label, link.term);
            button.label->SetFontSize(30);
        }
        std::string address = link.address;
        button.button->onClick.AddPersistentListener([device, address] {
            if (device != nullptr) device->OpenUrl(address);
        });
    }
}

}  // namespace

void PlayerIdText::OnEnable() {
    std::string id;
    if (gameData != nullptr && gameData->jsonPlayerData != nullptr)
        id = gameData->jsonPlayerData->UserRecovery.value_or("");
    if (engine::LocalizedText* shown = text.Get()) shown->SetArguments({id});
}

std::string TermsOfUseAddress(const std::string& contentServerBaseAddress) {
    return contentServerBaseAddress + "legal/terms-of-use";
}

std::string PrivacyPolicyAddress(const std::string& contentServerBaseAddress) {
    return contentServerBaseAddress + "legal/privacy-policy";
}

SettingsScreen BuildSettingsScreen(SceneObject* popUpLayer, const SettingsScreenOptions& options) {
    PopUpView popUp = MakePopUp(popUpLayer, SettingsNames::kSettingsPanel, "", kWindowSize);
    Localize(popUp.title, SettingsTerms::kTitle);
    popUp.close.root->SetName(SettingsNames::kSettingsCloseButton);
    SceneObject* content = popUp.content;

    SettingsScreen screen;
    screen.root = popUp.root;
    screen.frame = popUp.frame;

    engine::Image* sound = MakePanel(content, "SoundCard", {0.5f, 0}, {0, 0},
                                     {kContentWidth, 2 * kRowHeight + 40}, SectionLook());
    SceneObject* music = MakeRow(&sound->Object(), "MusicRow", 20, "music", SettingsTerms::kMusic);
    screen.musicSlider = MakeVolumeSlider(music, SettingsNames::kMusicSlider);
    SceneObject* sfx =
        MakeRow(&sound->Object(), "SfxRow", 20 + kRowHeight, "sound", SettingsTerms::kEffects);
    screen.sfxSlider = MakeVolumeSlider(sfx, SettingsNames::kSfxSlider);

    const float languageTop = 2 * kRowHeight + 70;
    engine::Image* languageCard = MakePanel(content, "LanguageCard", {0.5f, 0}, {0, languageTop},
                                            {kContentWidth, kRowHeight + 40}, SectionLook());
    SceneObject* language =
        MakeRow(&languageCard->Object(), "LanguageRow", 20, "language", SettingsTerms::kLanguage);
    screen.languageDropdown = MakeLanguageDropdown(language);
    screen.languageManager = content->AddComponent<LanguageManager>();
    screen.languageManager->dropdown = screen.languageDropdown;

    const float feedbackTop = languageTop + kRowHeight + 70;
    screen.feedBackManager = BuildFeedbackCard(content, feedbackTop, options);
    BuildFooter(content, options);
    return screen;
}

ButtonView BuildSettingsButton(SceneObject* parent, const SettingsScreen& screen, float diameter) {
    ButtonView button = MakeRoundButton(parent, SettingsNames::kSettingsButton, "settings",
                                        diameter, ButtonKind::Secondary);
    PopUpFrame* frame = screen.frame;
    engine::LifetimeRef alive = frame->Life();
    button.button->onClick.AddPersistentListener([frame, alive] {
        if (alive.Alive()) frame->Show();
    });
    return button;
}

}  // namespace wagtide

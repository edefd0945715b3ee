#include "game/onboarding/OnBoardingScreenBuilder.h"

#include <cmath>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "game/onboarding/OnBoardingManager.h"
#include "game/onboarding/OnBoardingViewManager.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/puppies/PuppyPictureSets.h"
#include "game/puppies/PuppyViewBuilder.h"
#include "game/ui/Palette.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr float kCell = 230;
constexpr float kCellSpacing = 24;
constexpr int kPuppyNameLimit = 16;
constexpr Vec2 kCaretSize{6, 66};
constexpr float kCaretGap = 6;
constexpr float kCaretBlinkSeconds = 1.0f;

int CharacterCount(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// While the name is typed: a blinking caret after its last letter, and a counter of letters
// against the limit under the field, in the accent colour once the name is full.
class NameFieldCaret : public engine::Component {
  public:
    engine::InputField* input = nullptr;
    engine::Label* text = nullptr;
    engine::SceneObject* caret = nullptr;
    engine::Label* counter = nullptr;
    int limit = kPuppyNameLimit;

  protected:
    void Update(float deltaSeconds) override {
        if (input == nullptr || text == nullptr || caret == nullptr) return;
        const bool focused = input->IsFocused();

        blink_ = focused ? std::fmod(blink_ + deltaSeconds, kCaretBlinkSeconds) : 0.0f;
        const bool on = focused && blink_ < kCaretBlinkSeconds * 0.6f;
        caret->SetActive(on);
        if (on) {
            const float half = input->Text().empty() ? 0.0f : text->PreferredWidth() / 2;
            Place(*caret, {0.5f, 0.5f}, {half + kCaretGap, 0}, kCaretSize);
        }
        if (counter != nullptr) {
            const int count = CharacterCount(input->Text());
            counter->SetText(std::to_string(count) + " / " + std::to_string(limit));
            counter->SetColor(count >= limit ? Palette::kAccentLip : Palette::kInkSoft);
        }
    }

  private:
    float blink_ = 0.0f;
};

// The label starts empty because its text comes from the term. The component is given its label
// before the term, so it already has a target when the term is set.
engine::Label* TermLabel(SceneObject* parent, const char* name, const char* term, TextStyle style) {
    engine::Label* label = MakeLabel(parent, name, "", style);
    auto* text = label->Object().AddComponent<engine::LocalizedText>();
    text->label = label;
    text->SetTerm(term);
    return label;
}

// The term is translated once for the text MakeButton starts with, then attached to the label
// through LocalizedText. A button that comes back without a label keeps no link to its term.
ButtonView TermButton(SceneObject* parent, const char* name, const char* term, Vec2 size,
                      ButtonKind kind) {
    ButtonView button = MakeButton(parent, name, engine::Localizer().Translate(term), size, kind);
    if (button.label != nullptr) {
        auto* text = button.label->Object().AddComponent<engine::LocalizedText>();
        text->label = button.label;
        text->SetTerm(term);
    }
    return button;
}

// A full screen of its own over the loading scene: the backdrop colour and a ribbon title.
SceneObject* MakeScreen(SceneObject* area, const char* name, const char* titleTerm) {
    engine::Image* screen = MakeFillPanel(area, name, PanelLook::Flat(Palette::kBackground, 0));
    SceneObject* object = &screen->Object();
    // Both glows are decoration, so raycastTarget is off and they take no pointer input from what
    // lies behind them. The last number given to Flat is half the panel's side (280 for 560, 240
    // for 480); keep the two in step when resizing.
    MakePanel(object, "GlowA", {0.5f, 0}, {-320, 260}, {560, 560},
              PanelLook::Flat(Palette::kBackgroundBlobA, 280))
        ->raycastTarget = false;
    MakePanel(object, "GlowB", {0.5f, 0}, {330, 900}, {480, 480},
              PanelLook::Flat(Palette::kBackgroundBlobB, 240))
        ->raycastTarget = false;
    PanelLook ribbon = PanelLook::Pill(Palette::kAccent);
    ribbon.shadowBlur = 14;
    ribbon.outlineWidth = 6;
    ribbon.outlineColor = Palette::kCard;
    engine::Image* band = MakePanel(object, "Ribbon", {0.5f, 0}, {0, 90}, {800, 130}, ribbon);
    TextStyle titleStyle = TextStyle::Title().Sized(64).With(Palette::kInkOnColour);
    titleStyle.outlineWidth = 4;
    titleStyle.outlineColor = Palette::kAccentLip;
    TermLabel(&band->Object(), "Title", titleTerm, titleStyle);
    // The screen is returned inactive, so the caller fills it while it is hidden and something has
    // to activate it later.
    object->SetActive(false);
    return object;
}

// The options hold the generator's address, not a copy, so views built from them share one random
// sequence with the rest of the builder.
PuppyViewOptions BigPuppy(engine::Random& random) {
    PuppyViewOptions options;
    options.scale = 1.2f;
    options.withThoughtCloud = false;
    options.withBorder = false;
    options.random = &random;
    return options;
}

}  // namespace

OnBoardingManager* BuildOnBoarding(SceneObject* area, SceneObject* loadingPanel,
                                   JsonPlayerDataManager& save,
                                   const engine::PictureManifest& pictures,
                                   engine::Random& random) {
    SceneObject* root = area->CreateChild("OnBoarding");
    root->SetAnchors({0, 0}, {1, 1});
    auto* view = root->AddComponent<OnBoardingViewManager>();
    auto* manager = root->AddComponent<OnBoardingManager>();
    manager->onBoardingViewManager = view;
    manager->jsonPlayerDataManager = &save;
    view->loadingScreen = loadingPanel;
    manager->puppyAssetImages = PuppyPictureSets(pictures);

    // 1. The welcome card under the title art.
    engine::Image* welcome =
        MakePanel(area, "OnboardingStart", {0.5f, 1}, {0, -120}, {920, 520}, PanelLook::Card());
    SceneObject* start = &welcome->Object();
    SceneObject* heading = MakeChild(start, "Heading", {0.5f, 0}, {0, 50}, {820, 90});
    TermLabel(heading, "HeadingText", "ONBOARDING/welcome_title", TextStyle::Title().Sized(64));
    SceneObject* body = MakeChild(start, "Body", {0.5f, 0}, {0, 160}, {800, 150});
    TermLabel(body, "BodyText", "ONBOARDING/welcome_body", TextStyle::Body().Sized(40));
    ButtonView meet = TermButton(start, "OnboardingStartButton", "ONBOARDING/meet", {600, 140},
                                 ButtonKind::Primary);
    Place(*meet.root, {0.5f, 1}, {0, -50}, {600, 140});
    start->SetActive(false);
    view->onboardingStart = start;

    // 2. Choosing: the chosen puppy large with its description, the others in a row below.
    SceneObject* choose = MakeScreen(area, "OnboardingChoose", "ONBOARDING/choose_title");
    manager->onboarding2 = choose;
    manager->mainPuppyAnimationManager =
        BuildPuppyView(choose, "ChosenPuppy", {0.5f, 0}, {0, 620}, BigPuppy(random));
    engine::Image* about =
        MakePanel(choose, "About", {0.5f, 0}, {0, 1000}, {920, 230}, PanelLook::Card());
    TextStyle aboutStyle = TextStyle::Body().Sized(40);
    engine::Label* aboutText = MakeLabel(&about->Object(), "AboutText", "", aboutStyle, 40, 20);
    auto* aboutTerm = aboutText->Object().AddComponent<engine::LocalizedText>();
    aboutTerm->label = aboutText;
    view->puppyText = aboutTerm;

    engine::Image* shelf =
        MakePanel(choose, "PuppyRowShelf", {0.5f, 0}, {0, 1270}, {1040, 300}, PanelLook::Inset());
    SceneObject* row = MakeChild(&shelf->Object(), "PuppyRow", {0.5f, 0.5f}, {0, 0}, {1000, 280});
    auto* layout = row->AddComponent<engine::HorizontalLayout>();
    layout->spacing = kCellSpacing;
    layout->childAlignH = engine::HorizontalAlign::Center;
    layout->childAlignV = engine::VerticalAlign::Middle;
    manager->puppySelectOptionsParent = row;
    manager->puppySelectContent = row;
    manager->rowCellWidth = kCell;
    manager->rowSpacing = kCellSpacing;
    manager->puppySelectButton = [&random](SceneObject* parent) {
        SceneObject* cell = parent->CreateChild("PuppyOption");
        cell->SetSizeDelta({kCell, kCell + 20});
        PuppyViewOptions options;
        options.scale = 0.4f;
        options.withThoughtCloud = false;
        options.random = &random;
        return BuildPuppyView(cell, "OptionPuppy", {0.5f, 0.5f}, {0, 0}, options);
    };
    ButtonView confirm = TermButton(choose, "OnboardingConfirmButton", "ONBOARDING/confirm",
                                    {600, 150}, ButtonKind::Primary);
    Place(*confirm.root, {0.5f, 1}, {0, -110}, {600, 150});
    confirm.button->onClick.AddPersistentListener([manager] { manager->ConfirmPuppy(); });
    meet.button->onClick.AddPersistentListener([start, choose, manager] {
        start->SetActive(false);
        choose->SetActive(true);
        manager->CenterScrollRect();
    });

    // 3. Naming the puppy.
    SceneObject* name = MakeScreen(area, "OnboardingName", "ONBOARDING/name_title");
    manager->onboarding3 = name;
    manager->onboarding3Puppy =
        BuildPuppyView(name, "NamedPuppy", {0.5f, 0}, {0, 640}, BigPuppy(random));
    engine::Image* card =
        MakePanel(name, "NameCard", {0.5f, 0}, {0, 1010}, {920, 380}, PanelLook::Card());
    SceneObject* ask = MakeChild(&card->Object(), "Ask", {0.5f, 0}, {0, 40}, {820, 80});
    TermLabel(ask, "AskText", "ONBOARDING/name_question", TextStyle::Heading());
    engine::Image* field = MakePanel(&card->Object(), "PuppyNameInput", {0.5f, 0}, {0, 150},
                                     {760, 130}, PanelLook::Inset());
    SceneObject* fieldObject = &field->Object();
    TextStyle typed = TextStyle::Title().Sized(60);
    engine::Label* text = MakeLabel(fieldObject, "Text", "", typed, 24, 10);
    engine::Label* placeholder =
        TermLabel(fieldObject, "Placeholder", "ONBOARDING/name_placeholder",
                  typed.With(Palette::kInkSoft).Sized(48));
    auto* input = fieldObject->AddComponent<engine::InputField>();
    input->textLabel = text;
    input->placeholder = placeholder;
    input->characterLimit = kPuppyNameLimit;
    manager->puppyNameInput = input;
    engine::Image* caret = MakePanel(fieldObject, "Caret", {0.5f, 0.5f}, {0, 0}, kCaretSize,
                                     PanelLook::Flat(Palette::kInk, 3));
    caret->raycastTarget = false;
    caret->Object().SetActive(false);
    engine::Label* counter = MakeLabel(&card->Object(), "PuppyNameCounter", "",
                                       TextStyle::Body().Sized(30).With(Palette::kInkSoft));
    Place(counter->Object(), {0.5f, 0}, {0, 290}, {760, 44});
    counter->hAlign = engine::HorizontalAlign::Right;
    auto* decor = fieldObject->AddComponent<NameFieldCaret>();
    decor->input = input;
    decor->text = text;
    decor->caret = &caret->Object();
    decor->counter = counter;
    ButtonView done = TermButton(name, "OnboardingDoneButton", "ONBOARDING/done", {600, 150},
                                 ButtonKind::Primary);
    Place(*done.root, {0.5f, 1}, {0, -110}, {600, 150});
    done.button->onClick.AddPersistentListener([manager] { manager->OnBoardingCompleted(); });
    return manager;
}

}  // namespace wagtide

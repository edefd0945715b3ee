#include "game/scenes/LoadingScene.h"

#include "game/onboarding/OnBoardingManager.h"
#include "game/onboarding/OnBoardingScreenBuilder.h"

#include "game/analytics/SaveAnalytics.h"

#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/device/Device.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/scenes/GameContext.h"
#include "game/scenes/OwnedObject.h"
#include "game/services/LanguageManager.h"
#include "game/settings/SettingsScreenBuilder.h"
#include "game/settings/SettingsTerms.h"
#include "game/startup/MergeItemsJsonDownloader.h"
#include "game/startup/NoImageJsonDownloader.h"
#include "game/startup/WebLoadingManager.h"
#include "game/ui/Palette.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/UiBackdrop.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

using engine::Vec2;

// The label starts empty and its text comes from the LocalizedText on the same object. The target
// label is set before the term, so the component knows where to write when it receives the term.
engine::Label* MakeTermLabel(engine::SceneObject* parent, std::string name, std::string term,
                             const TextStyle& style) {
    engine::Label* label = MakeLabel(parent, std::move(name), "", style);
    auto* text = label->Object().AddComponent<engine::LocalizedText>();
    text->label = label;
    text->SetTerm(std::move(term));
    return label;
}

void MakeTitleArt(engine::SceneObject* area) {
    engine::SceneObject* art = MakeChild(area, "TitleArt", {0.5f, 0.0f}, {0, 330}, {760, 760});
    MakePanel(art, "Halo", {0.5f, 0.0f}, {0, 40}, {520, 520},
              PanelLook::Flat(Palette::kCard.WithAlpha(0.85f), 260));
    engine::Image* puppy = MakePicture(art, "Puppy", "puppy", {0.5f, 0.0f}, {0, 100}, {400, 400});
    // The scale goes to 1.06 and back without end, 0.9 seconds each way, so the puppy seems to
    // breathe.
    engine::DoScale(puppy->Object(), 1.06f, 0.9f)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
    MakePicture(art, "PawLeft", "paw", {0.5f, 0.0f}, {-300, 80}, {110, 110})
        ->Object()
        .SetRotation(18);
    MakePicture(art, "PawRight", "paw", {0.5f, 0.0f}, {300, 420}, {90, 90})
        ->Object()
        .SetRotation(-22);
    engine::SceneObject* title = MakeChild(art, "Title", {0.5f, 0.0f}, {0, 590}, {900, 170});
    MakeLabel(title, "TitleText", "Wagtide",
              TextStyle::Title().Sized(150).With(Palette::kAccentLip), 0, 0)
        ->outlineWidth = 0;
    engine::SceneObject* tag = MakeChild(art, "Tagline", {0.5f, 0.0f}, {0, 760}, {900, 80});
    MakeTermLabel(tag, "TaglineText", "LOADING/tagline",
                  TextStyle::Heading().With(Palette::kInkSoft));
}

engine::SceneObject* MakeLoadingPanel(engine::SceneObject* area, WebLoadingManager& manager) {
    engine::Image* card =
        MakePanel(area, "LoadingPanel", {0.5f, 1.0f}, {0, -220}, {860, 250}, PanelLook::Card());
    // The caption leaves room on its left for the spinning paw, so the two never overlap.
    engine::SceneObject* caption =
        MakeChild(&card->Object(), "Caption", {0.5f, 0.0f}, {0, 36}, {640, 60});
    MakeTermLabel(caption, "CaptionText", "LOADING/loading", TextStyle::Heading());

    // The bar: a pill track with a filled pill on it whose fill amount is the progress.
    engine::Image* track = MakePanel(&card->Object(), "LoadingBarTrack", {0.5f, 0.0f}, {0, 126},
                                     {700, 72}, PanelLook::Pill(Palette::kTrack));
    engine::Image* fill = MakePanel(&track->Object(), "LoadingBar", {0.5f, 0.5f}, {0, 0}, {688, 60},
                                    PanelLook::Pill(Palette::kPrimary));
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    // The number ends at the bar's middle and a percent sign follows it.
    engine::SceneObject* percent =
        MakeChild(&track->Object(), "LoadingBarTextArea", {0.5f, 0.5f}, {-80, 0}, {160, 60});
    TextStyle numberStyle = TextStyle::Number().Sized(40).Aligned(engine::HorizontalAlign::Right);
    numberStyle.outlineWidth = 4;
    numberStyle.outlineColor = Palette::kCard;
    engine::Label* percentText = MakeLabel(percent, "LoadingBarText", "0", numberStyle);
    engine::SceneObject* sign =
        MakeChild(&track->Object(), "PercentSign", {0.5f, 0.5f}, {26, 0}, {52, 60});
    MakeLabel(sign, "Text", "%", numberStyle.Aligned(engine::HorizontalAlign::Left).Sized(34));

    engine::Image* spinner =
        MakePicture(&card->Object(), "Spinner", "paw", {0.5f, 0.0f}, {-370, 34}, {64, 64});
    engine::DoRotate(spinner->Object(), -360.0f, 1.2f)
        .SetEase(engine::Ease::Linear)
        .SetRelative()
        .SetLoops(-1, engine::LoopType::Incremental);

    manager.loadingBar = fill;
    manager.loadingBarText = percentText;
    return &card->Object();
}

// The two documents the player accepts, each a link that opens it in the browser.
void MakeTermsLinks(engine::SceneObject* card, const std::string& contentServerBaseAddress) {
    engine::Device* device = nullptr;
    if (engine::Engine* engine = engine::Engine::Current())
        device = &engine->GetBackend().Platform();
    struct Link {
        const char* name;
        const char* term;
        std::string address;
        float x;
    };
    const Link links[] = {{"TermsOfUseLink", SettingsTerms::kTermsOfUse,
                           TermsOfUseAddress(contentServerBaseAddress), -210},
                          {"PrivacyPolicyLink", SettingsTerms::kPrivacyPolicy,
                           PrivacyPolicyAddress(contentServerBaseAddress), 210}};
    for (const Link& link : links) {
        ButtonView button = MakeButton(card, link.name, engine::Localizer().Translate(link.term),
                                       {400, 84}, ButtonKind::Secondary);
        Place(*button.root, {0.5f, 0.0f}, {link.x, 350}, {400, 84});
        if (button.label) {
            auto* text = button.label->Object().AddComponent<engine::LocalizedText>();
            text->label = button.label;
            text->SetTerm(link.term);
            button.label->SetFontSize(30);
        }
        const std::string address = link.address;
        button.button->onClick.AddPersistentListener([device, address] {
            if (device != nullptr) device->OpenUrl(address);
        });
    }
}

engine::SceneObject* MakeTermsPanel(engine::SceneObject* area, WebLoadingManager& manager) {
    engine::Image* card =
        MakePanel(area, "TermsPanel", {0.5f, 1.0f}, {0, -90}, {920, 620}, PanelLook::Card());
    engine::SceneObject* heading =
        MakeChild(&card->Object(), "Heading", {0.5f, 0.0f}, {0, 40}, {820, 80});
    MakeTermLabel(heading, "HeadingText", "LOADING/terms_title", TextStyle::Title().Sized(64));
    engine::Image* inset = MakePanel(&card->Object(), "TermsText", {0.5f, 0.0f}, {0, 124},
                                     {820, 210}, PanelLook::Inset());
    MakeTermLabel(&inset->Object(), "TermsBody", "LOADING/terms_body", TextStyle::Body().Sized(32));
    MakeTermsLinks(&card->Object(), manager.contentServerBaseAddress);
    ButtonView accept = MakeButton(&card->Object(), "AcceptTermsButton",
                                   engine::Localizer().Translate("LOADING/accept"), {560, 140},
                                   ButtonKind::Primary);
    Place(*accept.root, {0.5f, 1.0f}, {0, -30}, {560, 140});
    if (accept.label) {
        auto* text = accept.label->Object().AddComponent<engine::LocalizedText>();
        text->label = accept.label;
        text->SetTerm("LOADING/accept");
    }
    engine::LifetimeRef alive = manager.Life();
    WebLoadingManager* target = &manager;
    accept.button->onClick.AddPersistentListener([alive, target] {
        if (alive.Alive()) target->AcceptTerms();
    });
    return &card->Object();
}

}  // namespace

void BuildLoadingScene(engine::Scene&, GameContext& context) {
    // One rule for every screen: the background fills the window, the content keeps to the
    // reference area.
    engine::SceneObject* camera = engine::SceneObject::Create("LoadingCamera");
    camera->AddComponent<engine::Camera>()->background = Palette::kBackground;
    engine::SceneObject* canvas = MakeScreenCanvas("LoadingCanvas", 0);
    MakeScreenBackdrop(canvas);
    engine::SceneObject* area = MakeReferenceArea(canvas, "LoadingArea");
    MakeTitleArt(area);

    engine::SceneObject* managers = engine::SceneObject::Create("LoadingManagers");
    auto* save = managers->AddComponent<OwnedObject<JsonPlayerDataManager>>(
        std::make_unique<JsonPlayerDataManager>(
            context.files, context.wallClock, context.random,
            BaseUrls(context.settings.contentServerBaseAddress)));
    // A new record takes the language in use, by its listed name.
    save->Get().currentLanguage = [] { return engine::Localizer().CurrentLanguageName(); };
    auto* language = managers->AddComponent<LanguageManager>();
    ConnectAnalytics(save->Get(), context.services.analytics);
    auto* noImage = managers->AddComponent<NoImageJsonDownloader>();
    auto* mergeItems = managers->AddComponent<MergeItemsJsonDownloader>();

    auto* manager = managers->AddComponent<WebLoadingManager>();
    manager->jsonPlayerDataManager = &save->Get();
    manager->languageManager = language;
    manager->noImageDownloader = noImage;
    manager->mergeItemsDownloader = mergeItems;
    manager->contentServerBaseAddress = context.settings.contentServerBaseAddress;
    manager->probeUrl = context.settings.probeUrl;
    manager->contentRefreshBudgetSeconds = context.settings.contentRefreshBudgetSeconds;
    manager->web = &context.web;
    manager->files = &context.files;
    manager->loadingPanel = MakeLoadingPanel(area, *manager);
    manager->termsPanel = MakeTermsPanel(area, *manager);
    manager->loadingPanel->SetActive(false);
    manager->termsPanel->SetActive(false);
    manager->onBoardingManager =
        BuildOnBoarding(area, manager->loadingPanel, save->Get(), context.pictures, context.random);
    manager->onBoardingManager->onboardingCompleted.Connect(
        [manager] { manager->OnboardingCompleted(); });
}

}  // namespace wagtide

#include "game/scenes/LoadingScene.h"

#include "game/onboarding/OnBoardingScreenBuilder.h"

#include "game/analytics/SaveAnalytics.h"

#include <memory>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/scenes/GameContext.h"
#include "game/scenes/OwnedObject.h"
#include "game/services/LanguageManager.h"
#include "game/startup/MergeItemsJsonDownloader.h"
#include "game/startup/NoImageJsonDownloader.h"
#include "game/startup/WebLoadingManager.h"
#include "game/ui/Palette.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

using engine::Vec2;

engine::Label* MakeTermLabel(engine::SceneObject* parent, std::string name, std::string term,
                             const TextStyle& style) {
    engine::Label* label = MakeLabel(parent, std::move(name), "", style);
    auto* text = label->Object().AddComponent<engine::LocalizedText>();
    text->label = label;
    text->SetTerm(std::move(term));
    return label;
}

void MakeBackdrop(engine::SceneObject* area) {
    MakeFillPanel(area, "Background", PanelLook::Flat(Palette::kBackground, 0));
    // Soft pastel blobs behind the title.
    struct Blob {
        Vec2 offset;
        float size;
        engine::Color colour;
    };
    const Blob blobs[] = {{{-300, 260}, 520, Palette::kBackgroundBlobA},
                          {{330, 520}, 440, Palette::kBackgroundBlobB},
                          {{-260, 1260}, 480, Palette::kBackgroundBlobC},
                          {{320, 1500}, 380, Palette::kBackgroundBlobA}};
    int i = 0;
    for (const Blob& b : blobs) {
        MakePanel(area, "Blob" + std::to_string(i++), {0.5f, 0.0f}, b.offset, {b.size, b.size},
                  PanelLook::Flat(b.colour, b.size / 2));
    }
}

void MakeTitleArt(engine::SceneObject* area) {
    engine::SceneObject* art = MakeChild(area, "TitleArt", {0.5f, 0.0f}, {0, 330}, {760, 760});
    MakePanel(art, "Halo", {0.5f, 0.0f}, {0, 40}, {520, 520},
              PanelLook::Flat(Palette::kCard.WithAlpha(0.85f), 260));
    engine::Image* puppy = MakePicture(art, "Puppy", "puppy", {0.5f, 0.0f}, {0, 100}, {400, 400});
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
        MakePanel(area, "LoadingPanel", {0.5f, 1.0f}, {0, -220}, {860, 300}, PanelLook::Card());
    engine::SceneObject* caption =
        MakeChild(&card->Object(), "Caption", {0.5f, 0.0f}, {0, 36}, {760, 60});
    MakeTermLabel(caption, "CaptionText", "LOADING/loading", TextStyle::Heading());

    // The bar: a pill track with a filled pill on it whose fill amount is the progress.
    engine::Image* track = MakePanel(&card->Object(), "LoadingBarTrack", {0.5f, 0.0f}, {-40, 130},
                                     {660, 72}, PanelLook::Pill(Palette::kTrack));
    engine::Image* fill = MakePanel(&track->Object(), "LoadingBar", {0.5f, 0.5f}, {0, 0}, {648, 60},
                                    PanelLook::Pill(Palette::kPrimary));
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    engine::SceneObject* percent =
        MakeChild(&track->Object(), "LoadingBarTextArea", {0.5f, 0.5f}, {0, 0}, {300, 60});
    engine::Label* percentText =
        MakeLabel(percent, "LoadingBarText", "0", TextStyle::Number().Sized(40));

    engine::Image* spinner =
        MakePicture(&card->Object(), "Spinner", "paw", {0.5f, 0.0f}, {350, 128}, {72, 72});
    engine::DoRotate(spinner->Object(), -360.0f, 1.2f)
        .SetEase(engine::Ease::Linear)
        .SetRelative()
        .SetLoops(-1, engine::LoopType::Incremental);

    manager.loadingBar = fill;
    manager.loadingBarText = percentText;
    return &card->Object();
}

engine::SceneObject* MakeTermsPanel(engine::SceneObject* area, WebLoadingManager& manager) {
    engine::Image* card =
        MakePanel(area, "TermsPanel", {0.5f, 1.0f}, {0, -90}, {920, 620}, PanelLook::Card());
    engine::SceneObject* heading =
        MakeChild(&card->Object(), "Heading", {0.5f, 0.0f}, {0, 40}, {820, 80});
    MakeTermLabel(heading, "HeadingText", "LOADING/terms_title", TextStyle::Title().Sized(64));
    engine::Image* inset = MakePanel(&card->Object(), "TermsText", {0.5f, 0.0f}, {0, 130},
                                     {820, 270}, PanelLook::Inset());
    MakeTermLabel(&inset->Object(), "TermsBody", "LOADING/terms_body", TextStyle::Body().Sized(36));
    ButtonView accept = MakeButton(&card->Object(), "AcceptTermsButton",
                                   engine::Localizer().Translate("LOADING/accept"), {560, 140},
                                   ButtonKind::Primary);
    Place(*accept.root, {0.5f, 1.0f}, {0, -50}, {560, 140});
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
    engine::SceneObject* canvas = MakeScreenCanvas("LoadingCanvas", 0);
    engine::SceneObject* area = MakeReferenceArea(canvas, "LoadingArea");
    MakeBackdrop(area);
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
        BuildOnBoarding(area, *manager, save->Get(), context.pictures, context.random);
}

}  // namespace wagtide

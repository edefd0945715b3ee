#include "game/store/StoreScreenBuilder.h"

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/TopBarNames.h"
#include "game/store/StoreLoader.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreNames.h"
#include "game/store/StoreOptionManager.h"
#include "game/store/StoreSectionManager.h"
#include "game/store/StoreTerms.h"
#include "game/ui/Palette.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/UiBadge.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 kOptionSize{280, 350};
constexpr float kOptionSpacing = 18;
constexpr float kSectionTitleHeight = 84;
constexpr float kSectionPadding = 18;
constexpr Vec2 kMainWindow{1000, 1560};
constexpr Vec2 kTopUpWindow{1000, 1180};

void Localize(engine::Label* label, const char* term) {
    label->Object().AddComponent<engine::LocalizedText>()->SetTerm(term);
}

// A scrolling column inside a pop-up's content; returns the column the sections go into.
SceneObject* MakeSectionColumn(SceneObject* content, const char* name) {
    SceneObject* viewport = MakeFill(content, std::string(name) + "Viewport", 0, 10, 0, 0);
    auto* hit = viewport->AddComponent<engine::Image>();
    hit->SetColor(engine::Color{1, 1, 1, 0});
    viewport->AddComponent<engine::RectMask>();
    SceneObject* column = MakeChild(viewport, name, {0.5f, 0}, {0, 0}, {content->Size().x, 10});
    column->SetAnchors({0, 0}, {1, 0});
    column->SetPivot({0.5f, 0});
    column->SetSizeDelta({0, 10});
    auto* layout = column->AddComponent<engine::VerticalLayout>();
    layout->spacing = 26;
    layout->controlChildWidth = true;
    layout->fitContent = true;
    layout->padding = {0, 8, 0, 24};
    auto* scroll = viewport->AddComponent<engine::ScrollView>();
    scroll->content = column;
    scroll->viewport = viewport;
    return column;
}

StoreSectionManager* MakeSection(SceneObject* parent) {
    PanelLook look = PanelLook::Card();
    look.radius = 40;
    look.shadowBlur = 18;
    look.shadowOffset = {0, 8};
    look.outlineWidth = 4;
    engine::Image* card = MakePanel(parent, "StoreSection", {0, 0}, {0, 0}, {900, 400}, look);
    card->raycastTarget = false;
    SceneObject* object = &card->Object();
    auto* layout = object->AddComponent<engine::VerticalLayout>();
    layout->fitContent = true;
    layout->controlChildWidth = true;
    layout->padding = {kSectionPadding, 6, kSectionPadding, kSectionPadding};
    auto* section = object->AddComponent<StoreSectionManager>();

    SceneObject* title = MakeChild(object, "Title", {0, 0}, {0, 0}, {800, kSectionTitleHeight});
    section->storeTitleText = MakeLabel(title, "Text", "", TextStyle::Heading().Sized(48));
    SceneObject* rows = MakeChild(object, "Rows", {0, 0}, {0, 0}, {800, 10});
    auto* rowLayout = rows->AddComponent<engine::VerticalLayout>();
    rowLayout->fitContent = true;
    rowLayout->controlChildWidth = true;
    rowLayout->spacing = kOptionSpacing;
    section->storeRowHolder = rows;
    return section;
}

SceneObject* MakeRow(SceneObject* rowHolder) {
    SceneObject* row = MakeChild(rowHolder, "StoreRow", {0, 0}, {0, 0}, {800, kOptionSize.y});
    auto* layout = row->AddComponent<engine::HorizontalLayout>();
    layout->spacing = kOptionSpacing;
    layout->childAlignH = engine::HorizontalAlign::Center;
    layout->childAlignV = engine::VerticalAlign::Middle;
    return row;
}

struct OptionLook {
    engine::Color tile = Palette::kCardInset;
    ButtonKind buyKind = ButtonKind::Primary;
    std::string buyIcon;
    float buyTextSize = 44;
    std::string rewardPicture = "gift";
    float pictureSize = 150;
};

// The common option card: a tinted tile, the reward picture and amount, an "out of" tag, an
// info button, and at the bottom the buy button and the advertisement button in one place.
StoreOptionManager* MakeOption(SceneObject* row, const std::string& name, const OptionLook& look,
                               const std::string& buyName) {
    PanelLook tileLook = PanelLook::Flat(look.tile, 34);
    tileLook.outlineWidth = 4;
    tileLook.outlineColor = Palette::kOutline;
    engine::Image* tile = MakePanel(row, name, {0, 0}, {0, 0}, kOptionSize, tileLook);
    tile->raycastTarget = false;
    SceneObject* card = &tile->Object();
    auto* option = card->AddComponent<StoreOptionManager>();
    option->storeOption = card;

    engine::Image* glow = MakePicture(card, "Glow", "store_glow", {0.5f, 0}, {0, 14}, {200, 200});
    glow->SetAlpha(0.8f);
    option->itemRewarded =
        MakePicture(card, "Reward", look.rewardPicture, {0.5f, 0},
                    {0, 14 + (200 - look.pictureSize) / 2}, {look.pictureSize, look.pictureSize});
    TextStyle amount = TextStyle::Number().Sized(44).With(Palette::kInkOnColour);
    amount.outlineWidth = 5;
    amount.outlineColor = Palette::kInk;
    SceneObject* amountHolder = MakeChild(card, "Amount", {0.5f, 0}, {0, 196}, {260, 56});
    option->purchaseValueRewarded = MakeLabel(amountHolder, "Text", "", amount);

    PanelLook tagLook = PanelLook::Pill(Palette::kSecondaryLip);
    tagLook.outlineWidth = 3;
    tagLook.outlineColor = Palette::kCard;
    engine::Image* tag = MakePanel(card, "OutOf", {0, 0}, {12, 12}, {96, 46}, tagLook);
    tag->raycastTarget = false;
    option->outOfText = MakeLabel(&tag->Object(), "Text", "",
                                  TextStyle::Number().Sized(30).With(Palette::kInkOnColour));
    option->outOfTextHolder = &tag->Object();
    tag->Object().SetActive(false);

    ButtonView info = MakeRoundButton(card, "Info", "info", 58, ButtonKind::Secondary);
    Place(*info.root, {1, 0}, {-10, 10}, {58, 58});
    option->infoButton = info.root;
    info.button->onClick.AddPersistentListener([option, life = option->Life()] {
        if (life.Alive()) option->InvokeInfoButtonClickedEvent();
    });

    const Vec2 buySize{kOptionSize.x - 28, 92};
    ButtonView buy = MakeButton(card, buyName, "0", buySize, look.buyKind, look.buyIcon);
    Place(*buy.root, {0.5f, 1}, {0, -14}, buySize);
    if (buy.label) buy.label->SetFontSize(look.buyTextSize);
    option->storeOptionButton = buy.button;
    option->purchaseCost = buy.label;
    option->itemRequiredForPurchase = buy.icon;
    buy.button->onClick.AddPersistentListener([option, life = option->Life()] {
        if (life.Alive()) option->InvokeStoreOptionClickedEvent();
    });

    ButtonView ad = MakeButton(card, buyName + "Ad", "Watch", buySize, ButtonKind::Warm, "ad");
    Place(*ad.root, {0.5f, 1}, {0, -14}, buySize);
    if (ad.label) {
        ad.label->SetFontSize(40);
        Localize(ad.label, StoreTerms::kWatch);
    }
    option->adOptionButton = ad.button;
    ad.root->SetActive(false);
    return option;
}

// A pack's value: a sticker beside its picture ("+24 %") and a ribbon over its top edge for the
// group's best value. Both hidden until the store knows the prices.
void AddValueTags(StoreOptionManager& option) {
    SceneObject* card = &option.Object();
    // Both tags are pills edged in the card's colour, floating on a small shadow.
    auto tagLook = [](engine::Color fill) {
        PanelLook look = PanelLook::Pill(fill);
        look.outlineWidth = 4;
        look.outlineColor = Palette::kCard;
        look.shadowBlur = 8;
        look.shadowOffset = {0, 3};
        return look;
    };
    engine::Image* sticker = MakePanel(card, StoreNames::kPackBonusTag, {1, 0}, {-6, 76}, {128, 54},
                                       tagLook(Palette::kAccentLip));
    sticker->raycastTarget = false;
    sticker->Object().SetRotation(-10);
    TextStyle stickerText = TextStyle::Number().Sized(32).With(Palette::kInkOnColour);
    engine::Label* bonus = MakeLabel(&sticker->Object(), "Text", "", stickerText);
    option.bonusText = bonus->Object().AddComponent<engine::LocalizedText>();
    option.bonusTag = &sticker->Object();
    sticker->Object().SetActive(false);

    engine::Image* ribbon = MakePanel(card, StoreNames::kBestValueTag, {0.5f, 0}, {0, -14},
                                      {236, 50}, tagLook(Palette::kWarmLip));
    ribbon->raycastTarget = false;
    TextStyle ribbonText = TextStyle::OnButton().Sized(30);
    Localize(MakeLabel(&ribbon->Object(), "Text", "", ribbonText), StoreTerms::kBestValue);
    option.bestValueTag = &ribbon->Object();
    ribbon->Object().SetActive(false);
}

void BuildPiggyBankSection(SceneObject* column, StoreManager& store) {
    PanelLook look = PanelLook::Card();
    look.color = engine::Color::Hex(0xFFE9F0);
    look.radius = 40;
    look.shadowBlur = 18;
    look.shadowOffset = {0, 8};
    look.outlineWidth = 4;
    look.outlineColor = Palette::kAccent;
    engine::Image* card = MakePanel(column, "PiggyBankSection", {0, 0}, {0, 0}, {900, 250}, look);
    card->raycastTarget = false;
    SceneObject* object = &card->Object();
    MakePicture(object, "Glow", "store_glow", {0, 0.5f}, {10, 0}, {230, 230});
    MakePicture(object, "Piggy", "store_piggy_bank", {0, 0.5f}, {30, 0}, {190, 190});
    engine::Label* title = MakeLabel(
        object, "Title", "", TextStyle::Heading().Sized(46).Aligned(engine::HorizontalAlign::Left));
    title->Object().StretchToParent(250, 30, 300, 130);
    Localize(title, StoreTerms::kPiggyBankSection);
    engine::Label* note = MakeLabel(
        object, "Note", "",
        TextStyle::Body().Sized(32).Aligned(engine::HorizontalAlign::Left).With(Palette::kInkSoft));
    note->Object().StretchToParent(250, 110, 300, 30);
    Localize(note, StoreTerms::kPiggyBankNote);
    ButtonView claim = MakeButton(object, StoreNames::kClaimPiggyBankButton, "Free", {250, 110},
                                  ButtonKind::Accent, "gift");
    Place(*claim.root, {1, 0.5f}, {-28, 0}, {250, 110});
    if (claim.label) Localize(claim.label, StoreTerms::kPiggyBankClaim);
    StoreManager* manager = &store;
    claim.button->onClick.AddPersistentListener([manager, life = manager->Life()] {
        if (life.Alive()) manager->ClaimPiggyBank();
    });
    store.piggyBankStoreSection = object;
    store.piggyBankButton = claim.root;
}

PopUpView MakeStorePopUp(SceneObject* layer, const char* name, const char* closeName,
                         const char* titleTerm, Vec2 window) {
    PopUpView view = MakePopUp(layer, name, "", window);
    Localize(view.title, titleTerm);
    view.close.root->SetName(closeName);
    return view;
}

}  // namespace

void BuildStoreViews(SceneObject* popUpLayer, StoreManager& store, StoreLoader& loader) {
    PopUpView main =
        MakeStorePopUp(popUpLayer, StoreNames::kMainStore, StoreNames::kStoreCloseButton,
                       StoreTerms::kStoreTitle, kMainWindow);
    SceneObject* mainColumn = MakeSectionColumn(main.content, "MainStoreSections");
    BuildPiggyBankSection(mainColumn, store);

    PopUpView energy =
        MakeStorePopUp(popUpLayer, StoreNames::kEnergyTopUp, StoreNames::kEnergyTopUpCloseButton,
                       StoreTerms::kEnergyTopUpTitle, {1000, 650});
    SceneObject* energyColumn = MakeSectionColumn(energy.content, "EnergyOnlySections");
    PopUpView currencies = MakeStorePopUp(popUpLayer, StoreNames::kCurrencyTopUp,
                                          StoreNames::kCurrencyTopUpCloseButton,
                                          StoreTerms::kCurrencyTopUpTitle, kTopUpWindow);
    SceneObject* currencyColumn = MakeSectionColumn(currencies.content, "CurrenciesOnlySections");
    SceneObject* temporary = popUpLayer->CreateChild("StoreTemporarySections");
    temporary->SetActive(false);

    store.mainStorePopUp = main.root;
    store.mainStoreSectionHolder = mainColumn;
    store.energyOnlyPopUp = energy.root;
    store.energyOnlySectionHolder = energyColumn;
    store.currenciesOnlyPopUp = currencies.root;
    store.currenciesOnlySectionHolder = currencyColumn;
    store.temporarySectionHolder = temporary;
    store.gemImages = {"store_gems_1", "store_gems_2", "store_gems_3", "store_gems_4"};
    store.coinImages = {"store_coins_1", "store_coins_2", "store_coins_3", "store_coins_4"};
    store.storeLoader = &loader;
    store.mainStoreScroll = mainColumn->Parent()->GetComponent<engine::ScrollView>();

    loader.storeSectionPrefab = MakeSection;
    loader.storeRowPrefab = MakeRow;
    loader.storeOptionEnergyLeftPrefab = [](SceneObject* row) {
        OptionLook look;
        look.tile = engine::Color::Hex(0xE9F9E1);
        look.buyIcon = "gem";
        look.rewardPicture = "store_energy_pack";
        return MakeOption(row, "EnergyGemsOption", look, StoreNames::kBuyEnergyButton);
    };
    loader.storeOptionEnergyRightPrefab = [](SceneObject* row) {
        OptionLook look;
        look.tile = engine::Color::Hex(0xFFF4DA);
        look.rewardPicture = "store_energy_ad";
        StoreOptionManager* option = MakeOption(row, "EnergyAdOption", look, "EnergyAdBuyButton");
        option->GetAdOptionButton()->Object().SetName(StoreNames::kWatchEnergyAdButton);
        return option;
    };
    auto offers = std::make_shared<int>(0);
    loader.storeOptionDailyOfferPrefab = [offers](SceneObject* row) {
        OptionLook look;
        look.tile = engine::Color::Hex(0xF1EAFF);
        look.buyIcon = "coin";
        look.pictureSize = 140;
        const int k = (*offers)++;
        return MakeOption(row, "DailyOffer_" + std::to_string(k), look,
                          StoreNames::DailyOfferButton(k));
    };
    auto packs = std::make_shared<int>(0);
    loader.storeOptionIapPrefab = [packs](SceneObject* row) {
        OptionLook look;
        look.tile = engine::Color::Hex(0xE3F3FF);
        look.buyKind = ButtonKind::Secondary;
        look.buyTextSize = 32;
        look.pictureSize = 170;
        const int k = (*packs)++;
        StoreOptionManager* option =
            MakeOption(row, "Pack_" + std::to_string(k), look, "PackButton_" + std::to_string(k));
        AddValueTags(*option);
        return option;
    };
}

void BindStoreOpeners(SceneObject* topBar, StoreManager& store) {
    struct Opener {
        const char* counter;
        const char* name;
        void (StoreManager::*open)();
    };
    const Opener openers[] = {
        {TopBarNames::kEnergyCounter, StoreNames::kEnergyPlusButton,
         &StoreManager::LoadEnergyOnlyPopUp},
        {TopBarNames::kCoinsCounter, StoreNames::kCoinsPlusButton, &StoreManager::OpenCoins},
        {TopBarNames::kGemsCounter, StoreNames::kGemsPlusButton, &StoreManager::OpenGems},
    };
    StoreManager* manager = &store;
    for (const Opener& opener : openers) {
        SceneObject* counter = topBar->FindChild(opener.counter);
        SceneObject* plus = counter != nullptr ? counter->FindChild("Plus") : nullptr;
        auto* button = plus != nullptr ? plus->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr) continue;
        plus->SetName(opener.name);
        if (opener.open != &StoreManager::LoadEnergyOnlyPopUp &&
            store.storeNotification == nullptr) {
            BadgeView badge = MakeBadge(plus, StoreNames::kStoreBadge, 1, 44);
            badge.label->SetText("!");
            store.storeNotification = badge.root;
        }
        auto open = opener.open;
        button->onClick.AddPersistentListener([manager, open, life = manager->Life()] {
            if (life.Alive()) (manager->*open)();
        });
    }
}

}  // namespace wagtide

#include "game/puppies/PuppyScreenBuilder.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"
#include "game/catalogue/Puppies.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/puppies/PuppyScreenViewManager.h"
#include "game/puppies/PuppyTerms.h"
#include "game/puppies/PuppyViewBuilder.h"
#include "game/puppies/QuestItemViewManager.h"
#include "game/ui/Palette.h"
#include "game/ui/PopUpFrame.h"
#include "game/ui/QuestItemCount.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 kWindowSize{1000, 1660};
constexpr float kStageHeight = 560;
constexpr float kHolderHeight = 290;
constexpr float kHolderGap = 18;
constexpr float kSlotSide = 146;
// A quest shows as many slots as the catalogue lets a quest ask items for.
constexpr int kSlotsPerQuest = static_cast<int>(kPuppyQuestSlots);

// Keeps a button's colours in step with whether it can be pressed (the quests switch the reset
// button off while the puppy is still in its first quests).
class ButtonLookFollower : public engine::Component {
  public:
    // Set right after the component is added; until then the button is null and Update does
    // nothing.
    ButtonView view;

  protected:
    // Polls each frame and repaints only when the state differs from the last one painted, so code
    // that switches a button off need not know about its colours.
    void Update(float) override {
        if (!view.button || view.button->interactable == painted_) return;
        painted_ = view.button->interactable;
        view.SetEnabled(painted_);
    }

  private:
    // Starts true to match a button that is built enabled. One that is switched off before the
    // first Update still differs from this and gets repainted.
    bool painted_ = true;
};

// What sets one quest type apart on the screen: the stem of its object names, its picture, caption
// term and colour, and the names its two buttons are found by.
struct TypeLook {
    QuestType type;
    const char* name;
    const char* picture;
    const char* term;
    engine::Color colour;
    const char* completeName;
    const char* resetName;
};

// The order here is the order on screen, top to bottom, for both counters and holder cards. The
// loops that read this table count to 3, so a new entry needs them changed too, along with the
// switches that store the pieces in the view.
const TypeLook kTypes[] = {
    {QuestType::Heart, "Heart", "heart", PuppyTerms::kHeart, Palette::kAccent,
     PuppyNames::kHeartCompleteButton, PuppyNames::kHeartResetButton},
    {QuestType::Mind, "Mind", "mind", PuppyTerms::kMind, Palette::kExperience,
     PuppyNames::kMindCompleteButton, PuppyNames::kMindResetButton},
    {QuestType::Body, "Body", "body", PuppyTerms::kBody, Palette::kSecondary,
     PuppyNames::kBodyCompleteButton, PuppyNames::kBodyResetButton},
};

// The label is made without text of its own; the LocalizedText component is given the term and
// supplies the words.
engine::Label* Localized(SceneObject* parent, const char* name, const char* term,
                         const TextStyle& style) {
    engine::Label* label = MakeLabel(parent, name, "", style);
    label->Object().AddComponent<engine::LocalizedText>()->SetTerm(term);
    return label;
}

QuestItemViewManager* BuildSlot(SceneObject* row, const TypeLook& look, int index) {
    SceneObject* slotObject =
        MakeChild(row, std::string(look.name) + "Slot_" + std::to_string(index), {0, 0.5f},
                  {index * (kSlotSide + 12.0f), 0}, {kSlotSide, kSlotSide});
    auto* slot = slotObject->AddComponent<QuestItemViewManager>();
    slot->questItem = slotObject;
    PanelLook bgLook = PanelLook::Inset();
    bgLook.color = Palette::kCard;
    bgLook.radius = 34;
    bgLook.outlineWidth = 5;
    bgLook.outlineColor = Palette::kOutline;
    engine::Image* bg = MakeFillPanel(slotObject, "Background", bgLook);
    slot->questItemBg = bg;
    slot->nonHandedInBgColor = Palette::kCardInset;
    slot->handedInBgColor = engine::Color::Hex(0xDDF5DA);
    slot->questItemButton = slotObject->AddComponent<engine::Button>();
    slot->questItemButton->onClick.AddPersistentListener([slot, life = slot->Life()] {
        if (life.Alive()) slot->HandInQuestItemAttempt();
    });
    slot->questItemImage = MakePicture(slotObject, "Item", "", {0.5f, 0.5f}, {0, 0},
                                       {kSlotSide * 0.74f, kSlotSide * 0.74f});
    slot->itemImageObtainedColor = engine::Color{1, 1, 1, 0.4f};
    slot->questItemCheckMark =
        MakePicture(slotObject, "CheckMark", "check_blue", {1, 0}, {10, -10}, {58, 58});
    slot->questItemCheckMark->Object().SetActive(false);
    // The small info button opens the item's branch.
    ButtonView info =
        MakeRoundButton(slotObject, std::string(look.name) + "SlotInfo_" + std::to_string(index),
                        "info", 54, ButtonKind::Secondary);
    Place(*info.root, {1, 1}, {12, 12}, {54, 54});
    info.button->onClick.AddPersistentListener([slot, life = slot->Life()] {
        if (life.Alive()) slot->QuestItemInfoButtonClick();
    });
    slot->infoButton = info.root;
    slot->questItemCount = MakeQuestItemCount(slotObject, kSlotSide);
    slotObject->SetActive(false);
    return slot;
}

// A pill with the quest's point ("+1" beside the type's icon) and its experience.
PuppyScreenViewManager::QuestReward BuildReward(SceneObject* holder, const TypeLook& look) {
    PanelLook pillLook = PanelLook::Pill(Palette::kCardInset);
    pillLook.outlineWidth = 3;
    pillLook.outlineColor = Palette::kOutline;
    engine::Image* pill = MakePanel(holder, std::string(look.name) + "QuestReward", {1, 0}, {0, 14},
                                    {236, 62}, pillLook);
    pill->raycastTarget = false;
    SceneObject* root = &pill->Object();
    const TextStyle number = TextStyle::Number().Sized(32).Aligned(engine::HorizontalAlign::Left);
    MakePicture(root, "PointIcon", look.picture, {0, 0.5f}, {12, 0}, {46, 46});
    engine::Label* points = MakeLabel(root, "Points", "", number);
    Place(points->Object(), {0, 0.5f}, {62, 0}, {56, 50});
    MakePicture(root, "ExperienceIcon", "xp", {0, 0.5f}, {120, 0}, {46, 46});
    engine::Label* experience = MakeLabel(root, "Experience", "", number);
    Place(experience->Object(), {0, 0.5f}, {168, 0}, {64, 50});
    root->SetActive(false);
    return {root, points, experience};
}

void BuildHolder(SceneObject* content, PuppyScreenViewManager& view, const TypeLook& look,
                 int index) {
    const float top = kStageHeight + 24 + index * (kHolderHeight + kHolderGap);
    PanelLook cardLook = PanelLook::Card();
    cardLook.radius = 44;
    cardLook.shadowBlur = 16;
    engine::Image* card = MakePanel(content, std::string(look.name) + "Quest", {0.5f, 0}, {0, top},
                                    {kWindowSize.x - 96, kHolderHeight}, cardLook);
    card->raycastTarget = false;
    SceneObject* cardObject = &card->Object();
    // A coloured strip and the type's badge on the left.
    engine::Image* strip = MakePanel(cardObject, "Strip", {0, 0.5f}, {0, 0},
                                     {22, kHolderHeight - 60}, PanelLook::Pill(look.colour));
    strip->raycastTarget = false;
    PanelLook badgeLook = PanelLook::Pill(look.colour.WithAlpha(0.25f));
    engine::Image* badge =
        MakePanel(cardObject, "Badge", {0, 0.5f}, {40, -20}, {128, 128}, badgeLook);
    badge->raycastTarget = false;
    MakePicture(&badge->Object(), "Icon", look.picture, {0.5f, 0.5f}, {0, 0}, {82, 82});
    engine::Label* caption =
        Localized(cardObject, "Caption", look.term, TextStyle::Heading().Sized(34));
    Place(caption->Object(), {0, 1}, {24, -18}, {160, 48});

    // Holder panel: the slots and the two buttons; hidden while a point flies in.
    SceneObject* holder = MakeFill(cardObject, "Holder", 180, 0, 18, 0);
    SceneObject* row =
        MakeChild(holder, "Slots", {0, 0.5f}, {0, 0}, {kSlotsPerQuest * kSlotSide + 24, kSlotSide});
    std::vector<QuestItemViewManager*> slots;
    for (int k = 0; k < kSlotsPerQuest; ++k) slots.push_back(BuildSlot(row, look, k));

    constexpr Vec2 kButtonSize{236, 112};
    ButtonView complete = MakeButton(holder, look.completeName, PuppyTerms::kComplete, kButtonSize,
                                     ButtonKind::Primary, "check");
    Place(*complete.root, {1, 0.5f}, {0, 0}, kButtonSize);
    complete.label->Object().AddComponent<engine::LocalizedText>()->SetTerm(PuppyTerms::kComplete);
    ButtonView reset =
        MakeButton(holder, look.resetName, PuppyTerms::kReset, kButtonSize, ButtonKind::Warm, "ad");
    Place(*reset.root, {1, 0.5f}, {0, 0}, kButtonSize);
    reset.root->AddComponent<ButtonLookFollower>()->view = reset;
    reset.label->Object().AddComponent<engine::LocalizedText>()->SetTerm(PuppyTerms::kReset);
    for (ButtonView* button : {&complete, &reset}) {
        if (button->label) button->label->SetFontSize(34);
        button->root->SetActive(false);
    }

    // What the quest gives, above its buttons.
    const PuppyScreenViewManager::QuestReward reward = BuildReward(holder, look);

    // Start of the point's flight: the middle of the slots.
    SceneObject* from = MakeChild(holder, "GainStart", {0.3f, 0.5f}, {0, 0}, {10, 10});

    switch (look.type) {
        case QuestType::Heart:
            view.heartQuestsHolderPanel = holder;
            view.heartButton = complete.button;
            view.heartResetButton = reset.button;
            view.heartQuestObjectives = slots;
            view.heartInitialPosition = from;
            view.heartReward = reward;
            break;
        case QuestType::Mind:
            view.mindQuestsHolderPanel = holder;
            view.mindButton = complete.button;
            view.mindResetButton = reset.button;
            view.mindQuestObjectives = slots;
            view.mindInitialPosition = from;
            view.mindReward = reward;
            break;
        default:
            view.bodyQuestsHolderPanel = holder;
            view.bodyButton = complete.button;
            view.bodyResetButton = reset.button;
            view.bodyQuestObjectives = slots;
            view.bodyInitialPosition = from;
            view.bodyReward = reward;
            break;
    }
}

void BuildCounters(SceneObject* stage, PuppyScreenViewManager& view) {
    for (int i = 0; i < 3; ++i) {
        const TypeLook& look = kTypes[i];
        PanelLook pillLook = PanelLook::Pill(Palette::kCard);
        pillLook.outlineWidth = 6;
        pillLook.outlineColor = look.colour;
        engine::Image* pill = MakePanel(stage, std::string(look.name) + "Counter", {0, 0},
                                        {30, 60 + i * 120.0f}, {230, 96}, pillLook);
        pill->raycastTarget = false;
        SceneObject* icon = MakeChild(&pill->Object(), "Icon", {0, 0.5f}, {-10, 0}, {96, 96});
        MakePicture(icon, "Picture", look.picture, {0.5f, 0.5f}, {0, 0}, {84, 84});
        engine::Label* value =
            MakeLabel(&pill->Object(), "Value", "0", TextStyle::Number().Sized(46), 0, 0);
        value->Object().StretchToParent(96, 0, 16, 0);
        // The icon that flies onto the counter when a quest of the type is completed.
        engine::Image* extra = MakePicture(stage->Parent(), std::string("Extra") + look.name,
                                           look.picture, {0, 0}, {0, 0}, {84, 84});
        extra->Object().SetPivot({0.5f, 0.5f});
        extra->Object().SetActive(false);
        switch (look.type) {
            case QuestType::Heart:
                view.heartText = value;
                view.heartIcon = icon;
                view.extraHeart = &extra->Object();
                break;
            case QuestType::Mind:
                view.mindText = value;
                view.mindIcon = icon;
                view.extraMind = &extra->Object();
                break;
            default:
                view.bodyText = value;
                view.bodyIcon = icon;
                view.extraBody = &extra->Object();
                break;
        }
    }
}

}  // namespace

PuppyScreen BuildPuppyScreen(SceneObject* parent, engine::Random* random) {
    PopUpView popUp = MakePopUp(parent, PuppyNames::kPuppyScreen, "", kWindowSize);
    popUp.close.root->SetName(PuppyNames::kPuppyScreenClose);
    auto* view = popUp.root->AddComponent<PuppyScreenViewManager>();
    view->puppyName = popUp.title;
    SceneObject* content = MakeFill(&popUp.window->Object(), "PuppyContent", 48, 80, 48, 40);

    PanelLook stageLook = PanelLook::Flat(engine::Color::Hex(0xE3F1FF), 48);
    engine::Image* stage = MakePanel(content, "Stage", {0.5f, 0}, {0, 0},
                                     {kWindowSize.x - 96, kStageHeight}, stageLook);
    stage->raycastTarget = false;
    SceneObject* stageObject = &stage->Object();
    engine::Image* grass =
        MakePanel(stageObject, "Grass", {0.5f, 1}, {0, 0}, {kWindowSize.x - 96, 150},
                  PanelLook::Flat(engine::Color::Hex(0xCDEDC4), 48));
    grass->raycastTarget = false;

    PuppyViewOptions options;
    options.scale = 0.92f;
    options.withThoughtCloud = false;
    options.random = random;
    view->puppyScreenPuppyAnimationManager =
        BuildPuppyView(stageObject, "LargePuppy", {0.62f, 0.5f}, {0, 6}, options);

    BuildCounters(stageObject, *view);
    for (int i = 0; i < 3; ++i) BuildHolder(content, *view, kTypes[i], i);
    // The flying icons pass over the holder cards.
    for (SceneObject* extra : {view->extraHeart, view->extraMind, view->extraBody})
        extra->SetAsLastSibling();

    PuppyScreen screen;
    screen.PuppyScreenObject = popUp.root;
    screen.PuppyScreenViewManager = view;
    return screen;
}

}  // namespace wagtide

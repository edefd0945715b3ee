#include "game/puppies/PuppyViewBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/puppies/PuppyAnimationManager.h"
#include "game/ui/Palette.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiText.h"

namespace wagtide {
namespace {

// The head turns about the neck, the tail about its base (points of their pictures).
constexpr engine::Vec2 kHeadPivot{0.5f, 0.86f};
// Measured from the picture's top left corner as a fraction of its size: 16 percent across and 86
// percent down.
constexpr engine::Vec2 kTailPivot{0.16f, 0.86f};

// Every part is anchored to its parent's centre, with the pivot alone deciding what it turns
// about. Parts ignore presses, leaving them to the puppy's button, and stretch to whatever size
// they are given.
engine::Image* MakePart(engine::SceneObject* parent, const char* name, engine::Vec2 pivot) {
    engine::SceneObject* object = parent->CreateChild(name);
    object->SetAnchor({0.5f, 0.5f});
    object->SetPivot(pivot);
    auto* image = object->AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->preserveAspect = false;
    return image;
}

}  // namespace

PuppyAnimationManager* BuildPuppyView(engine::SceneObject* parent, std::string name,
                                      engine::Vec2 anchor, engine::Vec2 offset,
                                      const PuppyViewOptions& options) {
    engine::SceneObject* root = parent->CreateChild(std::move(name));
    root->SetAnchor(anchor);
    root->SetPivot({0.5f, 0.5f});
    root->SetSizeDelta(options.size);
    root->SetAnchoredPosition(offset);
    root->SetScale(options.scale);
    auto* view = root->AddComponent<PuppyAnimationManager>();
    view->puppy = root;
    view->random = options.random;
    view->puppyButton = options.button;
    if (!view->puppyButton) {
        auto* hit = root->AddComponent<engine::Image>();
        hit->SetColor(engine::Color{1, 1, 1, 0});
        view->puppyButton = root->AddComponent<engine::Button>();
    }

    if (options.withBorder) {
        PanelLook ring = PanelLook::Pill(Palette::kCellSelected.WithAlpha(0.35f));
        ring.outlineWidth = 14;
        ring.outlineColor = Palette::kWarm;
        engine::Image* border = MakePanel(root, "Border", {0.5f, 0.5f}, {0, 10},
                                          {options.size.x, options.size.x}, ring);
        border->raycastTarget = false;
        view->puppyBorder = &border->Object();
        view->puppyBorder->SetActive(false);
    }
    // A soft shadow the puppy sits on.
    engine::Image* shadow =
        MakePanel(root, "Shadow", {0.5f, 1.0f}, {0, -8}, {options.size.x * 0.62f, 56},
                  PanelLook::Pill(Palette::kShadow.WithAlpha(0.16f)));
    shadow->raycastTarget = false;

    view->puppyTail = MakePart(root, "Tail", kTailPivot);
    view->puppyBody = MakePart(root, "Body", {0.5f, 0.5f});
    view->puppyHead = MakePart(root, "Head", kHeadPivot);
    view->puppyEyes = MakePart(&view->puppyHead->Object(), "Eyes", {0.5f, 0.5f});

    if (options.withThoughtCloud) {
        engine::Image* cloud = MakePicture(root, "ThoughtCloud", "puppy_thought_cloud",
                                           {0.5f, 0.5f}, options.cloudAt, options.cloudSize);
        cloud->preserveAspect = false;
        engine::Vec2 itemSize{options.cloudSize.y * 0.56f, options.cloudSize.y * 0.56f};
        view->thoughtCloudMergeItemImage =
            MakePicture(&cloud->Object(), "WantedItem", "", {0.5f, 0.5f}, {14, -14}, itemSize);
        view->thoughtCloudImage = cloud;
        // Under the cloud, what its quest gives; a child of the cloud, so it comes and goes
        // with it.
        const engine::Vec2 cloudSize = options.cloudSize;
        PanelLook pillLook = PanelLook::Pill(Palette::kCard);
        pillLook.outlineWidth = cloudSize.y * 0.02f;
        pillLook.outlineColor = Palette::kOutline;
        pillLook.shadowBlur = cloudSize.y * 0.04f;
        const engine::Vec2 pillSize{cloudSize.x * 0.98f, cloudSize.y * 0.34f};
        engine::Image* pill =
            MakePanel(&cloud->Object(), "QuestReward", {0.5f, 1},
                      {-cloudSize.x * 0.06f, pillSize.y * 0.78f}, pillSize, pillLook);
        pill->raycastTarget = false;
        const float icon = pillSize.y * 0.8f;
        const TextStyle number =
            TextStyle::Number().Sized(pillSize.y * 0.62f).Aligned(engine::HorizontalAlign::Left);
        view->thoughtCloudRewardIcon = MakePicture(&pill->Object(), "PointIcon", "heart", {0, 0.5f},
                                                   {pillSize.x * 0.05f, 0}, {icon, icon});
        view->thoughtCloudRewardPoints = MakeLabel(&pill->Object(), "Points", "", number);
        Place(view->thoughtCloudRewardPoints->Object(), {0, 0.5f}, {pillSize.x * 0.05f + icon, 0},
              {pillSize.x * 0.3f, pillSize.y});
        MakePicture(&pill->Object(), "ExperienceIcon", "xp", {0, 0.5f}, {pillSize.x * 0.5f, 0},
                    {icon, icon});
        view->thoughtCloudRewardExperience = MakeLabel(&pill->Object(), "Experience", "", number);
        Place(view->thoughtCloudRewardExperience->Object(), {0, 0.5f},
              {pillSize.x * 0.5f + icon, 0}, {pillSize.x * 0.5f - icon, pillSize.y});
        view->thoughtCloudReward = &pill->Object();
        view->thoughtCloudReward->SetActive(false);
        cloud->Object().SetActive(false);

        PanelLook bubbleLook = PanelLook::Pill(Palette::kCoin);
        bubbleLook.outlineWidth = 12;
        bubbleLook.outlineColor = Palette::kCard;
        bubbleLook.shadowBlur = 18;
        const float side = options.cloudSize.y * 0.86f;
        engine::Image* bubble =
            MakePanel(root, "RewardBubble", {0.5f, 0.5f}, options.cloudAt + engine::Vec2{0, -10},
                      {side, side}, bubbleLook);
        bubble->raycastTarget = false;
        view->rewardClaimIcon = MakePicture(&bubble->Object(), "QuestType", "heart", {0.5f, 0.5f},
                                            {0, 0}, {side * 0.6f, side * 0.6f});
        view->rewardClaimImage = bubble;
        bubble->Object().SetActive(false);
    }
    return view;
}

}  // namespace wagtide

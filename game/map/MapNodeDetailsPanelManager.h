#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/map/MapQuestItemSlotView.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiProgressBar.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace wagtide {

class BranchViewManager;
class PopUpFrame;

// Opens the item's branch view from a map slot's info button.
using MapBranchViewOpener = std::function<void(BranchViewManager*, int mergeItemId)>;

// The panel of one node: what it asks for (a slot per copy), the experience it gives, the
// area's progress and clearance reward, and the claim button when the board holds everything
// (the play button otherwise).
class MapNodeDetailsPanelManager : public engine::Component {
  public:
    void LoadDetailsPanel(BranchViewManager* branchViewManager,
                          std::vector<MapDetailsPanelMergeItem> required, bool claimable,
                          int xpRewardTotal, const std::string& mapAreaTitleText,
                          const std::string& mapAreaNodeQuestDescription,
                          int mapPercentageCompleted, const std::string& rewardImage);
    engine::SceneObject* GetXpIcon() const { return xpIcon; }
    std::string GetExtraRewardIcon() const;
    ButtonView* GetClaimOrPlayButton();
    void DisableMapDetailsPanel();
    bool Shown() const;

    // Scene references.
    engine::SceneObject* mapNodeDetailsPanelManager = nullptr;
    PopUpFrame* frame = nullptr;
    std::vector<MapQuestItemSlotView> mergeItemsRequiredQuestItems;
    engine::Label* mapAreaTitleText = nullptr;
    engine::Label* mapAreaNodeQuestDescription = nullptr;
    engine::Label* xpRewardedText = nullptr;
    ProgressBarView progressbar;
    engine::SceneObject* mergeItemRewardQuestItemViewManager = nullptr;
    engine::Image* mergeItemRewardImage = nullptr;
    ButtonView claimButton;
    ButtonView playButton;
    engine::SceneObject* experienceRewardQuestItemViewManager = nullptr;
    engine::SceneObject* xpIcon = nullptr;
    std::string xpPicture = "xp";
    engine::Image* clearanceRewardImage = nullptr;
    MapBranchViewOpener openBranchView;

    // Run time.
    BranchViewManager* branchViewManager = nullptr;
    std::vector<MapDetailsPanelMergeItem> mapDetailsPanelMergeItemsRequired;

  private:
    void SetButton(bool claimable);
    bool slotListenersBound_ = false;
};

}  // namespace wagtide

#include "game/map/MapNodeDetailsPanelManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/PopUpFrame.h"

namespace wagtide {

void MapNodeDetailsPanelManager::SetButton(bool claimable) {
    if (claimButton.root) claimButton.root->SetActive(claimable);
    if (playButton.root) playButton.root->SetActive(!claimable);
}

void MapNodeDetailsPanelManager::LoadDetailsPanel(BranchViewManager* branchView,
                                                  std::vector<MapDetailsPanelMergeItem> required,
                                                  bool claimable, int xpRewardTotal,
                                                  const std::string& title,
                                                  const std::string& description, int percentage,
                                                  const std::string& rewardImage) {
    SetButton(claimable);
    for (std::size_t i = required.size(); i < mergeItemsRequiredQuestItems.size(); ++i)
        mergeItemsRequiredQuestItems[i].DisableQuestItem();
    if (required.size() > mergeItemsRequiredQuestItems.size())
        engine::Log::Error("map node asks for more items than the panel has slots");
    for (std::size_t i = 0; i < required.size() && i < mergeItemsRequiredQuestItems.size(); ++i) {
        mergeItemsRequiredQuestItems[i].EnableQuestItem(required[i].MergeItemImage,
                                                        required[i].QuestItemState, QuestType::Map,
                                                        static_cast<int>(i));
        mergeItemsRequiredQuestItems[i].SetCount(required[i].Owned, required[i].Needed);
    }
    if (mergeItemRewardQuestItemViewManager) mergeItemRewardQuestItemViewManager->SetActive(false);
    if (experienceRewardQuestItemViewManager)
        experienceRewardQuestItemViewManager->SetActive(xpRewardTotal > 0);
    if (xpRewardTotal > 0 && xpRewardedText) xpRewardedText->SetText(std::to_string(xpRewardTotal));
    if (frame && !frame->Shown())
        frame->Show();
    else if (!frame && mapNodeDetailsPanelManager)
        mapNodeDetailsPanelManager->SetActive(true);
    if (mapAreaTitleText) mapAreaTitleText->SetText(title);
    if (mapAreaNodeQuestDescription) mapAreaNodeQuestDescription->SetText(description);
    progressbar.SetProgress(static_cast<float>(percentage) / 100.0f);
    progressbar.SetText(std::to_string(percentage) + "%");
    branchViewManager = branchView;
    mapDetailsPanelMergeItemsRequired = std::move(required);
    if (clearanceRewardImage) clearanceRewardImage->SetPicture(rewardImage);
    if (!slotListenersBound_) {
        slotListenersBound_ = true;
        for (std::size_t i = 0; i < mergeItemsRequiredQuestItems.size(); ++i) {
            engine::Button* info = mergeItemsRequiredQuestItems[i].infoButton;
            if (!info) continue;
            info->onClick.AddPersistentListener([this, i, life = Life()] {
                if (!life.Alive() || i >= mapDetailsPanelMergeItemsRequired.size()) return;
                const int id = mapDetailsPanelMergeItemsRequired[i].MergeItemId;
                engine::Log::Info("load branch view");
                if (openBranchView) openBranchView(branchViewManager, id);
            });
        }
    }
}

std::string MapNodeDetailsPanelManager::GetExtraRewardIcon() const {
    return mergeItemRewardImage ? mergeItemRewardImage->Picture() : std::string();
}

ButtonView* MapNodeDetailsPanelManager::GetClaimOrPlayButton() {
    // Reads the claim button's own active flag, which SetButton sets, so the answer follows the
    // last load. The play button is the fallback, also when the claim button has no root.
    if (claimButton.root && claimButton.root->ActiveSelf()) return &claimButton;
    return &playButton;
}

void MapNodeDetailsPanelManager::DisableMapDetailsPanel() {
    if (frame)
        frame->Hide();
    else if (mapNodeDetailsPanelManager)
        mapNodeDetailsPanelManager->SetActive(false);
}

bool MapNodeDetailsPanelManager::Shown() const {
    if (frame) return frame->Shown();
    return mapNodeDetailsPanelManager && mapNodeDetailsPanelManager->ActiveInHierarchy();
}

}  // namespace wagtide

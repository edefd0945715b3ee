#include "game/board/SelectionManager.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/routine/Wait.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"
#include "game/board/MergeGridManager.h"
#include "game/board/MergeItemManager.h"
#include "game/board/MergeItemTerms.h"
#include "game/board/timers/TimeManager.h"
#include "game/catalogue/GameData.h"
#include "game/progression/CurrencyManager.h"
#include "game/save/JsonPlayerData.h"

namespace wagtide {
namespace {

// Generators can be sold from this player level on.
constexpr int kFirstLevelSellingGenerators = 10;

void Show(engine::SceneObject* object, bool show) {
    if (object) object->SetActive(show);
}

// An enabled binding is given the term and the label is left to it. Plain text is written only
// when there is no binding or it has just been switched off, so the two do not compete for the
// label.
void ShowLabel(engine::LocalizedText* binding, engine::Label* label,
               const SelectionManager::LocalizedLabel& state, const std::string& shown) {
    if (binding) {
        binding->SetEnabled(state.bindingEnabled);
        if (state.bindingEnabled) binding->SetTerm(state.term);
    }
    if (label && (!binding || !state.bindingEnabled)) label->SetText(shown);
}

}  // namespace

void SelectionManager::SetNoItemSelected(const Links& links) {
    links_.emplace(links);
    SetBaseTexts();
    speedupPriceRoutine_.Stop();
    if (Timers() != nullptr) {
        speedupPriceRoutine_ = engine::Routines().Start(Life(), SpeedupPriceRoutine());
    }
}

engine::Routine SelectionManager::SpeedupPriceRoutine() {
    for (;;) {
        const std::int64_t seen = Timers()->currentTime;
        co_await engine::WaitUntil([this, seen] { return Timers()->currentTime != seen; });
        if (speedupPanelShown) CheckSpeedupPanel();
    }
}

std::string SelectionManager::Translate(const std::string& term) const {
    return translate ? translate(term) : engine::Localizer().Translate(term);
}

std::string SelectionManager::Displayed(const LocalizedLabel& label) const {
    return label.bindingEnabled ? Translate(label.term) : label.text;
}

bool SelectionManager::SelectedIsOnBoard() const {
    return mergeItemSelected != nullptr && Board() != nullptr &&
           Board()->IsOnBoard(mergeItemSelected);
}

void SelectionManager::Present() {
    ShowLabel(selectionMergeScreenItemDetailTitleLocalize, selectionMergeScreenItemDetailTitleText,
              titleLabel, DisplayedTitle());
    ShowLabel(selectionMergeScreenItemDetailBodyLocalize, selectionMergeScreenItemDetailBodyText,
              bodyLabel, DisplayedBody());
    if (selectionMergeScreenItemDetailBodyText) {
        selectionMergeScreenItemDetailBodyText->hAlign = engine::HorizontalAlign::Left;
        selectionMergeScreenItemDetailBodyText->vAlign = bodyAlignment == BodyAlignment::TopLeft
                                                             ? engine::VerticalAlign::Top
                                                             : engine::VerticalAlign::Middle;
    }
    if (selectedMergeItemImage) selectedMergeItemImage->SetPicture(shownItemImage);
    Show(selectionMergeItemPanel, selectionMergeItemPanelShown);
    Show(selectionButtonPanel, selectionButtonPanelShown);
    Show(selectionInfoPanel, selectionInfoPanelShown);
    Show(selectionSalePanel, selectionSalePanelShown);
    Show(selectionUndoSalePanel, selectionUndoSalePanelShown);
    Show(speedupPanel, speedupPanelShown);
    if (speedupValueText) speedupValueText->SetText(shownSpeedupValue);
    if (selectionSellValueText) selectionSellValueText->SetText(shownSellValue);
}

void SelectionManager::SetBaseTexts() {
    SetMergeItemDefaultPanel(kItemSelectHeaderKey, kItemSelectBodyKey, false);
    Present();
}

// Both labels go back to translated terms. The sale, undo, info and speed-up flags are not touched
// here; only the button row and the item picture change.
void SelectionManager::SetMergeItemDefaultPanel(const std::string& titleTranslationKey,
                                                const std::string& bodyTranslationKey,
                                                bool showButtonPanel) {
    bodyAlignment = BodyAlignment::TopLeft;
    titleLabel.bindingEnabled = true;
    titleLabel.term = kGeneralTermPrefix + titleTranslationKey;
    bodyLabel.bindingEnabled = true;
    bodyLabel.term = kGeneralTermPrefix + bodyTranslationKey;
    selectionButtonPanelShown = showButtonPanel;
    selectionMergeItemPanelShown = false;
}

void SelectionManager::SetItemSelected(MergeItemManager* mergeItem) {
    if (mergeItem == nullptr) return;
    if (mergeItemSelected != nullptr && mergeItemSelected != mergeItem) {
        mergeItemSelected->SetItemInteractState(MergeItemInteractState::Deselected, false);
    }
    mergeItemSelected = mergeItem;
    mergeItemSelectedData = &mergeItem->GetMergeItemData();
    mergeItem->SetItemInteractState(MergeItemInteractState::Selected, true);
    const MergeItem& item = *mergeItemSelectedData;
    SetMergeItemSelectionPanel(item.BranchItemId + 1,
                               Board() ? Board()->ItemImageOf(item.ItemId) : ItemImage{},
                               Board() && Board()->IsHighestOfBranch(item.ItemId));
    Present();
}

void SelectionManager::SetMergeItemSelectionPanel(int branchItemId, const ItemImage& image,
                                                  bool maxLevel) {
    bodyAlignment = BodyAlignment::MidlineLeft;
    bodyLabel.bindingEnabled = false;
    shownLevel_ = branchItemId;
    shownMaxLevel_ = maxLevel;
    bodyLabel.text = LevelText();
    SetItemDetailTitleText();
    // Keeps both texts as displayed, with the title already translated. SetSellPanel below copies
    // them into the labels' plain text before it turns the bindings off.
    oldTitleText = DisplayedTitle();
    oldBodyText = DisplayedBody();
    shownItemImage = image;
    selectionButtonPanelShown = true;
    selectionMergeItemPanelShown = true;
    SetSellPanel();
}

// For level 5 at the top of its branch this gives the level word, "5" and the maximum-level word,
// separated by spaces; below the top the last word is left out.
std::string SelectionManager::LevelText() const {
    std::string text = Translate(kLevelTerm) + " " + std::to_string(shownLevel_);
    if (shownMaxLevel_) text += " " + Translate(kMaxLevelTerm);
    return text;
}

void SelectionManager::OnEnable() {
    engine::LifetimeRef alive = Life();
    languageListener_ = engine::Localizer().AddLanguageChangedListener([this, alive] {
        if (!alive.Alive()) return;
        // Plain texts were translated when they were set, so they are rebuilt here. Labels bound
        // to a term, such as the base and undo texts, are skipped and get the new language through
        // Present.
        if (!bodyLabel.bindingEnabled && selectionMergeItemPanelShown && mergeItemSelectedData)
            bodyLabel.text = LevelText();
        if (!titleLabel.bindingEnabled && mergeItemSelectedData)
            titleLabel.text = Translate(MergeItemTitleTerm(mergeItemSelectedData->BranchId,
                                                           mergeItemSelectedData->BranchItemId));
        Present();
    });
}

void SelectionManager::OnDisable() {
    if (languageListener_ != 0)
        engine::Localizer().RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
}

void SelectionManager::SetItemDetailTitleText() {
    titleLabel.bindingEnabled = true;
    titleLabel.term =
        MergeItemTitleTerm(mergeItemSelectedData->BranchId, mergeItemSelectedData->BranchItemId);
}

// The argument is ignored: whichever item is held as selected loses its frame.
void SelectionManager::DeselectItem(MergeItemManager* /*mergeItem*/) {
    if (mergeItemSelected != nullptr) {
        mergeItemSelected->SetItemInteractState(MergeItemInteractState::Deselected, false);
    }
}

void SelectionManager::MergeItemLeftBoard(MergeItemManager* mergeItem) {
    if (mergeItem == nullptr || mergeItem != mergeItemSelected) return;
    mergeItemSelected->SetItemInteractState(MergeItemInteractState::Deselected, false);
    mergeItemSelected = nullptr;
    speedupCost = 0;
    SetBaseTexts();
}

void SelectionManager::SetSellPanel() {
    const bool generator = mergeItemSelectedData != nullptr && mergeItemSelectedData->ItemSpawn;
    const int level = links_ ? links_->jsonPlayerData.PlayerCurrentLevel : 0;
    if (level < kFirstLevelSellingGenerators && generator) {
        selectionSalePanelShown = false;
        selectionUndoSalePanelShown = false;
        // The price must follow this generator, not the item selected before it.
        CheckSpeedupPanel();
        return;
    }
    titleLabel.text = oldTitleText;
    bodyLabel.text = oldBodyText;
    CheckSpeedupPanel();
    titleLabel.bindingEnabled = false;
    bodyLabel.bindingEnabled = false;
    selectionSalePanelShown = true;
    selectionUndoSalePanelShown = false;
    selectionInfoPanelShown = true;
    const int value =
        Board() && mergeItemSelectedData ? Board()->SellValue(*mergeItemSelectedData) : 0;
    shownSellValue = std::to_string(value);
}

void SelectionManager::SetUndoSalePanel() {
    titleLabel.bindingEnabled = true;
    titleLabel.term = kSellUndoTitleTerm;
    bodyLabel.bindingEnabled = true;
    bodyLabel.term = kSellUndoBodyTerm;
    speedupPanelShown = false;
    selectionSalePanelShown = false;
    selectionInfoPanelShown = false;
    selectionUndoSalePanelShown = true;
    // The row and the sold item's picture stay in view while the undo is offered.
    selectionButtonPanelShown = true;
    selectionMergeItemPanelShown = true;
}

void SelectionManager::CheckSpeedupPanel() {
    speedupCost = 0;
    if (SelectedIsOnBoard() && Timers() != nullptr) {
        speedupCost = Timers()->GetGemPrice(mergeItemSelected);
    }
    if (speedupCost > 0) {
        shownSpeedupValue = std::to_string(speedupCost);
        speedupPanelShown = true;
    } else {
        speedupCost = 0;
        speedupPanelShown = false;
    }
    Present();
}

void SelectionManager::SellItem() {
    if (!SelectedIsOnBoard() || Currencies() == nullptr) return;
    MergeItemManager* sold = mergeItemSelected;
    const int value = Board()->SellValue(sold->GetMergeItemData());
    Currencies()->IncreaseCoinsValue(value);
    soldMergeItem = Board()->SlotRecord(sold);
    soldMergeItemValue = value;
    Board()->DisableMergeItem(sold);
    SetUndoSalePanel();
    Present();
}

void SelectionManager::UndoSale() {
    if (!selectionUndoSalePanelShown || Currencies() == nullptr || Board() == nullptr) {
        return;
    }
    if (!Currencies()->DecreaseCoinsValue(soldMergeItemValue)) {
        // Paying back failed; the item stays sold and the undo stays offered.
        SetUndoSalePanel();
        Present();
        return;
    }
    selectionUndoSalePanelShown = false;
    PlayerDataMergeItem record = soldMergeItem;
    record.Disabled = false;
    Board()->AddMergeItemToGridOnSpecificPanelId(record.PanelId, record, false, {});
    MergeItemManager* restored = Board()->ItemOnPanel(record.PanelId);
    if (restored != nullptr && Board()->SlotRecord(restored).ItemId == record.ItemId) {
        SetItemSelected(restored);
    } else {
        SetBaseTexts();
    }
}

void SelectionManager::SpeedupTime() {
    // The price is taken afresh: the generator may have recharged since the panel was shown.
    CheckSpeedupPanel();
    if (speedupCost <= 0 || Currencies() == nullptr || Timers() == nullptr) return;
    if (!Currencies()->DecreaseGemsValue(speedupCost)) return;
    Timers()->ReplenishAllCycles(mergeItemSelected);
    CheckSpeedupPanel();
}

}  // namespace wagtide

#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>

#include "game/board/ItemImage.h"
#include "game/save/PlayerDataMergeItem.h"

namespace engine {
class Image;
class Label;
class LocalizedText;
class SceneObject;
}  // namespace engine

namespace wagtide {

class CurrencyManager;
class GameData;
class MergeGridManager;
class MergeItemManager;
class TimeManager;
class JsonPlayerData;
struct MergeItem;

// The panel below the board: the selected item's picture, name and level, selling it for
// coins, undoing the last sale, and refilling an empty generator for gems. It also remembers
// the selected item, which the tap logic uses to tell a first tap from a second.
class SelectionManager : public engine::Component {
  public:
    // A label that shows either the translation of a term (binding enabled) or plain text.
    struct LocalizedLabel {
        bool bindingEnabled = true;
        std::string term;
        std::string text;
    };
    enum class BodyAlignment { TopLeft, MidlineLeft };

    // What the selection panel talks to, handed over once (by the main scene's composition
    // root, after the board has loaded).
    struct Links {
        GameData& gameData;
        JsonPlayerData& jsonPlayerData;
        // The pointers may be null in a test without them: what would use them does nothing.
        MergeGridManager* mergeGridManager = nullptr;
        CurrencyManager* currencyManager = nullptr;
        TimeManager* timeManager = nullptr;
    };

    // Takes the links and shows the panel with nothing selected.
    void SetNoItemSelected(const Links& links);

    // The default panel; the selection itself is kept.
    void SetBaseTexts();
    void MergeItemMovedToInventory() { SetBaseTexts(); }
    void MergeItemConsumed() { SetBaseTexts(); }
    void SetItemSelected(MergeItemManager* mergeItem);
    // Hides the selection frame of the selected item; the selection stays.
    void DeselectItem(MergeItemManager* mergeItem);
    MergeItemManager* GetLastSelectedItem() const { return mergeItemSelected; }
    void CheckSpeedupPanel();
    // The board reports every item that leaves it. When it is the selected one the panel
    // returns to its base texts and the selection is forgotten, so that a new item later shown
    // by the same object needs its own first tap.
    void MergeItemLeftBoard(MergeItemManager* mergeItem);

    // Bound to the panel's buttons.
    void SellItem();
    void UndoSale();
    void SpeedupTime();

    // What the panel shows (the scene's labels and areas follow these).
    std::string DisplayedTitle() const { return Displayed(titleLabel); }
    std::string DisplayedBody() const { return Displayed(bodyLabel); }

    LocalizedLabel titleLabel;
    LocalizedLabel bodyLabel;
    BodyAlignment bodyAlignment = BodyAlignment::TopLeft;
    ItemImage shownItemImage;
    bool selectionMergeItemPanelShown = false;
    bool selectionButtonPanelShown = false;
    bool selectionInfoPanelShown = false;
    bool selectionSalePanelShown = false;
    bool selectionUndoSalePanelShown = false;
    bool speedupPanelShown = false;
    std::string shownSpeedupValue;
    std::string shownSellValue;

    // Turns a term into the current language's text; the localization service when unset.
    std::function<std::string(const std::string&)> translate;

    // Scene references (each may be left unset); they show the state above.
    engine::SceneObject* selectionMergeItemPanel = nullptr;
    engine::Image* selectedMergeItemImage = nullptr;
    engine::LocalizedText* selectionMergeScreenItemDetailTitleLocalize = nullptr;
    engine::LocalizedText* selectionMergeScreenItemDetailBodyLocalize = nullptr;
    engine::Label* selectionMergeScreenItemDetailTitleText = nullptr;
    engine::Label* selectionMergeScreenItemDetailBodyText = nullptr;
    engine::SceneObject* selectionButtonPanel = nullptr;
    engine::SceneObject* selectionInfoPanel = nullptr;
    engine::SceneObject* selectionSalePanel = nullptr;
    engine::SceneObject* selectionUndoSalePanel = nullptr;
    engine::SceneObject* speedupPanel = nullptr;
    engine::Label* speedupValueText = nullptr;
    engine::Label* selectionSellValueText = nullptr;

    MergeItemManager* mergeItemSelected = nullptr;
    const MergeItem* mergeItemSelectedData = nullptr;
    PlayerDataMergeItem soldMergeItem;
    int soldMergeItemValue = 0;
    int speedupCost = 0;
    std::string oldTitleText;
    std::string oldBodyText;

  protected:
    // While enabled, a change of language rewrites the texts in view.
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The selected item's level line in the current language.
    std::string LevelText() const;
    void SetMergeItemDefaultPanel(const std::string& titleTranslationKey,
                                  const std::string& bodyTranslationKey, bool showButtonPanel);
    void SetMergeItemSelectionPanel(int branchItemId, const ItemImage& image, bool maxLevel);
    void SetItemDetailTitleText();
    void SetSellPanel();
    void SetUndoSalePanel();
    void SetLevel() {}
    bool SelectedIsOnBoard() const;
    // Pushes the state onto the scene's labels and areas.
    void Present();
    std::string Translate(const std::string& term) const;
    std::string Displayed(const LocalizedLabel& label) const;
    // While the speed-up is offered, its price follows the clock: refreshed on every tick of
    // the game clock, so the price shown is the one the next press takes.
    engine::Routine SpeedupPriceRoutine();

    engine::RoutineHandle speedupPriceRoutine_;

    // The optional collaborators, or null before the links are handed over.
    MergeGridManager* Board() const { return links_ ? links_->mergeGridManager : nullptr; }
    TimeManager* Timers() const { return links_ ? links_->timeManager : nullptr; }
    CurrencyManager* Currencies() const { return links_ ? links_->currencyManager : nullptr; }

    std::optional<Links> links_;
    int shownLevel_ = 0;
    bool shownMaxLevel_ = false;
    int languageListener_ = 0;
};

}  // namespace wagtide

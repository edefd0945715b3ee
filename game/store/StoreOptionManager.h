#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/board/ItemImage.h"
#include "game/catalogue/Enums.h"
#include "game/store/PackValue.h"

namespace engine {
class SceneObject;
class Image;
class Label;
class Button;
class LocalizedText;
}  // namespace engine

namespace wagtide {

// What a pack's button reads while the purchase service has not named its price.
inline constexpr const char* kPriceNotYetKnown = "\u2026";

// One option of the store: what it gives (picture and amount), its price and how to pay (a buy
// button, or a button that watches an advertisement), and for daily offers how many were bought
// out of how many allowed and an info button that opens the item's branch.
class StoreOptionManager : public engine::Component {
  public:
    ShopOptionType shopOptionType = ShopOptionType::Energy;
    int shopOptionIndex = 0;
    // Raised with (shopOptionType, shopOptionIndex) by the buy button and by the info button.
    engine::UiEvent<ShopOptionType, int> StoreOptionButtonClickedEvent;
    engine::UiEvent<ShopOptionType, int> InfoButtonClickedEvent;

    // Scene references.
    engine::SceneObject* infoButton = nullptr;
    engine::SceneObject* storeOption = nullptr;
    engine::Image* itemRewarded = nullptr;
    engine::Image* itemRequiredForPurchase = nullptr;
    engine::Label* outOfText = nullptr;
    // What is shown and hidden with the "out of" text (its tag); the label itself when unset.
    engine::SceneObject* outOfTextHolder = nullptr;
    engine::Label* purchaseValueRewarded = nullptr;
    engine::Label* purchaseCost = nullptr;
    engine::Button* storeOptionButton = nullptr;
    engine::Button* adOptionButton = nullptr;
    // A pack's value tags: "+24 %" (its text follows the language) and the "Best value" ribbon.
    engine::SceneObject* bonusTag = nullptr;
    engine::LocalizedText* bonusText = nullptr;
    engine::SceneObject* bestValueTag = nullptr;
    ItemImage coinsIcon = "coin";
    ItemImage gemsIcon = "gem";

    void SetEnergyButton(ShopOptionType type, int index);
    void SetDailyOfferButton(ShopOptionType type, ShopOptionType currencyPurchasedWith, int index,
                             const ItemImage& purchaseRewardIcon, int purchaseValueRewarded,
                             int purchaseCost, int currentPurchaseCount, int maxPurchaseCount);
    // A pack bought with real money: its price shows kPriceNotYetKnown until the purchase service
    // names one (SetCostValue).
    void SetInAppPurchaseButton(ShopOptionType type, int index, const ItemImage& picture,
                                int purchaseValueRewarded);
    // Shows what a pack gives more for the money than the group's thinnest pack; nothing for 0.
    void SetPackValue(const PackValue& value);
    void SetCostValue(int cost);
    void SetCostValue(const std::string& cost);
    // The amount given, as shown on the option.
    void SetAmountText(const std::string& amount);
    // True hides the option's whole object; false shows it.
    void SetClock(bool active);
    // Shows the buy button (currency) or the advertisement button.
    void ShowAdButton(bool ad);

    void InvokeStoreOptionClickedEvent();
    void InvokeInfoButtonClickedEvent();
    engine::Button* GetOptionButton() const { return storeOptionButton; }
    engine::Button* GetAdOptionButton() const { return adOptionButton; }

  private:
    void Remember(ShopOptionType type, int index);
    void ShowOutOf(bool shown);
};

}  // namespace wagtide

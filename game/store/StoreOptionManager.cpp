#include "game/store/StoreOptionManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedText.h"
#include "game/store/StoreTerms.h"

namespace wagtide {

namespace {

void SetShown(engine::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Switches the component's whole object, so whatever else sits on that object is shown or hidden
// with it.
void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) component->Object().SetActive(shown);
}

void SetText(engine::Label* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace

void StoreOptionManager::ShowOutOf(bool shown) {
    // With a holder set, only the holder is switched; the label's own active state stays as it
    // was.
    if (outOfTextHolder != nullptr)
        outOfTextHolder->SetActive(shown);
    else
        SetShown(outOfText, shown);
}

void StoreOptionManager::Remember(ShopOptionType type, int index) {
    shopOptionType = type;
    shopOptionIndex = index;
}

// Leaves price, amount and pictures untouched; the cost and amount setters fill in the texts
// separately.
void StoreOptionManager::SetEnergyButton(ShopOptionType type, int index) {
    Remember(type, index);
    SetShown(infoButton, false);
    ShowOutOf(false);
}

void StoreOptionManager::SetDailyOfferButton(ShopOptionType type,
                                             ShopOptionType currencyPurchasedWith, int index,
                                             const ItemImage& purchaseRewardIcon,
                                             int purchaseValueRewardedCount, int cost,
                                             int currentPurchaseCount, int maxPurchaseCount) {
    Remember(type, index);
    SetShown(infoButton, true);
    SetShown(itemRequiredForPurchase, true);
    ShowOutOf(true);
    SetText(purchaseCost, std::to_string(cost));
    SetText(purchaseValueRewarded, std::to_string(purchaseValueRewardedCount));
    if (itemRewarded != nullptr) itemRewarded->SetPicture(purchaseRewardIcon);
    if (itemRequiredForPurchase != nullptr) {
        // A currency other than gems or coins matches neither test and keeps the picture already
        // there.
        if (currencyPurchasedWith == ShopOptionType::Gems)
            itemRequiredForPurchase->SetPicture(gemsIcon);
        if (currencyPurchasedWith == ShopOptionType::Coins)
            itemRequiredForPurchase->SetPicture(coinsIcon);
    }
    // Bought so far over the limit: 1 and 3 show "1/3". Reaching the limit doesn't disable the
    // button here.
    SetText(outOfText,
            std::to_string(currentPurchaseCount) + "/" + std::to_string(maxPurchaseCount));
}

void StoreOptionManager::SetInAppPurchaseButton(ShopOptionType type, int index,
                                                const ItemImage& picture,
                                                int purchaseValueRewardedCount) {
    Remember(type, index);
    SetShown(infoButton, false);
    ShowOutOf(false);
    SetShown(itemRequiredForPurchase, false);
    if (itemRewarded != nullptr) itemRewarded->SetPicture(picture);
    SetText(purchaseCost, kPriceNotYetKnown);
    SetText(purchaseValueRewarded, std::to_string(purchaseValueRewardedCount));
}

void StoreOptionManager::SetPackValue(const PackValue& value) {
    SetShown(bonusTag, value.bonusPercent > 0);
    if (bonusText != nullptr && value.bonusPercent > 0) {
        bonusText->SetTerm(StoreTerms::kPackBonus);
        bonusText->SetArguments({std::to_string(value.bonusPercent)});
    }
    SetShown(bestValueTag, value.bestValue);
}

void StoreOptionManager::SetCostValue(int cost) {
    SetText(purchaseCost, std::to_string(cost));
}

void StoreOptionManager::SetCostValue(const std::string& cost) {
    SetText(purchaseCost, cost);
}

void StoreOptionManager::SetAmountText(const std::string& amount) {
    SetText(purchaseValueRewarded, amount);
}

// Falls back to this component's own object when no storeOption is set.
void StoreOptionManager::SetClock(bool active) {
    SetShown(storeOption != nullptr ? storeOption : &Object(), !active);
}

// The two buttons get opposite states, so one call swaps them.
void StoreOptionManager::ShowAdButton(bool ad) {
    SetShown(storeOptionButton, !ad);
    SetShown(adOptionButton, ad);
}

void StoreOptionManager::InvokeStoreOptionClickedEvent() {
    StoreOptionButtonClickedEvent.Invoke(shopOptionType, shopOptionIndex);
}

void StoreOptionManager::InvokeInfoButtonClickedEvent() {
    InfoButtonClickedEvent.Invoke(shopOptionType, shopOptionIndex);
}

}  // namespace wagtide

#include "game/store/StoreLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/catalogue/GameData.h"
#include "game/store/StoreOptionManager.h"
#include "game/store/StoreSectionManager.h"
#include "game/store/StoreTerms.h"

namespace wagtide {

StoreSectionManager* StoreLoader::AddSection(engine::SceneObject* holder, const char* term,
                                             std::vector<StoreSectionManager*>& sections) {
    // A missing template, or one that returns nothing, yields null with no list entry; LoadStore
    // then skips that section's options as well.
    if (!storeSectionPrefab) return nullptr;
    StoreSectionManager* section = storeSectionPrefab(holder);
    if (section == nullptr) return nullptr;
    sections.push_back(section);
    section->SetTitleTerm(term);
    return section;
}

std::vector<int> StoreRowSizes(int count, int perRow) {
    if (count <= 0) return {};
    if (perRow <= 0) perRow = 1;
    const int rows = (count + perRow - 1) / perRow;
    std::vector<int> sizes(static_cast<std::size_t>(rows), count / rows);
    for (int i = 0; i < count % rows; ++i) ++sizes[static_cast<std::size_t>(i)];
    return sizes;
}

void StoreLoader::AddOptions(StoreSectionManager& section, int count, const OptionTemplate& option,
                             std::vector<StoreOptionManager*>& options) {
    for (int size : StoreRowSizes(count, maxStoreOptionCount)) {
        engine::SceneObject* row =
            storeRowPrefab ? storeRowPrefab(section.storeRowHolder) : nullptr;
        for (int i = 0; i < size; ++i) {
            if (row == nullptr || !option) {
                engine::Log::Error("trying to add to a non existing store row");
                continue;
            }
            if (StoreOptionManager* made = option(row)) options.push_back(made);
        }
    }
}

void StoreLoader::LoadStore(engine::SceneObject* mainStoreSectionHolder, const GameData& gameData,
                            std::vector<StoreSectionManager*>& energySections,
                            std::vector<StoreOptionManager*>& energyOptions,
                            std::vector<StoreSectionManager*>& dailyOfferSections,
                            std::vector<StoreOptionManager*>& dailyOfferOptions,
                            std::vector<StoreSectionManager*>& gemsSections,
                            std::vector<StoreOptionManager*>& gemOptions,
                            std::vector<StoreSectionManager*>& coinsSections,
                            std::vector<StoreOptionManager*>& coinOptions) {
    const StoreSettings& store = gameData.storeSettings;
    if (StoreSectionManager* energy =
            AddSection(mainStoreSectionHolder, StoreTerms::kEnergySection, energySections)) {
        engine::SceneObject* row =
            storeRowPrefab ? storeRowPrefab(energy->storeRowHolder) : nullptr;
        if (row == nullptr) {
            engine::Log::Error("trying to add to a non existing store row");
        } else {
            // The gem option has to be appended before the advertisement option, because the store
            // manager treats entry 0 as the gem purchase and entry 1 as the advertisement.
            if (storeOptionEnergyLeftPrefab)
                if (auto* left = storeOptionEnergyLeftPrefab(row)) energyOptions.push_back(left);
            if (storeOptionEnergyRightPrefab)
                if (auto* right = storeOptionEnergyRightPrefab(row)) energyOptions.push_back(right);
        }
    }
    if (StoreSectionManager* offers = AddSection(
            mainStoreSectionHolder, StoreTerms::kDailyOffersSection, dailyOfferSections)) {
        // One option is made per definition, matching the length to which the store manager sizes
        // the player's offer list, so option k shows offer k.
        AddOptions(*offers, static_cast<int>(store.DailyShopOffers.size()),
                   storeOptionDailyOfferPrefab, dailyOfferOptions);
    }
    for (const StoreIapPurchaseOption& group : store.StoreIapPurchaseOptions) {
        const int count = static_cast<int>(group.StorePurchaseOptions.size());
        // Groups of any type other than gems or coins get no section.
        if (group.StorePurchaseOptionType == ShopOptionType::Gems) {
            if (auto* section =
                    AddSection(mainStoreSectionHolder, StoreTerms::kGemsSection, gemsSections))
                AddOptions(*section, count, storeOptionIapPrefab, gemOptions);
        } else if (group.StorePurchaseOptionType == ShopOptionType::Coins) {
            if (auto* section =
                    AddSection(mainStoreSectionHolder, StoreTerms::kCoinsSection, coinsSections))
                AddOptions(*section, count, storeOptionIapPrefab, coinOptions);
        }
    }
}

}  // namespace wagtide

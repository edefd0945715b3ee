#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace wagtide {

class GameData;
class StoreSectionManager;
class StoreOptionManager;

// How many options each row of a group takes: as few rows as `perRow` allows, filled evenly
// (their sizes differ by one at most, the fuller rows first), so no option sits alone on its
// row: four options in rows of three are two rows of two.
std::vector<int> StoreRowSizes(int count, int perRow);

// Builds the store's sections and options once from the store catalogue: energy (gems on the
// left, an advertisement on the right), one daily offer per offer definition, then one section
// per in-app group (gem packs, coin packs), with at most maxStoreOptionCount options a row.
class StoreLoader : public engine::Component {
  public:
    using SectionTemplate = std::function<StoreSectionManager*(engine::SceneObject* parent)>;
    using RowTemplate = std::function<engine::SceneObject*(engine::SceneObject* rowHolder)>;
    using OptionTemplate = std::function<StoreOptionManager*(engine::SceneObject* row)>;

    // Scene templates.
    SectionTemplate storeSectionPrefab;
    RowTemplate storeRowPrefab;
    OptionTemplate storeOptionEnergyLeftPrefab;
    OptionTemplate storeOptionEnergyRightPrefab;
    OptionTemplate storeOptionDailyOfferPrefab;
    OptionTemplate storeOptionIapPrefab;
    int maxStoreOptionCount = 3;

    void LoadStore(engine::SceneObject* mainStoreSectionHolder, const GameData& gameData,
                   std::vector<StoreSectionManager*>& energySections,
                   std::vector<StoreOptionManager*>& energyOptions,
                   std::vector<StoreSectionManager*>& dailyOfferSections,
                   std::vector<StoreOptionManager*>& dailyOfferOptions,
                   std::vector<StoreSectionManager*>& gemsSections,
                   std::vector<StoreOptionManager*>& gemOptions,
                   std::vector<StoreSectionManager*>& coinsSections,
                   std::vector<StoreOptionManager*>& coinOptions);

  private:
    StoreSectionManager* AddSection(engine::SceneObject* holder, const char* term,
                                    std::vector<StoreSectionManager*>& sections);
    void AddOptions(StoreSectionManager& section, int count, const OptionTemplate& option,
                    std::vector<StoreOptionManager*>& options);
};

}  // namespace wagtide

/*
 * Fills or hides one building row, skipping scene references that are not set.
 */
#include "game/buildings/BuildingOptionManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace wagtide {

void BuildingOptionManager::SetBuilding(int id, const std::string& picture,
                                        bool enableNotification) {
    // BuildingButtonClicked sends this id to its listeners, so a reused row must get the new id
    // along with the picture.
    buildingId = id;
    if (buildingImage != nullptr) buildingImage->SetPicture(picture);
    if (buildingNotification != nullptr) buildingNotification->SetActive(enableNotification);
    if (buildingOption != nullptr) buildingOption->SetActive(true);
}

void BuildingOptionManager::DisableBuilding() {
    if (buildingOption != nullptr) buildingOption->SetActive(false);
}

}  // namespace wagtide

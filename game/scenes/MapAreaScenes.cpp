#include "game/scenes/MapAreaScenes.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/map/MapAreaManager.h"
#include "game/map/MapAreaNodeManager.h"
#include "game/map/MapBuildingSite.h"
#include "game/map/MapManager.h"

namespace wagtide {
namespace {

// Area canvases are drawn under the map's markers.
constexpr int kMapAreaCanvasOrder = 0;

// Puts the object's centre at the given point, measured from the parent's {0, 0} corner, so
// positions in the content are centres and not corners.
engine::SceneObject* Place(engine::SceneObject* parent, std::string name, engine::Vec2 centre,
                           engine::Vec2 size) {
    engine::SceneObject* object = engine::SceneObject::Create(std::move(name), parent);
    object->SetAnchor({0, 0});
    object->SetPivot({0.5f, 0.5f});
    object->SetAnchoredPosition(centre);
    object->SetSizeDelta(size);
    return object;
}

}  // namespace

MapAreaManager* BuildMapArea(const MapAreaContent& content) {
    engine::SceneObject* root =
        engine::SceneObject::Create("MapArea_" + std::to_string(content.mapAreaId));
    root->SetAnchor({0, 0});
    root->SetPivot({0, 0});
    root->SetAnchoredPosition(content.position);
    root->SetSizeDelta(content.size);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas->sortOrder = kMapAreaCanvasOrder;
    root->SetTag(MapAreaManager::kTag);
    auto* area = root->AddComponent<MapAreaManager>();
    area->mapAreaId = content.mapAreaId;

    std::map<std::string, engine::SceneObject*, std::less<>> objects;
    for (const MapAreaObjectContent& o : content.objects) {
        engine::SceneObject* object = Place(root, o.name, o.position, o.size);
        object->SetRotation(o.rotation);
        if (!o.picture.empty()) {
            auto* image = object->AddComponent<engine::Image>();
            image->SetPicture(o.picture);
            image->preserveAspect = false;
            // Only building sites take taps; the rest is scenery under the camera's drag.
            image->raycastTarget = o.buildingSite >= 0;
        }
        if (o.buildingSite >= 0)
            object->AddComponent<MapBuildingSite>()->buildingId = o.buildingSite;
        object->SetActive(o.active);
        objects[o.name] = object;
    }
    auto find = [&](const std::string& name) -> engine::SceneObject* {
        auto it = objects.find(name);
        if (it != objects.end()) return it->second;
        engine::Log::Error("map area " + std::to_string(content.mapAreaId) + " names no object " +
                           name);
        return nullptr;
    };
    for (const MapObjectListContent& list : content.initialDirtyStates) {
        MapObjectList states;
        states.mapObjectListName = list.mapObjectListName;
        for (const auto& change : list.mapObjectsToEnableOrDisable)
            states.mapObjectsToEnableOrDisable.push_back(
                {find(change.objectToChange), change.enable});
        area->initialDirtyStates.push_back(std::move(states));
    }
    for (const MapNodeContent& n : content.nodes) {
        engine::SceneObject* object = Place(
            root,
            "MapNode_" + std::to_string(content.mapAreaId) + "_" + std::to_string(n.mapAreaNodeId),
            n.position, {0, 0});
        auto* node = object->AddComponent<MapAreaNodeManager>();
        node->mapAreaManager = area;
        node->mapAreaNodeSettings = {content.mapAreaId, n.mapAreaNodeId};
        node->nextNodesToUnlock = n.nextNodesToUnlock;
        node->mergeItemsRequired = n.mergeItemsRequired;
        node->defaultDelay = n.defaultDelay;
        for (const auto& change : n.objectsToEnableOrDisable)
            node->objectsToEnableOrDisable.push_back({find(change.objectToChange), change.enable});
        for (const auto& a : n.objectsToAnimate) {
            MapNodeAnimationSettings s;
            s.objectToAnimate = find(a.objectToAnimate);
            s.delayBeforeStartAfterInitial = a.delayBeforeStartAfterInitial;
            s.animationMoveType = a.animationMoveType;
            s.startState = a.startState;
            s.endState = a.endState;
            s.from = a.from;
            s.endValue = a.endValue;
            s.animationDuration = a.animationDuration;
            s.finalAnimation = a.finalAnimation;
            node->objectsToAnimate.push_back(s);
        }
        area->mapAreaNodes.push_back(node);
    }
    // Clouds over the whole area until it opens.
    engine::SceneObject* veil = Place(root, "LockedVeil", content.size * 0.5f, content.size);
    auto* veilImage = veil->AddComponent<engine::Image>();
    veilImage->SetPicture("map_fog");
    veilImage->preserveAspect = false;
    veilImage->raycastTarget = false;
    area->lockedVeil = veil;
    // The map's navigation shows the area while the map screen is open.
    root->SetActive(false);
    return area;
}

MapAreaScenes RegisterMapAreaScenes(const std::filesystem::path& scenesFolder) {
    auto contents =
        std::make_shared<const std::vector<MapAreaContent>>(LoadMapAreaContents(scenesFolder));
    MapAreaScenes scenes;
    scenes.count = static_cast<int>(contents->size());
    for (const MapAreaContent& area : *contents) {
        scenes.mapSize.x = std::max(scenes.mapSize.x, area.position.x + area.size.x);
        scenes.mapSize.y = std::max(scenes.mapSize.y, area.position.y + area.size.y);
    }
    for (std::size_t i = 0; i < contents->size(); ++i) {
        const int index = MapManager::kFirstMapAreaSceneIndex + static_cast<int>(i);
        engine::Scenes().Register(index, "MapArea" + std::to_string((*contents)[i].mapAreaId),
                                  [contents, i](engine::Scene&) { BuildMapArea((*contents)[i]); });
    }
    return scenes;
}

}  // namespace wagtide

#pragma once

namespace engine {
class SceneObject;
}

namespace wagtide {

class BranchViewManager;
class SelectionManager;

// Names the scripted driver and tests find the branch view's parts by.
namespace BranchViewNames {
inline constexpr const char* kBranchView = "BranchView";
inline constexpr const char* kBranchViewCloseButton = "BranchViewCloseButton";
inline constexpr const char* kInfoButton = "InfoButton";
inline constexpr const char* kBranchTilePrefix = "BranchTile_";
inline constexpr const char* kComesFromTilePrefix = "ComesFromTile_";
}  // namespace BranchViewNames

// The branch view on `layer` (a full-screen canvas): a pop-up with the branch's name, a grid of
// tiles and a comes-from row of three tiles. The manager lives on the view's root.
BranchViewManager* BuildBranchView(engine::SceneObject* layer);

// The round info button on the selection panel, shown with the panel's info area: a tap opens
// the branch view for the selected item.
void BuildInfoButton(SelectionManager& selection, BranchViewManager& branchView);

}  // namespace wagtide

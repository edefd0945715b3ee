#pragma once

namespace wagtide {

// Names of the map's objects that the scripted driver and tests find by name. They are part of
// the driver's interface: keep them stable. Node n of area a is the object "MapNode_<a>_<n>".
namespace MapScreenNames {

inline constexpr const char* kMapManagers = "MapManagers";
inline constexpr const char* kMapCanvas = "MapCanvas";
inline constexpr const char* kMapBackdrop = "MapBackdrop";
inline constexpr const char* kMapMarkers = "MapMarkers";
inline constexpr const char* kMapPuppy = "MapPuppy";
inline constexpr const char* kNodeMarker = "MapNodeMarker";
inline constexpr const char* kNodeMarkerReady = "MapNodeMarkerReady";
inline constexpr const char* kRewardMarker = "MapRewardMarker";

// Buttons.
inline constexpr const char* kMapButton = "MapButton";
inline constexpr const char* kBoardButton = "BoardButton";
inline constexpr const char* kMapTasksButton = "MapTasksButton";
inline constexpr const char* kMapDock = "MapDock";
inline constexpr const char* kMapDockArea = "MapDockArea";
inline constexpr const char* kMapDockProgress = "MapDockProgress";

// Pop-ups.
inline constexpr const char* kDetailsPanel = "MapNodeDetailsPanel";
inline constexpr const char* kDetailsDescription = "MapNodeDescription";
inline constexpr const char* kDetailsExperience = "MapNodeExperience";
inline constexpr const char* kDetailsExperienceValue = "MapNodeExperienceValue";
inline constexpr const char* kDetailsProgress = "MapAreaProgress";
inline constexpr const char* kDetailsClaimButton = "MapNodeClaimButton";
inline constexpr const char* kDetailsPlayButton = "MapNodePlayButton";
inline constexpr const char* kIntroductionPanel = "MapAreaIntroductionPanel";
inline constexpr const char* kIntroductionText = "MapAreaIntroductionText";
inline constexpr const char* kIntroductionButton = "MapAreaIntroductionButton";
inline constexpr const char* kRewardPanel = "MapAreaRewardPanel";
inline constexpr const char* kRewardItem = "MapAreaRewardItem";
inline constexpr const char* kRewardClaimButton = "MapAreaRewardClaimButton";
inline constexpr const char* kTasksPanel = "TasksPanel";
inline constexpr const char* kTasksEmpty = "TasksEmpty";
inline constexpr const char* kTaskSection = "TaskSection";
inline constexpr const char* kTaskRow = "TaskRow";
inline constexpr const char* kTaskShowButton = "TaskShowButton";
inline constexpr const char* kBuildingRow = "BuildingRow";

}  // namespace MapScreenNames

}  // namespace wagtide

#pragma once

namespace engine {
class SceneObject;
}

namespace wagtide {

class ToolShedManager;

// The tool shed's screen on the pop-up layer: the shed's picture with its level and refresh
// time, the output slots, the upgrade panel with its two prices and the product preview. Sets
// the shed manager's scene references; starts hidden.
void BuildToolShedScreen(engine::SceneObject* popUpLayer, ToolShedManager& shed);

}  // namespace wagtide

#pragma once

#include <functional>

namespace engine {

class SceneObject;

// A template: a builder that makes one instance under `parent` and returns its root.
using Template = std::function<SceneObject*(SceneObject* parent)>;

// Makes an instance of a template. The builder runs inside a build scope, so every component it
// adds gets Awake/OnEnable after the builder has set its fields.
SceneObject* Instantiate(const Template& builder, SceneObject* parent = nullptr);

// Copies an object and its children: names, tags, active flags, transforms and every component
// that can be cloned (the UI graphics, groups, canvases, layouts, sprites, cameras). Components
// that cannot (behaviours with references and listeners) are left out with a log line; build
// such objects from a Template instead.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

}  // namespace engine

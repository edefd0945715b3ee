#pragma once

namespace engine {
class SceneObject;
}

namespace wagtide {

class StoreManager;
class StoreLoader;

// The store's scene content: the main store, the energy and currency top-up pop-ups, the
// templates the loader builds sections and options from, and the piggy bank section. Assigns
// the store's scene references.
void BuildStoreViews(engine::SceneObject* popUpLayer, StoreManager& store, StoreLoader& loader);

// Binds the top bar counters' "+" buttons: energy opens the energy pop-up, coins and gems the
// main store, and the coins' "+" carries the store's badge. The counters are found by their
// names under the top bar.
void BindStoreOpeners(engine::SceneObject* topBar, StoreManager& store);

}  // namespace wagtide

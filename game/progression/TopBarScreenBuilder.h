#pragma once

namespace engine {
class SceneObject;
}

namespace wagtide {

class CurrencyViewManager;
class ExperienceManager;
class ExperienceViewManager;

// The top bar of the main screen, in the top band: the level badge with its experience bar (a tap
// opens the experience panel), and the energy, coin and gem counters with the energy countdown
// tucked under the energy counter. Assigns the counters to the currency view and the badge to the
// experience view.
void BuildTopBar(engine::SceneObject* band, CurrencyViewManager& currencyView,
                 ExperienceViewManager& experienceView, ExperienceManager& experienceManager);

}  // namespace wagtide

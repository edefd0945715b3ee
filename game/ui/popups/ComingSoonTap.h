#pragma once

namespace engine {
class SceneObject;
}

namespace wagtide {

class PopUpManager;

// Until its feature is in the game, a tap on the object answers with the coming-soon pop-up (and
// the usual press feedback): a drawn control never ignores a tap. The object gets a button when it
// has none. Returns the id of the click listener; the feature's builder takes the tap over with
// button->onClick.RemoveListener(id) (or RemoveAllListeners()).
int OfferComingSoon(engine::SceneObject& object, PopUpManager& popUps);

}  // namespace wagtide

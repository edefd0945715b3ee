#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class InputField;
class Random;
class SceneObject;
class Web;
}  // namespace engine

namespace wagtide {

class GameData;

// The feedback panel of the settings screen: the player types a message and sends it to the
// content server's form endpoint with the recovery id. The thank-you shows only once the server
// has taken the message; when sending fails the input comes back with the text kept and a line
// saying it did not go through, so the player can send it again.
class FeedBackManager : public engine::Component {
  public:
    enum class State { Editing, Sending, Sent, Failed };

    // Scene references.
    GameData* gameData = nullptr;
    engine::Web* web = nullptr;
    engine::Random* random = nullptr;
    std::string contentServerBaseAddress;
    std::string probeAddress;
    engine::Handle<engine::InputField> inputText;
    engine::ObjectRef feedBackInput;    // the group with the input field
    engine::ObjectRef feedBackSent;     // the thank-you
    engine::ObjectRef feedBackFailed;   // the line shown after a failed send
    engine::ObjectRef feedBackButton;   // the send button
    engine::ObjectRef feedBackSending;  // shown while the message is on its way

    // Bound to the send button. An empty message sends nothing.
    void SendFeedback();
    State GetState() const { return state_; }

    // The "event" field for a typed text: the JSON string of "{" + text + "}".
    static std::string EventFieldFor(const std::string& typed);

  protected:
    void OnEnable() override;

  private:
    engine::Routine UploadRoutine(std::string typed);
    void Show(State state);

    State state_ = State::Editing;
};

}  // namespace wagtide

#include "game/services/FeedBackManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/Wait.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/web/Web.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/services/FormEndpoint.h"
#include "game/services/InternetCheck.h"
#include "game/services/RecoveryId.h"

namespace wagtide {
namespace {

constexpr const char* kFeedbackDevicePrefix = "feedback: ";

void SetShown(const engine::ObjectRef& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

std::string FeedBackManager::EventFieldFor(const std::string& typed) {
    return nlohmann::json("{" + typed + "}")
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Reopening after Sent gives a fresh Editing panel, while Failed keeps its failure line.
void FeedBackManager::OnEnable() {
    // A message on its way keeps its state; otherwise the panel opens ready for a new one.
    if (state_ != State::Sending) Show(state_ == State::Failed ? State::Failed : State::Editing);
}

void FeedBackManager::Show(State state) {
    state_ = state;
    const bool editing = state == State::Editing || state == State::Failed;
    // While sending, the input stays visible but is not interactable, so the text on its way can
    // be read and not changed.
    SetShown(feedBackInput, editing || state == State::Sending);
    SetShown(feedBackButton, editing);
    SetShown(feedBackSending, state == State::Sending);
    SetShown(feedBackSent, state == State::Sent);
    SetShown(feedBackFailed, state == State::Failed);
    if (engine::InputField* field = inputText.Get()) field->interactable = editing;
}

void FeedBackManager::SendFeedback() {
    // Keeps a second upload from starting while one is running.
    if (state_ == State::Sending) return;
    engine::InputField* field = inputText.Get();
    const std::string typed = field != nullptr ? field->Text() : std::string();
    if (typed.empty()) return;
    if (gameData == nullptr || gameData->jsonPlayerDataManager == nullptr || web == nullptr ||
        random == nullptr) {
        engine::Log::Error("feedback panel is not wired; nothing sent");
        Show(State::Failed);
        return;
    }
    if (field != nullptr) field->Unfocus();
    Show(State::Sending);
    // The routine takes the text by value, because it goes on after this call's local string is
    // gone.
    engine::Routines().Start(Object().Life(), UploadRoutine(typed));
}

engine::Routine FeedBackManager::UploadRoutine(std::string typed) {
    const InternetCheck check(*web, probeAddress);
    const std::string page = check.GetHtmlFromUri(check.ProbeAddress());
    if (page.empty()) {
        engine::Log::Info("error uploading, no connection");
        Show(State::Failed);
        co_return;
    }
    // A page alone does not prove a connection, since a network's login page also answers. Both
    // checks come before the recovery id is made, so a failed probe adds none to the save.
    if (!InternetCheck::HasProbeMarker(page)) {
        engine::Log::Info("feedback not sent: the probe answered with another page");
        Show(State::Failed);
        co_return;
    }
    engine::WebForm form;
    form.AddField(FormEndpoint::kEventField, EventFieldFor(typed));
    const std::string recoveryId = EnsureRecoveryId(*gameData->jsonPlayerDataManager, *random);
    form.AddField(FormEndpoint::kDeviceIdField, kFeedbackDevicePrefix + recoveryId);
    auto request = web->PostForm(FormEndpoint::Address(contentServerBaseAddress), form);
    co_await engine::WaitFor(request);
    if (!request->Succeeded()) {
        engine::Log::Error(request->Error());
        Show(State::Failed);
        co_return;
    }
    engine::Log::Info("Form upload complete!");
    // The field is looked up again through its handle, as it may have gone during the wait.
    if (engine::InputField* field = inputText.Get()) field->SetTextWithoutNotify("");
    Show(State::Sent);
}

}  // namespace wagtide

/*
 * Carries a request from pending to finished once: the first finishing call stores the outcome and
 * later ones are ignored. Finish() then runs the waiting callbacks.
 */
#include "engine/web/WebRequest.h"

namespace engine {

void WebRequest::OnDone(Callback callback) {
    if (done_) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void WebRequest::FinishWithResponse(long status, std::string body) {
    if (done_) return;
    status_ = status;
    body_ = std::move(body);
    if (status_ >= 400) error_ = "HTTP " + std::to_string(status_);
    Finish();
}

void WebRequest::FinishWithConnectionError(std::string error) {
    if (done_) return;
    status_ = 0;
    body_.clear();
    error_ = error.empty() ? std::string("connection error") : std::move(error);
    Finish();
}

void WebRequest::Abandon(std::string error) {
    // Cleared first, because finishing would otherwise run them.
    callbacks_.clear();
    FinishWithConnectionError(std::move(error));
}

void WebRequest::Finish() {
    // Set before the callbacks run, so one that calls OnDone() again is answered at once.
    done_ = true;
    // A callback may register further callbacks or start new requests; take the list first.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) callback(*this);
}

}  // namespace engine

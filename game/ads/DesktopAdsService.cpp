/*
 * Runs a single queue of delayed answers that stands in for a phone SDK's callbacks. Initialize,
 * Load and a refused Show put a closure in the queue through Later, and the pump calls Advance
 * each frame to run the ones that have come due. A placement must be loaded before it can be
 * shown, and showing it uses the load up. While screen_ is set, an advertisement is on screen and
 * another Show is refused.
 */
#include "game/ads/DesktopAdsService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/AdScreenView.h"

namespace wagtide {
namespace {

// Holds a plain reference, so the service has to outlive the pump object, which itself survives
// scene loads.
class AdsPump final : public engine::Component {
  public:
    explicit AdsPump(DesktopAdsService& service) : service_(service) {}

  protected:
    void Update(float deltaSeconds) override { service_.Advance(deltaSeconds); }

  private:
    DesktopAdsService& service_;
};

}  // namespace

DesktopAdsService::DesktopAdsService(DesktopAdsSettings settings, engine::Random& random)
    : settings_(settings), random_(random) {}

// Defined here because deleting the screen through its unique_ptr needs the full AdScreenView
// type, which the header only declares.
DesktopAdsService::~DesktopAdsService() = default;

// Call it once: a second pump would call Advance twice a frame and halve every delay.
void DesktopAdsService::InstallPump() {
    engine::SceneObject* pump = engine::SceneObject::Create("AdsPump");
    pump->AddComponent<AdsPump>(*this);
    engine::Scenes().DontDestroyOnLoad(pump);
}

// The listener is only a tag by which ForgetListener finds the entry; the answer holds its own
// pointer. Even with 0 seconds the answer waits for Advance, so it doesn't run inside the call
// that queued it.
void DesktopAdsService::Later(float seconds, const void* listener, std::function<void()> answer) {
    pending_.push_back({seconds, listener, std::move(answer)});
}

void DesktopAdsService::Initialize(const std::string& gameId, bool testMode,
                                   engine::AdsInitializationListener* listener) {
    engine::Log::Info("advertisements: starting the desktop service for game " + gameId +
                      (testMode ? " (test mode)" : ""));
    if (!settings_.available) {
        Later(0.1f, listener, [listener] {
            listener->OnAdsInitializationFailed(engine::AdsInitializationError::InternalError,
                                                "advertisements are switched off");
        });
        return;
    }
    initializing_ = true;
    // The service counts as up only once this answer runs, so a Load made before then is answered
    // with InitializeFailed.
    Later(0.1f, listener, [this, listener] {
        initialized_ = true;
        initializing_ = false;
        listener->OnAdsInitialized();
    });
}

void DesktopAdsService::Load(const std::string& placementId, engine::AdLoadListener* listener) {
    if (!initialized_) {
        Later(0, listener, [listener, placementId] {
            listener->OnAdLoadFailed(placementId, engine::AdLoadError::InitializeFailed,
                                     "the service is not up");
        });
        return;
    }
    // The outcome is drawn when the load is requested, not when it is answered. With a rate of
    // 0.25 a draw of 0.2 fails and 0.25 loads; a rate of 0 skips the draw.
    const bool fails =
        settings_.loadFailureRate > 0 && random_.Range(0.0f, 1.0f) < settings_.loadFailureRate;
    Later(settings_.loadSeconds, listener, [this, listener, placementId, fails] {
        if (fails) {
            listener->OnAdLoadFailed(placementId, engine::AdLoadError::NoFill,
                                     "no advertisement to show");
            return;
        }
        // Stored before the listener hears of it, so that a Show called from OnAdLoaded finds the
        // placement.
        loaded_.insert(placementId);
        listener->OnAdLoaded(placementId);
    });
}

void DesktopAdsService::Show(const std::string& placementId, engine::AdShowListener* listener) {
    engine::AdShowError error = engine::AdShowError::Unknown;
    std::string message;
    if (!initialized_) {
        error = engine::AdShowError::NotInitialized;
        message = "the service is not up";
    } else if (screen_) {
        error = engine::AdShowError::AlreadyShowing;
        message = "an advertisement is on screen";
    } else if (!loaded_.count(placementId)) {
        error = engine::AdShowError::NotReady;
        message = "no advertisement loaded";
    } else {
        loaded_.erase(placementId);
        showingPlacement_ = placementId;
        showListener_ = listener;
        screen_ = std::make_unique<AdScreenView>(
            settings_.adSeconds, settings_.skipAfterSeconds,
            AdScreenView::Callbacks{[this] { EndShow(false); }, [this] { EndShow(true); }});
        // The start is reported inside Show itself, while failures and the end go through the
        // queue.
        listener->OnAdShowStarted(placementId);
        return;
    }
    Later(0, listener, [listener, placementId, error, message] {
        listener->OnAdShowFailed(placementId, error, message);
    });
}

void DesktopAdsService::EndShow(bool watched) {
    // The screen goes on the next frame: this runs inside one of its buttons.
    endingListener_ = showListener_;
    const std::string placement = showingPlacement_;
    showListener_ = nullptr;
    // Queued without a listener tag, because the screen must be removed even when the listener is
    // forgotten meanwhile.
    Later(0, nullptr, [this, placement, watched] {
        // The screen goes before the listener is told, so a Show made from OnAdShowComplete isn't
        // refused as AlreadyShowing.
        screen_.reset();
        engine::AdShowListener* listener = endingListener_;
        endingListener_ = nullptr;
        if (listener != nullptr) {
            listener->OnAdShowComplete(placement, watched ? engine::AdShowCompletion::Completed
                                                          : engine::AdShowCompletion::Skipped);
        }
    });
}

// Empties matching answers but leaves their entries in the queue; Advance drops them when they
// come due.
void DesktopAdsService::ForgetListener(const void* listener) {
    for (auto& entry : pending_) {
        if (entry.listener == listener) entry.answer = nullptr;
    }
    if (showListener_ == listener) showListener_ = nullptr;
    if (endingListener_ == listener) endingListener_ = nullptr;
}

void DesktopAdsService::Advance(float seconds) {
    if (screen_) screen_->Advance(seconds);
    for (auto& entry : pending_) entry.dueIn -= seconds;
    // Answers may queue new ones: take the due ones out first.
    std::vector<Pending> due;
    // Due answers keep the order they were queued in. An answer queued for 0.1 seconds with frames
    // of 0.06 has 0.04 left after the first and runs on the second.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [](const Pending& p) { return p.dueIn > 0; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    for (auto& entry : due) {
        if (entry.answer) entry.answer();
    }
}

}  // namespace wagtide

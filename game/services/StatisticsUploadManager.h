#pragma once

#include <string>
#include <utility>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/services/FormEndpoint.h"

namespace engine {
class Random;
class Web;
}  // namespace engine

namespace wagtide {

class JsonPlayerDataManager;

// Sends a snapshot of the whole save record to the content server's form endpoint whenever the
// app is paused, tagged with the player's recovery id and the build's device tag. Nothing reads
// an answer; a snapshot that cannot be sent is dropped and the next pause sends a new one.
class StatisticsUploadManager : public engine::Component {
  public:
    // The save it sends, the run's web service and random numbers (the recovery id), the
    // content server it sends to and the page that tells whether there is a connection.
    struct Links {
        JsonPlayerDataManager& jsonPlayerDataManager;
        engine::Web& web;
        engine::Random& random;
        std::string contentServerBaseAddress{};
        std::string probeAddress{};
    };

    explicit StatisticsUploadManager(Links links) : links_(std::move(links)) {}

    std::string deviceTag{DeviceTag::ForThisBuild()};

    // Starts one upload routine; earlier ones may still be waiting for their answers.
    void UploadStats();

  private:
    engine::Routine UploadRoutine();

    Links links_;
};

}  // namespace wagtide

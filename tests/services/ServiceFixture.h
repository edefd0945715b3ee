#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/web/Web.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/save/PlayerDataJson.h"
#include "server/UploadArchive.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"

namespace servicestest {

inline const std::filesystem::path kSource = WAGTIDE_SOURCE_DIR;

// A device with a save of its own, the frame loop's routines on a manual clock, and helpers for
// a real content server on loopback whose upload store the test reads back.
class ServiceFixture : public ::testing::Test {
  protected:
    ServiceFixture() {
        engine::Log::SetEcho(false);
        engine::Scenes().Reset();
        engine::Routines().StopAll();
        engine::Routines().SetClock(&clock);
        save.LoadJsonFiles();
    }
    ~ServiceFixture() override {
        engine::Routines().StopAll();
        engine::Routines().SetClock(nullptr);
        engine::Scenes().Reset();
    }

    // The server with the repository's content and its own upload store. It stops after the
    // test's web service has closed its connections.
    testsupport::ServerProcess* StartServer(std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments = {"--http", "--content",
                                              (kSource / "content" / "JsonFiles").string(), "--db",
                                              Database().string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        server_ = std::make_unique<testsupport::ServerProcess>(serverDir.Path(), arguments);
        return server_.get();
    }
    std::filesystem::path Database() const { return serverDir / "uploads.sqlite3"; }

    // Everything the server has stored, oldest first.
    std::vector<wagtide::server::Upload> StoredUploads() const {
        std::vector<wagtide::server::Upload> uploads;
        std::string error;
        auto archive = wagtide::server::UploadArchive::Open(Database(), error);
        if (!archive) return uploads;
        archive->ForEachSince(0, 0,
                              [&](const wagtide::server::Upload& u) { uploads.push_back(u); });
        return uploads;
    }

    // Frames of the game loop (web poll, routines, 50 ms of game time each) until done() holds
    // or the wall-clock limit passes.
    bool RunFrames(engine::Web& web, const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(15)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            web.Poll();
            clock.Advance(0.05);
            engine::Routines().Tick();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    wagtide::JsonPlayerData SavedRecord() const {
        auto text = engine::Files::ReadText(deviceDir / "JsonFiles" / "playerData");
        auto parsed = wagtide::ParsePlayerData(text.value_or(""));
        return parsed.Ok() ? parsed.Value() : wagtide::JsonPlayerData{};
    }

    testsupport::TempDir serverDir{"wagtide-services-server"};
    std::unique_ptr<testsupport::ServerProcess> server_;
    testsupport::TempDir deviceDir{"wagtide-services-device"};
    engine::ManualClock clock;
    engine::SeededRandom random{11};
    engine::Files files{deviceDir.Path(), kSource / "content"};
    wagtide::JsonPlayerDataManager save{files, clock, random};
};

}  // namespace servicestest

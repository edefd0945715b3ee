#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/web/Web.h"
#include "game/catalogue/ContentCheck.h"
#include "game/catalogue/ContentSet.h"
#include "game/save/JsonStringFromFile.h"
#include "game/save/JsonStringToFile.h"
#include "support/TempDir.h"

namespace deliverytest {

inline const std::filesystem::path kBuiltInContent =
    std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content" / "JsonFiles";

inline std::string ReadAll(const std::filesystem::path& path) {
    return engine::Files::ReadText(path).value_or("");
}

// The content files a device keeps beside the manifest.
inline const char* const kContentFiles[] = {
    "list_merge_settings", "list_puppies", "list_store",
    "list_merge_tree",     "list_map",     "list_merge_items"};

// A built-in content file ("list_map"), parsed.
inline nlohmann::json BuiltIn(const std::string& name) {
    return nlohmann::json::parse(ReadAll(kBuiltInContent / (name + ".json")));
}

// The version the built-in manifest gives a content file ("wagtideMapLastUpdate", ...), so
// tests follow the content as it is raised from chapter to chapter.
inline int BuiltInVersion(const std::string& manifestMember) {
    const auto manifest =
        nlohmann::json::parse(ReadAll(kBuiltInContent / "list_last_updates.json"));
    return manifest.at(manifestMember).get<int>();
}

// A device: a persistent data folder of its own, the repository's built-in content, the device
// copy reader and writer, and the frame loop's routine runner on a manual clock.
class DeviceFixture {
  public:
    // The built-in resources are the repository's content folder, or the one given.
    explicit DeviceFixture(
        std::filesystem::path resources = std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content")
        : dir_("wagtide-device"),
          files_(dir_.Path(), std::move(resources)),
          writer_(files_),
          reader_(files_, writer_) {
        engine::Routines().StopAll();
        engine::Routines().SetClock(&clock_);
    }
    ~DeviceFixture() {
        engine::Routines().StopAll();
        engine::Routines().SetClock(nullptr);
    }

    const wagtide::JsonStringToFile& Writer() const { return writer_; }
    const wagtide::JsonStringFromFile& Reader() const { return reader_; }
    std::filesystem::path DeviceFile(const std::string& name) const {
        return dir_.Path() / "JsonFiles" / name;
    }
    std::string DeviceText(const std::string& name) const { return ReadAll(DeviceFile(name)); }
    nlohmann::json DeviceJson(const std::string& name) const {
        return nlohmann::json::parse(DeviceText(name), nullptr, false);
    }
    void WriteDevice(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(DeviceFile(name).parent_path());
        engine::Files::WriteTextAtomically(DeviceFile(name), text);
    }
    // Every device copy made from its built-in copy, as after a first start.
    void CopyBuiltInToDevice() const {
        for (const char* name : {"list_last_updates", "list_merge_settings", "list_merge_items",
                                 "list_merge_tree", "list_puppies", "list_store", "list_map"})
            reader_.GetJsonFileString(name, "JsonFiles", "JsonFiles");
    }

    // Frames of the game loop (web poll, routines, 50 ms of game time each) until done() holds
    // or the wall-clock limit passes.
    bool RunFrames(engine::Web& web, const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            web.Poll();
            clock_.Advance(0.05);
            engine::Routines().Tick();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // Problems of the content the game would load from this device now.
    std::vector<wagtide::ContentProblem> DeviceContentProblems() const {
        auto folder = wagtide::ReadContentFolder(dir_.Path() / "JsonFiles");
        if (!folder.problems.empty()) return folder.problems;
        return wagtide::CheckContent(folder.set);
    }

    const std::filesystem::path& Path() const { return dir_.Path(); }

  private:
    testsupport::TempDir dir_;
    engine::ManualClock clock_;
    engine::Files files_;
    wagtide::JsonStringToFile writer_;
    wagtide::JsonStringFromFile reader_;
};

}  // namespace deliverytest

#include "game/startup/ContentDownloadBatch.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/catalogue/ContentCheck.h"
#include "game/catalogue/ContentFiles.h"
#include "game/catalogue/ContentSet.h"
#include "game/map/MapAreaContent.h"
#include "game/save/JsonStringFromFile.h"
#include "game/save/JsonStringToFile.h"

namespace wagtide {

ContentDownloadBatch::ContentDownloadBatch(const JsonStringFromFile& reader,
                                           const JsonStringToFile& writer, std::string folder)
    : reader_(reader), writer_(writer), folder_(std::move(folder)) {}

// Parses into a throwaway set, so only the success of the parse counts. Staging a name again
// replaces its text, while a text that fails leaves an earlier one in place.
bool ContentDownloadBatch::Stage(const std::string& fileName, const std::string& text) {
    ContentSet scratch;
    if (auto error = ReadContentFile(scratch, fileName, text)) {
        engine::Log::Error("downloaded " + fileName + " cannot be used (" + error->ToString() +
                           "); keeping the device copy");
        return false;
    }
    staged_[fileName] = text;
    return true;
}

std::optional<std::string> ContentDownloadBatch::Staged(const std::string& fileName) const {
    auto it = staged_.find(fileName);
    if (it == staged_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> ContentDownloadBatch::CommitContent() {
    std::vector<std::string> content;
    for (std::string_view name : ContentFileNames::catalogue)
        if (staged_.count(std::string(name)) != 0) content.emplace_back(name);
    if (content.empty()) return {};

    // The set the device will hold: staged texts, else device copies (else built-in copies,
    // also for a device copy that does not parse).
    ContentSet set;
    for (std::string_view view : ContentFileNames::catalogue) {
        const std::string name(view);
        if (auto staged = Staged(name)) {
            ReadContentFile(set, name, *staged);
            continue;
        }
        const JsonText device = reader_.ReadJsonFile(name, folder_, folder_);
        if (!ReadContentFile(set, name, device.text)) continue;
        if (auto builtIn = engine::Files::ReadText(reader_.BuiltInPath(name, folder_)))
            ReadContentFile(set, name, *builtIn);
    }
    ContentCheckResult check = CheckContentWithWarnings(set);
    for (const auto& warning : check.warnings)
        engine::Log::Info("content warning: " + warning.ToString());
    std::vector<ContentProblem>& problems = check.problems;
    // The map's areas come with the app: a catalogue without an item that one of their spots asks
    // for would leave that spot unclaimable for good.
    std::vector<std::string> sceneProblems;
    if (problems.empty()) {
        const auto areas = LoadMapAreaContents(reader_.BuiltInFolder("scenes"));
        if (!areas.empty())
            sceneProblems =
                CheckMapAreaContents(areas, static_cast<int>(set.mergeItems.MergeItemsData.size()));
    }
    std::vector<std::string> written;
    if (!problems.empty() || !sceneProblems.empty()) {
        for (const auto& problem : problems) engine::Log::Error(problem.ToString());
        for (const auto& problem : sceneProblems) engine::Log::Error("map scenes: " + problem);
        std::string names;
        for (const auto& name : content) names += (names.empty() ? "" : ", ") + name;
        engine::Log::Error("downloaded content (" + names +
                           ") fails the content check; keeping the device copies");
    } else {
        for (const auto& name : content)
            if (writer_.WriteToLocalJsonFile(staged_[name], folder_, name)) written.push_back(name);
    }
    for (const auto& name : content) staged_.erase(name);
    return written;
}

}  // namespace wagtide

// Loading the six content files into GameData.
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/catalogue/GameData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/save/PlayerDataJson.h"

#include <optional>
#include <string>

namespace wagtide {

namespace {

// Parses a content file from its device copy, else its built-in copy. A device copy that does
// not parse is logged and the built-in copy is used instead (the device copy stays as it is,
// for the next download to replace). When neither parses the field keeps its empty default.
//
// The last text parsed well is kept with its result, per file and thread: a load that finds the
// same bytes again (every resume) copies the result instead of parsing the text anew.
template <class T>
struct LastParsed {
    std::string name;
    std::string text;
    std::optional<T> value;
};

template <class T, class Parse>
void LoadContentFile(const JsonStringFromFile& reader, const std::string& name,
                     const std::string& folder, Parse parse, T& field) {
    const JsonText read = reader.ReadJsonFile(name, folder, folder);
    thread_local LastParsed<T> last;
    if (last.value && last.name == name && last.text == read.text) {
        field = *last.value;
        return;
    }
    auto parsed = parse(read.text, name);
    if (parsed) {
        field = std::move(parsed).Value();
        last.name = name;
        last.text = read.text;
        last.value = field;
        return;
    }
    std::string problem =
        "content file " + name + " cannot be read (" + parsed.Error().ToString() + ")";
    if (read.source == JsonTextSource::DeviceCopy) {
        if (auto builtIn = engine::Files::ReadText(reader.BuiltInPath(name, folder))) {
            auto fallback = parse(*builtIn, name);
            if (fallback) {
                engine::Log::Error(problem + "; using the built-in copy");
                field = std::move(fallback).Value();
                return;
            }
            problem += "; the built-in copy cannot be read either";
        }
    }
    engine::Log::Error(problem);
}

}  // namespace

void JsonPlayerDataManager::LoadJsonFiles(GameData& gameData) {
    LoadJsonFiles();
    const std::string& folder = baseUrls.resourcesFolderSubString;
    LoadContentFile(jsonStringFromFile, baseUrls.mergeSettingsJsonFileName, folder,
                    ParseMergeSettings, gameData.mergeSettings);
    LoadContentFile(jsonStringFromFile, baseUrls.mergeTreeJsonListFileName, folder, ParseMergeTree,
                    gameData.mergeTree);
    LoadContentFile(jsonStringFromFile, baseUrls.mergeItemsJsonListFileName, folder,
                    ParseMergeItems, gameData.mergeItems);
    LoadContentFile(jsonStringFromFile, baseUrls.wagtideJsonListFileName, folder, ParsePuppies,
                    gameData.puppies);
    LoadContentFile(jsonStringFromFile, baseUrls.storeJsonListFileName, folder, ParseStoreSettings,
                    gameData.storeSettings);
    LoadContentFile(jsonStringFromFile, baseUrls.mapJsonListFileName, folder, ParseMap,
                    gameData.map);
    gameData.jsonPlayerData = record_.get();
    // Written only when the load changed it; a record handed over from the loading scene keeps
    // its changes for the next save.
    if (!tookHandedRecord_) SaveJsonPlayerData();
}

}  // namespace wagtide

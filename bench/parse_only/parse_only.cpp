// The floor of a returning player's start: a whole process that only reads and parses the eight
// files a start reads (the seven device copies of content and the save) and exits. The cold
// start of the game is measured beside it (scripts/bench-cold-start).
//
//   bench_parse_only DATA_DIR        (DATA_DIR holds JsonFiles/ as the game leaves it)

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Files.h"
#include "game/catalogue/Map.h"
#include "game/catalogue/MergeItems.h"
#include "game/catalogue/MergeSettings.h"
#include "game/catalogue/MergeTree.h"
#include "game/catalogue/Puppies.h"
#include "game/catalogue/StoreSettings.h"
#include "game/catalogue/WagtideLastUpdates.h"
#include "game/save/PlayerDataJson.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_parse_only DATA_DIR\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "JsonFiles";
    const auto read = [&](const char* name) {
        return engine::Files::ReadText(folder / name).value_or("");
    };
    bool ok = wagtide::ParseMergeSettings(read("list_merge_settings")).Ok();
    ok &= wagtide::ParseMergeTree(read("list_merge_tree")).Ok();
    ok &= wagtide::ParseMergeItems(read("list_merge_items")).Ok();
    ok &= wagtide::ParsePuppies(read("list_puppies")).Ok();
    ok &= wagtide::ParseStoreSettings(read("list_store")).Ok();
    ok &= wagtide::ParseMap(read("list_map")).Ok();
    ok &= wagtide::ParseWagtideLastUpdates(read("list_last_updates")).Ok();
    ok &= wagtide::ParsePlayerData(read("playerData")).Ok();
    if (!ok) std::fprintf(stderr, "bench_parse_only: a file did not parse\n");
    return ok ? 0 : 1;
}

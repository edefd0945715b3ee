#include "game/catalogue/BalanceSheet.h"
#include "game/catalogue/ContentCheck.h"
#include "game/map/MapAreaAuthoring.h"
#include "game/map/MapAreaContent.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/PictureManifest.h"
#include "game/simulator/Simulation.h"
#include "game/simulator/SimulationPool.h"

#include <unistd.h>

#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Prints the problems, one per line; returns the process exit code.
int Report(const std::vector<wagtide::ContentProblem>& problems, const std::string& summary) {
    for (const auto& problem : problems) std::cout << problem.ToString() << '\n';
    // The count goes to stderr, so it stays out of a list piped from stdout. Two problems give two
    // lines, then "2 problems" and exit code 1; an empty list gives the summary and 0.
    if (problems.empty()) {
        std::cout << summary << '\n';
        return 0;
    }
    std::cerr << problems.size() << (problems.size() == 1 ? " problem" : " problems") << '\n';
    return 1;
}

// Prints "simulated 3/20 players" on one line on a terminal, a line per tenth otherwise.
void ShowProgress(int done, int total) {
    static const bool terminal = isatty(STDERR_FILENO) != 0;
    if (terminal) {
        std::cerr << "\rsimulated " << done << "/" << total << " players" << std::flush;
        if (done == total) std::cerr << '\n';
    } else if (total > 0 && (done * 10 / total != (done - 1) * 10 / total || done == total)) {
        std::cerr << "simulated " << done << "/" << total << " players\n";
    }
}

struct SimulateArguments {
    std::string folder;
    std::vector<std::string> compare;
    int players = 20;
    int days = 7;
    std::uint64_t seed = 1;
    std::string out = "simulation-report";
    int workers = 0;
    bool keepSaves = false;
    std::string assets = WAGTIDE_DEFAULT_ASSETS_DIR;
};

int Simulate(const SimulateArguments& a) {
    const engine::PictureManifest pictures =
        engine::PictureManifest::LoadFromAssets(std::filesystem::path(a.assets));
    const auto check = [](const std::string& folder) {
        wagtide::ContentFolder read = wagtide::ReadContentFolder(folder);
        auto problems = read.problems;
        if (problems.empty()) problems = wagtide::CheckContent(read.set);
        for (const auto& problem : problems) std::cerr << problem.ToString() << '\n';
        // The players read the map's areas from the scenes folder beside the content folder.
        const auto scenes = std::filesystem::path(folder).parent_path() / "scenes";
        if (problems.empty() && wagtide::LoadMapAreaContents(scenes).empty())
            std::cerr << "warning: no map area files (map_area_*.json) in " << scenes.string()
                      << ": the players get no map\n";
        return problems.empty();
    };
    wagtide::SimulationOptions options;
    options.pictures = &pictures;
    options.players = a.players;
    options.days = a.days;
    options.seed = a.seed;
    options.workers = a.workers;
    options.keepSaves = a.keepSaves;
    options.progress = &ShowProgress;
    const int cores = options.workers > 0 ? options.workers : wagtide::AvailableCores();
    if (a.compare.empty()) {
        if (a.folder.empty()) {
            std::cerr << "simulate needs a content folder or --compare DIR_A DIR_B\n";
            return 2;
        }
        if (!check(a.folder)) return 1;
        options.contentDir = a.folder;
        options.out = a.out;
        std::cerr << "simulating " << a.players << " players for " << a.days << " days on " << cores
                  << " workers\n";
        bool written = false;
        const wagtide::SimulationSummary summary = wagtide::RunSimulation(options, written);
        std::cout << wagtide::SummaryText(summary);
        std::cout << "report: " << (std::filesystem::path(a.out) / "index.html").string() << '\n';
        return written && summary.failedPlayers == 0 ? 0 : 1;
    }
    if (!check(a.compare[0]) || !check(a.compare[1])) return 1;
    wagtide::SimulationSummary summaries[2];
    bool written = true;
    for (int i = 0; i < 2; ++i) {
        options.contentDir = a.compare[static_cast<std::size_t>(i)];
        options.out = std::filesystem::path(a.out) / (i == 0 ? "A" : "B");
        std::cerr << "simulating " << (i == 0 ? "A" : "B") << ": " << a.players << " players for "
                  << a.days << " days on " << cores << " workers\n";
        bool ok = false;
        summaries[i] = wagtide::RunSimulation(options, ok);
        written = written && ok;
    }
    const std::string text = wagtide::CompareText(summaries[0], summaries[1]);
    std::cout << text;
    engine::Files::WriteTextAtomically(std::filesystem::path(a.out) / "compare.txt", text);
    std::cout << "reports: " << (std::filesystem::path(a.out) / "A" / "index.html").string()
              << " and " << (std::filesystem::path(a.out) / "B" / "index.html").string() << '\n';
    return written && summaries[0].failedPlayers == 0 && summaries[1].failedPlayers == 0 ? 0 : 1;
}

// Writes a new area from a description file into a project folder, then checks what is there.
int NewArea(const std::string& descriptionFile, const std::filesystem::path& project) {
    const auto text = engine::Files::ReadText(descriptionFile);
    if (!text) {
        std::cerr << descriptionFile << ": cannot be read\n";
        return 2;
    }
    std::vector<std::string> problems;
    const auto description = wagtide::ParseNewAreaDescription(*text, problems);
    if (!description) {
        for (const auto& line : problems) std::cerr << descriptionFile << ": " << line << '\n';
        return 2;
    }
    const wagtide::NewAreaResult result = wagtide::WriteNewMapArea(*description, project);
    for (const auto& line : result.problems) std::cerr << line << '\n';
    if (!result.problems.empty()) return 1;
    std::cout << "area " << result.areaId << " written:\n";
    for (const auto& path : result.written) std::cout << "  " << path.string() << '\n';
    for (const auto& note : result.notes) std::cout << "note: " << note << '\n';
    const std::filesystem::path content = project / "content";
    wagtide::ContentFolder read = wagtide::ReadContentFolder(content / "JsonFiles");
    std::vector<wagtide::ContentProblem> found = read.problems;
    if (found.empty()) {
        found = wagtide::CheckContent(read.set);
        auto more = wagtide::CheckMapAreaFolder(read.set, content / "scenes");
        found.insert(found.end(), more.begin(), more.end());
        more = wagtide::CheckLocalizationFolder(read.set, content / "localization",
                                                wagtide::MapAreaTerms(content / "scenes"));
        found.insert(found.end(), more.begin(), more.end());
    }
    return Report(found, "content ok with area " + std::to_string(result.areaId));
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    CLI::App app{"wagtide-content: tools for Wagtide's content files"};
    app.require_subcommand(1);

    std::string folder;
    std::optional<std::string> localization;
    std::optional<std::string> pictures;
    CLI::App* check = app.add_subcommand(
        "check", "Check a content folder (list_*.json or device copies without extension)");
    check->add_option("DIR", folder, "content folder, e.g. content/JsonFiles")->required();
    check->add_option("--localization", localization,
                      "also check the content's terms in every language of this folder, e.g. "
                      "content/localization");
    check->add_option("--pictures", pictures,
                      "also check every item has a picture in this manifest folder, e.g. "
                      "assets/pictures");

    std::optional<std::string> scenes;
    check->add_option("--scenes", scenes,
                      "also check the map's area files of this folder against the content, e.g. "
                      "content/scenes (with --localization, their task terms too)");

    std::string description;
    std::string project = ".";
    CLI::App* newArea = app.add_subcommand(
        "new-area",
        "Add a map area after the last one from a short description (JSON: name, story, nodes, "
        "reward, ground): its scene file, its terms in every language, its list_map entry and "
        "the area art script's starting drawing; then check the result");
    newArea->add_option("DESCRIPTION", description, "the area's description file")->required();
    newArea->add_option("--project", project,
                        "folder holding content/ and assets/ (default: the current folder)");

    std::string balanceFolder;
    CLI::App* balance = app.add_subcommand(
        "balance",
        "Print the balance figures of a content folder (energy pace, generators, "
        "experience curve, quest experience, tool shed, store)");
    balance->add_option("DIR", balanceFolder, "content folder, e.g. content/JsonFiles")->required();

    SimulateArguments simulateArgs;
    CLI::App* simulate = app.add_subcommand(
        "simulate",
        "Play simulated players on a content folder through the game's own code and write a "
        "report folder (summary table, JSON, SVG charts, index.html)");
    simulate->add_option("DIR", simulateArgs.folder, "content folder, e.g. content/JsonFiles");
    simulate->add_option("--players", simulateArgs.players, "simulated players (default 20)")
        ->check(CLI::Range(1, 100000));
    simulate->add_option("--days", simulateArgs.days, "days of game time each (default 7)")
        ->check(CLI::Range(1, 365));
    simulate->add_option("--seed", simulateArgs.seed,
                         "seed of the first player; player i plays with seed + i (default 1)");
    simulate->add_option("--out", simulateArgs.out, "report folder (default simulation-report)");
    simulate
        ->add_option("--compare", simulateArgs.compare,
                     "run two content folders on the same seeds and print the differences")
        ->expected(2);
    simulate
        ->add_option("--workers", simulateArgs.workers, "worker processes (default: every core)")
        ->check(CLI::Range(1, 1024));
    simulate->add_flag("--keep-saves", simulateArgs.keepSaves,
                       "keep each player's last save as <out>/saves/seed-<seed> "
                       "(open it with wagtide --data-dir)");
    simulate->add_option("--assets", simulateArgs.assets,
                         "assets folder with the picture manifest (default: the built-in one)");

    CLI11_PARSE(app, argc, argv);

    if (simulate->parsed()) return Simulate(simulateArgs);
    if (newArea->parsed()) return NewArea(description, project);

    if (balance->parsed()) {
        wagtide::ContentFolder read = wagtide::ReadContentFolder(balanceFolder);
        if (!read.problems.empty()) return Report(read.problems, "");
        for (const std::string& line : wagtide::BalanceSheet(read.set)) std::cout << line << '\n';
        return 0;
    }

    wagtide::ContentFolder read = wagtide::ReadContentFolder(folder);
    if (!read.problems.empty()) return Report(read.problems, "");
    wagtide::ContentCheckResult result = wagtide::CheckContentWithWarnings(read.set);
    for (const auto& warning : result.warnings)
        std::cout << "warning: " << warning.ToString() << '\n';
    std::vector<wagtide::ContentProblem> problems = std::move(result.problems);
    if (localization) {
        auto more = wagtide::CheckLocalizationFolder(
            read.set, *localization,
            scenes ? wagtide::MapAreaTerms(*scenes) : std::vector<std::string>{});
        problems.insert(problems.end(), more.begin(), more.end());
    }
    if (scenes) {
        auto more = wagtide::CheckMapAreaFolder(read.set, *scenes);
        problems.insert(problems.end(), more.begin(), more.end());
    }
    if (pictures) {
        auto more = wagtide::CheckPicturesFolder(read.set, *pictures);
        problems.insert(problems.end(), more.begin(), more.end());
    }
    const auto& set = read.set;
    return Report(problems, "content ok: " + std::to_string(set.mergeItems.MergeItemsData.size()) +
                                " items, " + std::to_string(set.mergeTree.MergeTreeData.size()) +
                                " branches, " + std::to_string(set.puppies.PuppyAssetSetup.size()) +
                                " puppies, " + std::to_string(set.map.MapArea.size()) +
                                " map areas, " + std::to_string(set.map.Buildings.size()) +
                                " buildings");
}

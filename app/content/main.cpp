/*
 * Runs one of two commands over a content folder and turns the outcome into an exit code. Both
 * commands first read the folder into one set, and problems found while reading end the run there.
 * The check command then gathers the problems of up to three checks into one list and hands it to
 * Report, while the balance command prints its lines of figures straight to stdout.
 */
#include "game/catalogue/BalanceSheet.h"
#include "game/catalogue/ContentCheck.h"

#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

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

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    CLI::App app{"wagtide-content: tools for Wagtide's content files"};
    // One command is required, so a run that is not balance is check by the time the code below
    // the balance block is reached.
    app.require_subcommand(1);

    std::string folder;
    // Left unset, these two skip their checks; the content check itself runs either way.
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

    std::string balanceFolder;
    CLI::App* balance = app.add_subcommand(
        "balance",
        "Print the balance figures of a content folder (energy pace, generators, "
        "experience curve, quest experience, tool shed, store)");
    balance->add_option("DIR", balanceFolder, "content folder, e.g. content/JsonFiles")->required();

    CLI11_PARSE(app, argc, argv);

    if (balance->parsed()) {
        wagtide::ContentFolder read = wagtide::ReadContentFolder(balanceFolder);
        // A set with reading problems goes no further, as the figures would rest on incomplete
        // content. The empty summary is not printed, because Report uses it only when the list is
        // empty.
        if (!read.problems.empty()) return Report(read.problems, "");
        for (const std::string& line : wagtide::BalanceSheet(read.set)) std::cout << line << '\n';
        return 0;
    }

    wagtide::ContentFolder read = wagtide::ReadContentFolder(folder);
    if (!read.problems.empty()) return Report(read.problems, "");
    wagtide::ContentCheckResult result = wagtide::CheckContentWithWarnings(read.set);
    // Warnings are printed but not added to the problems, so three warnings and no problem still
    // end with exit code 0.
    for (const auto& warning : result.warnings)
        std::cout << "warning: " << warning.ToString() << '\n';
    std::vector<wagtide::ContentProblem> problems = std::move(result.problems);
    // Both folder checks append to the same list instead of returning early, so one run reports
    // the findings of each check asked for.
    if (localization) {
        auto more = wagtide::CheckLocalizationFolder(read.set, *localization);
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

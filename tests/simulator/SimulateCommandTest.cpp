#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "support/TempDir.h"

namespace wagtide {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kTiny = fs::path(WAGTIDE_FIXTURES_DIR) / "simulator" / "tiny";

struct CommandResult {
    // Stays -1 if the command could not be started, and is also -1 if it was ended by a signal.
    int exitCode = -1;
    std::string out;
};

// Runs wagtide-content with the arguments; standard output is kept, standard error goes to
// err.
CommandResult RunContentTool(const std::string& arguments, const fs::path& err) {
    // The command goes through a shell and paths are not quoted, so they must be free of spaces.
    // `timeout` ends a run that hangs after 300 s, with exit code 124.
    const std::string command = "timeout 300 " + std::string(WAGTIDE_BINARY_DIR) +
                                "/app/wagtide-content " + arguments + " 2>" + err.string();
    CommandResult result;
    // The pipe carries standard output alone, which is why the command sends standard error to a
    // file.
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    // The buffer has no terminating null, so the count is passed along. Reading to the end before
    // pclose keeps the tool from blocking on a full pipe.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.out.append(buffer, n);
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(SimulateCommandTest, PlayersRunInWorkersAndTheReportFolderIsComplete) {
    testsupport::TempDir temp("wagtide-simulate-command");
    const fs::path out = temp / "report";
    const CommandResult run = RunContentTool("simulate " + kTiny.string() +
                                                 " --players 3 --days 1 --seed 5 --workers 2 "
                                                 "--out " +
                                                 out.string(),
                                             temp / "err.txt");
    const std::string err = engine::Files::ReadText(temp / "err.txt").value_or("");
    ASSERT_EQ(run.exitCode, 0) << run.out << err;
    EXPECT_NE(err.find("simulating 3 players for 1 days on 2 workers"), std::string::npos) << err;
    EXPECT_NE(err.find("simulated 3/3 players"), std::string::npos) << err;
    // The tiny fixture has no map area files beside it: the players play without a map.
    EXPECT_NE(err.find("warning: no map area files (map_area_*.json) in " +
                       (kTiny.parent_path() / "scenes").string() + ": the players get no map"),
              std::string::npos)
        << err;
    EXPECT_NE(run.out.find("level 5  play min"), std::string::npos) << run.out;
    for (const char* name : {"summary.txt", "summary.json", "levels.svg", "energy.svg", "coins.svg",
                             "gems.svg", "index.html"})
        EXPECT_TRUE(fs::exists(out / name)) << name;
    EXPECT_FALSE(fs::exists(out / ".players"));
    const json figures = json::parse(*engine::Files::ReadText(out / "summary.json"));
    EXPECT_EQ(figures["players"], 3);
    EXPECT_EQ(figures["failedPlayers"], 0);
    EXPECT_EQ(figures["playMinutesToLevel"]["5"]["count"], 3);
    // The printed table is the text file.
    EXPECT_EQ(run.out.rfind(*engine::Files::ReadText(out / "summary.txt"), 0), 0u);
}

TEST(SimulateCommandTest, CompareRunsBothFoldersOnTheSameSeeds) {
    testsupport::TempDir temp("wagtide-simulate-compare");
    // B: the same content with a curve twice as steep.
    const fs::path steeper = temp / "steeper";
    fs::create_directories(steeper);
    for (const auto& entry : fs::directory_iterator(kTiny))
        fs::copy_file(entry.path(), steeper / entry.path().filename());
    json settings = json::parse(*engine::Files::ReadText(steeper / "list_merge_settings.json"));
    for (auto& need : settings["player_puppy_starting_experience_required_for_level"])
        need = need.get<int>() * 2;
    std::ofstream(steeper / "list_merge_settings.json") << settings.dump();

    const fs::path out = temp / "compare";
    const CommandResult run =
        RunContentTool("simulate --compare " + kTiny.string() + " " + steeper.string() +
                           " --players 2 --days 1 --out " + out.string(),
                       temp / "err.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << engine::Files::ReadText(temp / "err.txt").value_or("");
    EXPECT_NE(run.out.find("median play min to level 5"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("quests offered per day"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(out / "A" / "index.html"));
    EXPECT_TRUE(fs::exists(out / "B" / "index.html"));
    EXPECT_TRUE(fs::exists(out / "compare.txt"));
    const json a = json::parse(*engine::Files::ReadText(out / "A" / "summary.json"));
    const json b = json::parse(*engine::Files::ReadText(out / "B" / "summary.json"));
    EXPECT_EQ(a["seed"], b["seed"]);
    EXPECT_LT(a["playMinutesToLevel"]["3"]["median"].get<double>(),
              b["playMinutesToLevel"]["3"]["median"].get<double>());
}

TEST(SimulateCommandTest, BrokenContentIsRefusedBeforeAnyPlayerRuns) {
    testsupport::TempDir temp("wagtide-simulate-broken");
    const fs::path broken = temp / "broken";
    fs::create_directories(broken);
    for (const auto& entry : fs::directory_iterator(kTiny))
        fs::copy_file(entry.path(), broken / entry.path().filename());
    // Overwrites one file of an otherwise good copy, so the refusal can come from this file alone.
    std::ofstream(broken / "list_merge_tree.json") << "{ not json";
    const CommandResult run = RunContentTool(
        "simulate " + broken.string() + " --players 2 --days 1 --out " + (temp / "r").string(),
        temp / "err.txt");
    // Exactly 1 means that the tool itself gave up; a crash would give -1 and a timeout 124.
    EXPECT_EQ(run.exitCode, 1);
    // The message has to name the broken file, so that whoever edits the content knows where to
    // look.
    EXPECT_NE(engine::Files::ReadText(temp / "err.txt").value_or("").find("list_merge_tree"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(temp / "r" / "summary.json"));
}

}  // namespace
}  // namespace wagtide

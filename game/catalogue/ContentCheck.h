#pragma once

#include "game/catalogue/ContentSet.h"
#include "game/catalogue/ParseResult.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace wagtide {

// One thing wrong with the content: the file, the place in it and what is wrong.
using ContentProblem = ContentError;

// The fixed board size the starting field must fill.
inline constexpr int kBoardColumns = 7;
inline constexpr int kBoardRows = 9;

// Checks a whole content set against every rule the game relies on without checking it
// itself: ids equal positions, items and branches agree, per-level lists cover every level,
// ids named across files exist, chances and periods are usable, the starting field fills the
// board, puppy and map references resolve, what generators and level-ups give again and
// again can be freed (never Locked, never a cobwebbed top item), and the items the game names by
// number (the tutorial chain 1 → 2 → 3 → 10, the starting gifts 132 and 115, the experience picture
// 119, the piggy bank 140, branch 14) are there. Returns one problem per broken rule; empty when
// the content is sound.
std::vector<ContentProblem> CheckContent(const ContentSet& content);

// The check's refusals and, apart, its warnings: content the game plays although a designer
// likely did not mean it (a branch without a name, a store without a Coins or a Gems group, an
// item that is both a consumable and a generator). Warnings are printed, never refused.
struct ContentCheckResult {
    std::vector<ContentProblem> problems;
    std::vector<ContentProblem> warnings;
};
ContentCheckResult CheckContentWithWarnings(const ContentSet& content);
// The check's warnings alone (among them consumables a player cannot use: type None vanishes for
// nothing on a double tap, TimeSpeedup is refused). The set still loads.
std::vector<ContentProblem> ContentWarnings(const ContentSet& content);

// Reads a folder and checks it: parse failures first, then (when every file parsed) the rules.
std::vector<ContentProblem> CheckContentFolder(const std::filesystem::path& folder);

// Terms the content produces ("MERGEITEMS/b03_i00_title", "MERGETREE/" + branch name,
// "PUPPIES/" + description, "MAP/" + area title, description and building name).
std::vector<std::string> ContentTerms(const ContentSet& content);

// Problems for terms of the content missing from one language file (term → text).
std::vector<ContentProblem> CheckTerms(const ContentSet& content,
                                       const std::map<std::string, std::string>& terms,
                                       const std::string& languageFile);

// Checks every language listed in localization/languages.json has every content term, and the
// terms of `moreTerms` (those of the map's area files: "MAP/map_<area>_<node>").
std::vector<ContentProblem> CheckLocalizationFolder(const ContentSet& content,
                                                    const std::filesystem::path& folder,
                                                    const std::vector<std::string>& moreTerms = {});

// Checks every item has its picture "item_<id>" in the asset manifest (every *.json of the
// pictures folder).
std::vector<ContentProblem> CheckItemPictures(const ContentSet& content,
                                              const std::set<std::string>& pictureNames,
                                              const std::string& manifestName);
std::vector<ContentProblem> CheckPicturesFolder(const ContentSet& content,
                                                const std::filesystem::path& folder);

}  // namespace wagtide

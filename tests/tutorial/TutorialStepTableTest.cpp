// The tutorial's step table: every stored step has its row, its section and its instruction in
// every language, and what a section's steps gate is lifted by that section's end.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "game/save/NewPlayerData.h"
#include "game/tutorial/TutorialStepTable.h"

namespace wagtide::testing {
namespace {

const std::filesystem::path kSource = WAGTIDE_SOURCE_DIR;

TEST(TutorialStepTableTest, TheSectionsCoverEveryUsedStepInOrderAndFitTheSave) {
    int next = 0;
    for (const TutorialSectionRow& section : TutorialSections()) {
        SCOPED_TRACE(section.name);
        EXPECT_EQ(Index(section.first), next);
        for (int i = Index(section.first); i <= Index(section.last); ++i)
            EXPECT_EQ(RowOf(StepAt(i)).section, section.section) << i;
        next = Index(section.last) + 1;
    }
    EXPECT_EQ(next, kTutorialUsedSteps);
    EXPECT_LE(kTutorialUsedSteps, kTutorialStepCount);
}

TEST(TutorialStepTableTest, EveryStepHasItsInstructionInEveryLanguage) {
    ASSERT_TRUE(engine::Localizer().Load(kSource / "content" / "localization"));
    for (const char* language : {"en", "de"}) {
        ASSERT_TRUE(engine::Localizer().SetLanguage(language));
        for (const TutorialStepRow& row : TutorialSteps()) {
            const std::string term = InstructionTerm(row.step);
            const std::string text = engine::Localizer().Translate(term);
            EXPECT_FALSE(text.empty()) << language << " " << term;
            EXPECT_NE(text, term) << language << " has no text for step " << row.name;
        }
    }
    ASSERT_TRUE(engine::Localizer().SetLanguage("en"));
}

TEST(TutorialStepTableTest, TheSaveIsAtItsFirstOpenStep) {
    struct Case {
        const char* what;
        std::vector<bool> flags;
        std::optional<TutorialStep> open;
    };
    std::vector<bool> puppyDone(20, false);
    for (int i = 0; i <= Index(TutorialStep::BackToBoard); ++i) puppyDone[i] = true;
    std::vector<bool> allDone(20, true);
    std::vector<bool> gap(20, false);
    gap[0] = gap[2] = true;
    const std::vector<Case> cases = {
        {"a new game", std::vector<bool>(20, false), TutorialStep::FirstMerge},
        {"the puppy done", puppyDone, TutorialStep::OpenMap},
        {"a gap", gap, TutorialStep::CobwebMerge},
        {"a short list", {true, true}, TutorialStep::GeneratorTap},
        {"everything done", allDone, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstOpenStep(c.flags), c.open) << c.what;
}

// The gates players met: the currencies come with the puppy's end, the map keeps the player on
// the map, the store's steps leave the board open, the bag's veil it.
TEST(TutorialStepTableTest, TheStepsGateWhatTheirSectionLifts) {
    using C = TutorialControl;
    EXPECT_TRUE(RowOf(TutorialStep::FirstMerge).hides.Has(C::EnergySection));
    EXPECT_FALSE(RowOf(TutorialStep::GeneratorTap).hides.Has(C::EnergySection));
    EXPECT_TRUE(RowOf(TutorialStep::GeneratorTap).blocks.Has(C::PuppyButton));
    EXPECT_FALSE(RowOf(TutorialStep::BoneToPuppy).blocks.Has(C::PuppyButton));
    for (const TutorialStepRow& row : TutorialSteps()) {
        SCOPED_TRACE(row.name);
        const bool veiled = row.shows.Has(C::BoardVeil);
        EXPECT_EQ(veiled, row.section == TutorialSection::Bag);
        // Clouds over the top bar only while its coins are hidden.
        EXPECT_TRUE(!row.shows.Has(C::Clouds) || row.hides.Has(C::CoinSection));
        const TutorialControls section = ControlsOf(row.section);
        for (TutorialControls gated : {row.hides, row.blocks, row.shows})
            EXPECT_EQ(section | gated, section);
    }
}

}  // namespace
}  // namespace wagtide::testing

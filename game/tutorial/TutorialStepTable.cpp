#include "game/tutorial/TutorialStepTable.h"

namespace wagtide {
namespace {

using C = TutorialControl;
using S = TutorialStep;

// The puppy's first steps keep the top bar quiet: the currencies come with the section's end.
constexpr TutorialControls kAllCurrencies =
    C::GemSection | C::CoinSection | C::EnergySection | C::SellButton;
constexpr TutorialControls kQuietTopBar = C::GemSection | C::CoinSection | C::SellButton;
// The map's steps keep the player on the map until the first spot is restored.
constexpr TutorialControls kMapExits = C::BoardButton | C::SettingsButton;
constexpr TutorialControls kAwayFromStore = C::MapButton | C::TasksButton;
constexpr TutorialControls kAwayFromBag = C::StoreButton | C::MapButton | C::TasksButton;

constexpr std::array<TutorialSectionRow, 4> kSections = {{
    {TutorialSection::Puppy, "puppy", LevelGate::None, 0, false, S::FirstMerge, S::BackToBoard},
    {TutorialSection::Map, "map", LevelGate::Map, -1, false, S::OpenMap, S::ClaimFirstNode},
    {TutorialSection::Store, "store", LevelGate::Store, -1, true, S::OpenStore, S::DailyGift},
    {TutorialSection::Bag, "bag", LevelGate::Inventory, -1, true, S::OpenBag, S::TakeFromBag},
}};

constexpr std::array<TutorialStepRow, kTutorialUsedSteps> kSteps = {{
    {S::FirstMerge, "first merge", TutorialSection::Puppy, "the board has an item 2",
     kAllCurrencies, C::PuppyButton, C::Clouds},
    {S::CobwebMerge, "cobweb merge", TutorialSection::Puppy, "the board has the generator",
     kAllCurrencies, C::PuppyButton, C::Clouds},
    {S::GeneratorTap, "generator tap", TutorialSection::Puppy,
     "the board has the first quest's item", kQuietTopBar, C::PuppyButton, C::Clouds},
    {S::BoneToPuppy,
     "bone to the puppy",
     TutorialSection::Puppy,
     "the quest's item has left the board",
     kQuietTopBar,
     {},
     C::Clouds},
    {S::OpenPuppy,
     "open the puppy",
     TutorialSection::Puppy,
     "the puppy screen shows",
     kQuietTopBar,
     {},
     C::Clouds},
    {S::HeartComplete,
     "heart quest",
     TutorialSection::Puppy,
     "the puppy has heart points",
     kQuietTopBar,
     {},
     {}},
    {S::BackToBoard,
     "back to the board",
     TutorialSection::Puppy,
     "the puppy screen is closed",
     kQuietTopBar,
     {},
     {}},
    {S::OpenMap,
     "open the map",
     TutorialSection::Map,
     "the map shows",
     kMapExits,
     C::DetailsCloseButton,
     {}},
    {S::MapIntroduction,
     "area introduction",
     TutorialSection::Map,
     "the area's introduction is closed",
     kMapExits,
     C::DetailsCloseButton,
     {}},
    {S::FirstNodeMarker,
     "first spot",
     TutorialSection::Map,
     "the first spot's details show",
     kMapExits,
     C::DetailsCloseButton,
     {}},
    {S::ClaimFirstNode,
     "restore the first spot",
     TutorialSection::Map,
     "the first spot is restored, or the map is left",
     kMapExits,
     C::DetailsCloseButton,
     {}},
    {S::OpenStore,
     "open the store",
     TutorialSection::Store,
     "the store shows",
     kAwayFromStore,
     {},
     {}},
    {S::DailyGift,
     "daily gift",
     TutorialSection::Store,
     "the daily gift is claimed, or the store is closed",
     kAwayFromStore,
     {},
     {}},
    {S::OpenBag,
     "open the bag",
     TutorialSection::Bag,
     "the bag shows",
     kAwayFromBag,
     {},
     C::BoardVeil},
    {S::TakeFromBag,
     "take out of the bag",
     TutorialSection::Bag,
     "the bag's first slot is empty, or the bag is closed",
     kAwayFromBag,
     {},
     C::BoardVeil},
}};

constexpr bool TableIsInStepOrder() {
    for (int i = 0; i < kTutorialUsedSteps; ++i)
        if (Index(kSteps[static_cast<std::size_t>(i)].step) != i) return false;
    for (const TutorialSectionRow& section : kSections)
        for (int i = Index(section.first); i <= Index(section.last); ++i)
            if (kSteps[static_cast<std::size_t>(i)].section != section.section) return false;
    return true;
}
static_assert(TableIsInStepOrder(), "a step's row sits at its stored index, in its section");

}  // namespace

const std::array<TutorialSectionRow, 4>& TutorialSections() {
    return kSections;
}

const std::array<TutorialStepRow, kTutorialUsedSteps>& TutorialSteps() {
    return kSteps;
}

const TutorialStepRow& RowOf(TutorialStep step) {
    return kSteps[static_cast<std::size_t>(Index(step))];
}

const TutorialSectionRow& SectionOf(TutorialStep step) {
    return kSections[static_cast<std::size_t>(RowOf(step).section)];
}

TutorialControls ControlsOf(TutorialSection section) {
    TutorialControls all;
    for (const TutorialStepRow& row : kSteps)
        if (row.section == section) all = all | row.hides | row.blocks | row.shows;
    return all;
}

std::string InstructionTerm(TutorialStep step) {
    return "GENERAL/FTUE_" + std::to_string(Index(step));
}

}  // namespace wagtide

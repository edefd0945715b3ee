#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace wagtide {

// The first-time tutorial as data: every step with its section, the unlock level it waits for,
// what the player does to end it, and the controls it hides, blocks or shows while it runs. The
// tutorial manager walks this table; the step numbers are the indexes of the save's
// "tutorialStepsCompleted" flags and never change.
enum class TutorialStep : int {
    FirstMerge = 0,
    CobwebMerge = 1,
    GeneratorTap = 2,
    BoneToPuppy = 3,
    OpenPuppy = 4,
    HeartComplete = 5,
    BackToBoard = 6,
    OpenMap = 7,
    MapIntroduction = 8,
    FirstNodeMarker = 9,
    ClaimFirstNode = 10,
    OpenStore = 11,
    DailyGift = 12,
    OpenBag = 13,
    TakeFromBag = 14,
};

inline constexpr int kTutorialUsedSteps = 15;

constexpr int Index(TutorialStep step) {
    return static_cast<int>(step);
}
constexpr TutorialStep StepAt(int index) {
    return static_cast<TutorialStep>(index);
}

enum class TutorialSection : std::uint8_t { Puppy, Map, Store, Bag };

// The unlock level of the settings a section waits for.
enum class LevelGate : std::uint8_t { None, Map, Store, Inventory };

// The controls the tutorial gates, as bits of a set.
enum class TutorialControl : std::uint32_t {
    GemSection = 1u << 0,
    CoinSection = 1u << 1,
    EnergySection = 1u << 2,
    SellButton = 1u << 3,
    PuppyButton = 1u << 4,
    BoardButton = 1u << 5,
    SettingsButton = 1u << 6,
    DetailsCloseButton = 1u << 7,
    MapButton = 1u << 8,
    TasksButton = 1u << 9,
    StoreButton = 1u << 10,
    BoardVeil = 1u << 11,
    Clouds = 1u << 12,
};

class TutorialControls {
  public:
    constexpr TutorialControls() = default;
    constexpr TutorialControls(TutorialControl one) : bits_(static_cast<std::uint32_t>(one)) {}
    constexpr TutorialControls operator|(TutorialControls other) const {
        return FromBits(bits_ | other.bits_);
    }
    constexpr bool Has(TutorialControl control) const {
        return (bits_ & static_cast<std::uint32_t>(control)) != 0;
    }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool operator==(const TutorialControls&) const = default;

  private:
    static constexpr TutorialControls FromBits(std::uint32_t bits) {
        TutorialControls set;
        set.bits_ = bits;
        return set;
    }
    std::uint32_t bits_ = 0;
};

constexpr TutorialControls operator|(TutorialControl a, TutorialControl b) {
    return TutorialControls(a) | TutorialControls(b);
}

struct TutorialSectionRow {
    TutorialSection section;
    const char* name;
    LevelGate levelGate;
    // The section's gates hold only up to this level (the puppy's first steps are for a player
    // who has not levelled up yet); -1 for no bound.
    int gatesUpToLevel;
    // The section's gates are set only while the board screen shows (from elsewhere the player
    // cannot reach what they hide).
    bool gatesOnBoardOnly;
    TutorialStep first;
    TutorialStep last;
};

struct TutorialStepRow {
    TutorialStep step;
    const char* name;
    TutorialSection section;
    // What the player does to end the step.
    const char* goal;
    // Hidden while the step runs; lifted when its section ends.
    TutorialControls hides;
    // Shown but refusing taps while the step runs.
    TutorialControls blocks;
    // Shown only while the step runs.
    TutorialControls shows;
};

const std::array<TutorialSectionRow, 4>& TutorialSections();
const std::array<TutorialStepRow, kTutorialUsedSteps>& TutorialSteps();

const TutorialStepRow& RowOf(TutorialStep step);
const TutorialSectionRow& SectionOf(TutorialStep step);
// Every control any step of the section hides, blocks or shows: what the section's end lifts.
TutorialControls ControlsOf(TutorialSection section);
// The localization term of the step's instruction.
std::string InstructionTerm(TutorialStep step);

// The step a save is at: the first one whose flag is not set; none once all are.
template <typename Flags>
std::optional<TutorialStep> FirstOpenStep(const Flags& flags) {
    for (int i = 0; i < kTutorialUsedSteps; ++i) {
        if (i >= static_cast<int>(flags.size()) || !flags[static_cast<std::size_t>(i)])
            return StepAt(i);
    }
    return std::nullopt;
}

}  // namespace wagtide

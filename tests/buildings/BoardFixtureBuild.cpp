// The buildings' tests put the shed next to a real board: they reuse the board tests' fixture.
#include "board/BoardFixture.cpp"  // NOLINT(bugprone-suspicious-include)

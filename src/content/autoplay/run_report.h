#pragma once
// The figures of one finished run, as `--report FILE` writes them (one JSON object a line) and as
// the end-of-demo summary adds them up. Everything but the longest frame comes from the game's own
// clock and random draws, so the same seed writes the same figures; the longest frame is the wall
// clock's, and so differs between runs of the same seed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/booster_type.h"

namespace content::autoplay {

inline constexpr std::size_t kBoosterKinds = static_cast<std::size_t>(game::rules::BoosterType::None);

struct RunReport {
    std::uint64_t seed = 0;
    int run = 0;           // 1 for the first run of the program
    int highestLevel = 0;  // as displayed (the 0-based level plus 1)
    int kills = 0;
    double seconds = 0;    // game time from the run's first frame to the creature's death
    int hitsTaken = 0;     // hits that took a life or the backup life
    int waves = 0;
    int bossesMet = 0;
    int bossesBeaten = 0;  // bosses that left the field while the creature lived
    std::array<int, kBoosterKinds> boostersClaimed{};  // by BoosterType
    int coinsEarned = 0;
    std::string causeOfDeath;  // "hearts", "boss", "boss attack", or "none" for a run cut short
    double longestFrameMs = 0;
};

// One line of JSON, without the line break, with the keys in a fixed order.
std::string ToJsonLine(const RunReport& report);

// The demo's last line: the runs' medians of level and seconds, then the totals of the rest.
std::string SummaryLine(const std::vector<RunReport>& runs);

}  // namespace content::autoplay

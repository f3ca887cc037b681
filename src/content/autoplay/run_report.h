#pragma once
// The figures of one finished run, as `--report FILE` writes them (one JSON object a line) and as
// the end-of-demo summary adds them up. Everything but the longest frame comes from the game's own
// clock and random draws, so the same seed writes the same figures; the longest frames are the wall
// clock's, and so differ between runs of the same seed.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/booster_type.h"

namespace content::autoplay {

inline constexpr std::size_t kBoosterKinds = static_cast<std::size_t>(game::rules::BoosterType::None);
// The kinds of upgrade: the booster that came with it, BoosterType::None for a bare level jump.
inline constexpr std::size_t kUpgradeKinds = kBoosterKinds + 1;

// Upgrades taken at the level-up choice, by kind (BoosterType), paid with coins or by a video.
struct UpgradesTaken {
    std::array<int, kUpgradeKinds> coins{};
    std::array<int, kUpgradeKinds> ads{};
};

// The display level reached at a moment of the run's game time.
struct LevelAt {
    double seconds = 0;
    int level = 0;
};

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
    int coinsEarned = 0;   // during play (the chests), before the creature's last death
    int startLevel = 0;    // display level the run started at: 1, or the head start taken
    int levelUps = 0;      // times the experience bar filled (each opens the level-up choice)
    UpgradesTaken upgrades;
    int continues = 0;     // deaths after which the run went on
    int multiplier = 0;    // the result's bonus multiplier won, 0 for none
    int coinsPaid = 0;     // by the result popup: its base reward and the bonus
    std::string causeOfDeath;  // of the last death: "hearts", "boss", "boss attack", or "none" for a run cut short
    int pooledCopies = 0;      // monsters, boosters and effects the pools hold at the run's end, idle or in use
    double longestFrameMs = 0;         // of the frames that captured no picture of the screen
    // The main thread's processor time in that frame: well below its length, the frame waited for
    // a core (or, in a window, for the driver's threads) rather than working.
    double longestFrameCpuMs = 0;
    // Of the frames that captured one (a share): headless, such a frame draws the whole screen in
    // software and encodes it, which a window's frames never do.
    double longestCaptureFrameMs = 0;
    // The display level at the run's start and at every change of it (head start and upgrades included).
    std::vector<LevelAt> levelTimeline;
};

// One line of JSON, without the line break, with the keys in a fixed order.
std::string ToJsonLine(const RunReport& report);

// What the demo's last line says of every run played: the runs' medians of level and seconds,
// then the totals of the rest. It keeps only those, so a demo of thousands of runs stays small.
class RunTotals {
public:
    void Add(const RunReport& run);
    std::string SummaryLine() const;

private:
    RunReport total_;
    int runs_ = 0;
    int headStarts_ = 0, upgradesByCoins_ = 0, upgradesByAds_ = 0, multipliersWon_ = 0;
    std::map<std::string, int> causes_;
    std::vector<double> levels_, seconds_;
};

}  // namespace content::autoplay

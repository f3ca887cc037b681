#include "content/autoplay/run_report.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace content::autoplay {
namespace {
using game::rules::BoosterType;

// Game seconds to the millisecond and frame times to the hundredth: enough to compare, and the same
// text for the same figure on every machine.
// (A whole count divided by 10^n prints as its short decimal.)
double Rounded(double value, double perUnit) { return std::round(value * perUnit) / perUnit; }

// kBoosterKinds is the value of BoosterType::None, so the loop stops just before None. Kinds with
// a count of 0 are written too, which gives each line the same keys.
nlohmann::ordered_json Boosters(const std::array<int, kBoosterKinds>& claimed) {
    nlohmann::ordered_json kinds = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < kBoosterKinds; ++i)
        kinds[std::string(ToString(static_cast<BoosterType>(i)))] = claimed[i];
    return kinds;
}

// One entry longer than the boosters: the last index is None itself, so bare level jumps are
// written under None's name.
nlohmann::ordered_json UpgradeKinds(const std::array<int, kUpgradeKinds>& taken) {
    nlohmann::ordered_json kinds = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < kUpgradeKinds; ++i)
        kinds[std::string(ToString(static_cast<BoosterType>(i)))] = taken[i];
    return kinds;
}

int Total(const std::array<int, kUpgradeKinds>& taken) {
    int total = 0;
    for (int count : taken) total += count;
    return total;
}

// Works on a copy, so sorting leaves the caller's samples in the order they were added. Sorted 3,
// 5, 8 gives 5; sorted 3, 4, 5, 8 gives (4 + 5) / 2 = 4.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // Has to precede the even case, where n / 2 - 1 would wrap round for an unsigned 0.
    if (n == 0) return 0;
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
}  // namespace

std::string ToJsonLine(const RunReport& r) {
    nlohmann::ordered_json line;
    line["seed"] = r.seed;
    line["run"] = r.run;
    line["highestLevel"] = r.highestLevel;
    line["kills"] = r.kills;
    line["seconds"] = Rounded(r.seconds, 1000);
    line["hitsTaken"] = r.hitsTaken;
    line["waves"] = r.waves;
    line["bossesMet"] = r.bossesMet;
    line["bossesBeaten"] = r.bossesBeaten;
    line["boostersClaimed"] = Boosters(r.boostersClaimed);
    line["coinsEarned"] = r.coinsEarned;
    line["startLevel"] = r.startLevel;
    line["levelUps"] = r.levelUps;
    line["upgrades"] = {{"coins", UpgradeKinds(r.upgrades.coins)}, {"ads", UpgradeKinds(r.upgrades.ads)}};
    line["continues"] = r.continues;
    line["multiplier"] = r.multiplier;
    line["coinsPaid"] = r.coinsPaid;
    line["causeOfDeath"] = r.causeOfDeath;
    line["pooledCopies"] = r.pooledCopies;
    line["longestFrameMs"] = Rounded(r.longestFrameMs, 100);
    line["longestFrameCpuMs"] = Rounded(r.longestFrameCpuMs, 100);
    line["longestCaptureFrameMs"] = Rounded(r.longestCaptureFrameMs, 100);
    nlohmann::ordered_json timeline = nlohmann::ordered_json::array();
    for (const LevelAt& at : r.levelTimeline) timeline.push_back({Rounded(at.seconds, 1000), at.level});
    line["levelTimeline"] = std::move(timeline);
    return line.dump();
}

void RunTotals::Add(const RunReport& r) {
    ++runs_;
    levels_.push_back(r.highestLevel);
    seconds_.push_back(r.seconds);
    total_.highestLevel = std::max(total_.highestLevel, r.highestLevel);
    total_.kills += r.kills;
    total_.seconds += r.seconds;
    total_.hitsTaken += r.hitsTaken;
    total_.waves += r.waves;
    total_.bossesMet += r.bossesMet;
    total_.bossesBeaten += r.bossesBeaten;
    for (std::size_t i = 0; i < kBoosterKinds; ++i) total_.boostersClaimed[i] += r.boostersClaimed[i];
    total_.coinsEarned += r.coinsEarned;
    if (r.startLevel > 1) ++headStarts_;
    total_.levelUps += r.levelUps;
    upgradesByCoins_ += Total(r.upgrades.coins);
    upgradesByAds_ += Total(r.upgrades.ads);
    total_.continues += r.continues;
    // Counts the runs that won a multiplier; the multipliers themselves are not added up.
    if (r.multiplier > 0) ++multipliersWon_;
    total_.coinsPaid += r.coinsPaid;
    causes_[r.causeOfDeath] += 1;
    total_.longestFrameMs = std::max(total_.longestFrameMs, r.longestFrameMs);
    total_.longestCaptureFrameMs = std::max(total_.longestCaptureFrameMs, r.longestCaptureFrameMs);
}

std::string RunTotals::SummaryLine() const {
    std::string boosters, deaths;
    for (std::size_t i = 0; i < kBoosterKinds; ++i)
        fmt::format_to(std::back_inserter(boosters), "{}{} {}", i ? ", " : "",
                       ToString(static_cast<BoosterType>(i)), total_.boostersClaimed[i]);
    // The map runs through the causes in sorted order, so the text does not depend on which death
    // came first.
    for (const auto& [cause, count] : causes_)
        fmt::format_to(std::back_inserter(deaths), "{}{} {}", deaths.empty() ? "" : ", ", cause, count);
    // Arguments fill the placeholders by position, so a new figure needs its argument at the
    // matching place.
    return fmt::format(
        "{} run(s): median level {}, median {:.1f} s (best level {}, {:.1f} s in all); kills {}, hits taken {}, "
        "waves {}, bosses met {} and beaten {}, boosters claimed ({}), coins earned {}, head starts {}, "
        "level-ups {}, upgrades by coins {} and by video {}, continues {}, multipliers won {}, coins paid {}, "
        "deaths ({}), longest frame {:.2f} ms (of a frame capturing the screen {:.2f} ms)",
        runs_, Median(levels_), Median(seconds_), total_.highestLevel, total_.seconds, total_.kills,
        total_.hitsTaken, total_.waves, total_.bossesMet, total_.bossesBeaten, boosters, total_.coinsEarned,
        headStarts_, total_.levelUps, upgradesByCoins_, upgradesByAds_, total_.continues, multipliersWon_,
        total_.coinsPaid, deaths, total_.longestFrameMs, total_.longestCaptureFrameMs);
}

}  // namespace content::autoplay

#include "app/record_replay.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/storage/paths.h"
#include "platform/storage/player_prefs.h"
#include "platform/services/network.h"

namespace app {
namespace {
using platform::services::NetworkReachability;

// These names are written into recordings and looked up again on replay, so renaming one makes
// files that hold the old name refused.
constexpr platform::EnumNames<NetworkReachability, 3> kReachabilityNames{{{
    {NetworkReachability::NotReachable, "none"},
    {NetworkReachability::ReachableViaCarrierDataNetwork, "carrier"},
    {NetworkReachability::ReachableViaLocalAreaNetwork, "local"},
}}};

// What the program needs of a header beyond the format: names it knows.
std::string CheckHeader(const platform::ReplayHeader& header) {
    // Refusing here lets later steps look the names up without a check of their own. An unknown
    // mode would otherwise leave options.ads empty, and RunProgram would quietly use its default.
    if (!platform::services::ParseAdMode(header.adsMode))
        return fmt::format("the ads mode \"{}\" is none this program knows", header.adsMode);
    if (!kReachabilityNames.ValueOf(header.reachability))
        return fmt::format("the network state \"{}\" is none this program knows", header.reachability);
    return {};
}

// Text is quoted so that a stored "1" and the number 1 look different in the log. The last line
// takes whatever is neither int nor float for a string; std::get throws if it is not.
std::string Shown(const platform::SettingsStore::Value& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return fmt::format("{}", *f);
    return "\"" + std::get<std::string>(value) + "\"";
}
}  // namespace

platform::ReplayHeader RecordingHeader(const Options& options, std::uint64_t seed,
                                       platform::services::AdMode ads, bool playerAnswers) {
    platform::ReplayHeader header;
    header.programVersion = LE_VERSION;
    header.seed = seed;
    // The mode in effect, not options.ads, which is empty when the default was used.
    header.adsMode = platform::services::AdModeName(ads);
    header.autoplay = options.autoplay;
    header.runs = options.runs;
    header.headless = options.headless;
    header.playerAnswers = playerAnswers;
    header.reachability = kReachabilityNames.NameOf(platform::services::Network::internetReachability());
    header.windowWidth = options.windowWidth;
    header.windowHeight = options.windowHeight;
    header.fixedFrameSeconds = platform::headless::HeadlessBackend::kFrameSeconds;
    header.settingsAtStart = platform::SnapshotStoredSettings();
    return header;
}

std::optional<platform::Replay> LoadReplay(const std::filesystem::path& file) {
    platform::ReplayReadOutcome read = platform::ReadReplayFile(file);
    // A file that cannot be read and a header with unknown names end the same way, with one logged
    // reason.
    std::string error = read.replay ? CheckHeader(read.replay->header) : read.error;
    if (!error.empty()) {
        platform::LogError("cannot replay {}: {}; nothing was played", file.string(), error);
        return std::nullopt;
    }
    const platform::ReplayHeader& header = read.replay->header;
    // Another version is only a warning: the replay still plays, and JudgeReplay shows whether it
    // went otherwise.
    if (header.programVersion != LE_VERSION)
        platform::LogWarning("{} was recorded by level-eater {}, this is {}: the run may go otherwise",
                             file.string(), header.programVersion, LE_VERSION);
    platform::LogInfo("replaying {}: {} frames of a {} run (seed {})", file.string(), read.replay->frameCount,
                      header.headless ? "headless" : "window", header.seed);
    // A member of a local is not moved by a plain return, hence the explicit move. `header` refers
    // into it and must not be used afterwards.
    return std::move(read.replay);
}

void PlayAsRecorded(Options& options, const platform::ReplayHeader& header) {
    options.seed = header.seed;
    options.ads = platform::services::ParseAdMode(header.adsMode);
    // Also makes RunProgram choose a temporary data folder when none is given, which provides the
    // empty store SetUpAsRecorded asks for.
    options.headless = true;
    // The bot only watches: it writes the run report, the recorded pointer plays.
    options.autoplay = header.autoplay || !options.reportFile.empty();
    // With a hand-played recording the bot has no count of its own to stop at, so it gets the
    // largest int and the recorded frames decide the end.
    options.runs = header.autoplay ? header.runs : std::numeric_limits<int>::max();
    options.windowWidth = header.windowWidth;
    options.windowHeight = header.windowHeight;
}

bool SetUpAsRecorded(const platform::ReplayHeader& header) {
    // Checked before anything is changed, so a refused folder keeps its settings as they were.
    if (!platform::PlayerPrefs::Keys().empty()) {
        platform::LogError(
            "cannot replay into {}: it holds saved settings already, and a replay starts from those the "
            "recording started from (give an empty --data-dir, or none)",
            platform::Paths::DataFolder().string());
        return false;
    }
    platform::services::Network::SetReachabilityOverride(kReachabilityNames.ValueOf(header.reachability));
    for (const auto& [key, value] : header.settingsAtStart) platform::PlayerPrefs::SetValue(key, value);
    return true;
}

int JudgeReplay(const platform::Replay& replay, int framesPlayed) {
    const platform::StoredSettings now = platform::SnapshotStoredSettings();
    std::vector<std::string> differing;
    // This pass finds records that are missing or changed. Values are compared exactly and by
    // type, so an int 1 and a float 1 differ.
    for (const auto& [key, value] : replay.settingsAtEnd) {
        const auto found = now.find(key);
        if (found == now.end())
            differing.push_back(fmt::format("{} is missing (recorded {})", key, Shown(value)));
        else if (found->second != value)
            differing.push_back(
                fmt::format("{} is {} (recorded {})", key, Shown(found->second), Shown(value)));
    }
    // The first pass cannot see records that exist only now; this one finds them.
    for (const auto& [key, value] : now)
        if (!replay.settingsAtEnd.contains(key))
            differing.push_back(fmt::format("{} is {} (not recorded)", key, Shown(value)));
    // A replay stopped early, say after 300 of 500 frames, counts as diverged even if its records
    // happen to match.
    if (framesPlayed != replay.frameCount)
        differing.push_back(fmt::format("{} frames played of {}", framesPlayed, replay.frameCount));
    if (differing.empty()) {
        platform::LogInfo(
            "replay done: {} frames, and the {} saved records are those the recording ended with",
            framesPlayed, now.size());
        return EXIT_SUCCESS;
    }
    platform::LogError("the replay ended otherwise than the recording: {}", fmt::join(differing, "; "));
    return kReplayDivergedExitCode;
}

}  // namespace app

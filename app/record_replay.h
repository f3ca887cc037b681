#pragma once
// The program's side of --record and --replay: what a recording's header says about the run, how
// a replay sets the run up as it was recorded, and how its end is judged against the recording's.
#include <cstdint>
#include <optional>

#include "app/options.h"
#include "platform/replay/replay_file.h"
#include "platform/services/house_ad_network.h"

namespace app {

// A replay file refused (another format, damaged, cut short): nothing has played.
inline constexpr int kReplayRefusedExitCode = 2;
// The replay played to its end, but the saved records are not those the recording ended with.
inline constexpr int kReplayDivergedExitCode = 1;

// The header of a recording of this run: its seed and options, the network as it is now and the
// stored settings as the run finds them (call it before anything writes one).
platform::ReplayHeader RecordingHeader(const Options& options, std::uint64_t seed,
                                       platform::services::AdMode ads, bool playerAnswers);

// The replay in `file`, or none with the reason logged.
std::optional<platform::Replay> LoadReplay(const std::filesystem::path& file);

// The options the recorded run had: its seed, ads mode and bot's runs, headless now, and the bot
// watching (not playing) when it played or a report is asked for.
void PlayAsRecorded(Options& options, const platform::ReplayHeader& header);

// After the store is open: the recorded network state, and the stored settings the recording
// started from. False, logged, when the data folder already holds settings of its own.
bool SetUpAsRecorded(const platform::ReplayHeader& header);

// Compares the stored settings now with those the recording ended with; the exit code.
int JudgeReplay(const platform::Replay& replay, int framesPlayed);

}  // namespace app

#pragma once
// The replay file: a text file of JSON lines that holds what a run takes from outside, so that a
// run of the same program can be played again frame for frame. Line by line:
//   1. the header: the format's name and version, the program's version, the seed, the shape of
//      the run (ads mode, bot, runs, window or headless, whether a player answers the dialogs, the
//      network's reachability, the screen size, the fixed frame step) and every stored setting as
//      the run found it;
//   2. one line per frame that differs from a quiet frame, in frame order: its real seconds where
//      they are not the fixed step, the pointer where it is not the last one carried on (released
//      edges cleared, held and hovering kept), the keys likewise, typed text, focus and pause notices, a quit
//      request, and the screen size where it changed;
//   3. the closing line: how many frames the run had and every stored setting as it left them.
// A file without its closing line (cut short) is refused, as is any line that is not the JSON it
// should be (longer than kLongestReplayLine, nested deeper than JSON is read, holding a NUL), frames
// out of order, and another format version: reading either gives the whole replay or says why not,
// naming the line.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/storage/settings_store.h"

namespace platform {

// The longest line a replay may have. The longest a run writes is the closing one, with every
// stored setting (the leaderboard's thousands of rows among them): a few hundred KB.
inline constexpr std::size_t kLongestReplayLine = std::size_t{16} << 20;

// Every stored setting by key.
using StoredSettings = std::map<std::string, SettingsStore::Value, std::less<>>;

// The stored settings as the installed store (PlayerPrefs) holds them now.
StoredSettings SnapshotStoredSettings();

struct ReplayHeader {
    static constexpr int kFormatVersion = 1;

    std::string programVersion;
    std::uint64_t seed = 0;
    std::string adsMode;                    // as the --ads option names it
    bool autoplay = false;                  // the bot played
    int runs = 1;                           // the runs the bot was asked for
    bool headless = false;                  // no window (a window session replays headless too)
    bool playerAnswers = false;             // the rating dialog and share sheet waited for the player
    std::string reachability;               // the network as the run saw it: none, carrier or local
    int windowWidth = 0, windowHeight = 0;  // as asked for
    int screenWidth = 0, screenHeight = 0;  // the screen at the first frame
    float fixedFrameSeconds = 0;            // a frame's real seconds unless its line says otherwise
    StoredSettings settingsAtStart;

    bool operator==(const ReplayHeader&) const = default;
};

// What one frame took from outside, as the backend reported it.
struct ReplayFrame {
    int frame = 0;  // from 0, the first frame of the run
    float seconds = 0;
    FrameEvents events;
    int screenWidth = 0, screenHeight = 0;
};

struct Replay {
    ReplayHeader header;
    // The frames that are not quiet, in order; the others are filled in by FrameAt.
    std::vector<ReplayFrame> frames;
    int frameCount = 0;
    StoredSettings settingsAtEnd;

    // Frame `index` whole: the recorded one, or a quiet frame after `previous`.
    ReplayFrame FrameAt(int index, const ReplayFrame& previous) const;
};

struct ReplayReadOutcome {
    std::optional<Replay> replay;
    std::string error;  // why not, when there is no replay
};

ReplayReadOutcome ReadReplay(std::istream& in);
ReplayReadOutcome ReadReplayFile(const std::filesystem::path& file);

// What comes before frame 0: no pointer, no keys, the header's screen.
ReplayFrame BeforeFirstFrame(const ReplayHeader& header);
// The quiet frame after `previous`: nothing new happens, the pointer and keys stay held or not.
ReplayFrame QuietFrameAfter(const ReplayFrame& previous, float fixedFrameSeconds);

// Writes a replay line by line as the run goes. Main thread only.
class ReplayWriter {
public:
    // Writes the header; ok() tells whether the file could be written.
    ReplayWriter(const std::filesystem::path& file, const ReplayHeader& header);
    ~ReplayWriter();

    bool ok() const;
    // Writes the frame unless it is the quiet frame after `previous`.
    void WriteFrame(const ReplayFrame& frame, const ReplayFrame& previous);
    // The closing line; false when anything could not be written.
    bool Close(int frameCount, const StoredSettings& settingsAtEnd);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    float fixedFrameSeconds_;
};

}  // namespace platform

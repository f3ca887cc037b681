// The replay reader on any content: a whole replay comes out, or a reason; and a replay that came
// out is played through frame by frame as the replaying backend does.
#include <sstream>
#include <string>

#include "fuzz_input.h"
#include "platform/replay/replay_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(fuzz::AsText(data, size))};
    const platform::ReplayReadOutcome read = platform::ReadReplay(in);
    if (!read.replay) {
        if (read.error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    const platform::Replay& replay = *read.replay;
    // A damaged count of frames must not make the walk endless: recorded frames bound it.
    const int frames =
        std::min(replay.frameCount, replay.frames.empty() ? 1000 : replay.frames.back().frame + 1000);
    platform::ReplayFrame frame = platform::BeforeFirstFrame(replay.header);
    for (int i = 0; i < frames; ++i) frame = replay.FrameAt(i, frame);
    return 0;
}

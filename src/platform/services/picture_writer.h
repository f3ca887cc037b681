#pragma once
// Writes a captured frame into a PNG file without holding up the game: encoding a whole screen
// takes several frames' time, so in a window it runs on a worker of its own and the frame that
// captured only copies the pixels. The handler hears, on the main thread in a later frame, whether
// the file is now whole on disk, so whatever hands the file on (the share sheet) only sees a
// finished one. Where the services follow the frames (headless, recording) the picture is encoded
// and written in the calling frame instead, as the worker would have to hold that frame up anyway
// for a replay to see the file at the same frame: the handler then runs in the next frame.
// Main thread.
#include <filesystem>
#include <functional>

#include "platform/render/screen_capture.h"

namespace platform::services {

class PictureWriter {
public:
    using WrittenHandler = std::function<void(bool written)>;

    // Encodes `image` as PNG into `file` (replacing it whole); `onWritten` runs exactly once, with
    // false when the image is empty or the file could not be written (logged), unless the engine
    // is reset first.
    static void Write(RgbImage image, std::filesystem::path file, WrittenHandler onWritten);
    // Blocks until every picture asked for is written; their handlers still wait for the next frame
    // (tests).
    static void WaitUntilWritten();
};

}  // namespace platform::services

#pragma once
// Writes captured frames into PNG files and reads PNG pictures back, without holding up the game:
// encoding or decoding a whole screen takes several frames' time, so in a window it runs on a
// worker of its own, and the frame that asked only hands the pixels over (or names the file). The
// handler hears the result on the main thread in a later frame: a written file is whole on disk
// by then, so whatever hands it on (the share sheet) only sees a finished one. Where the services
// follow the frames (headless, recording) the work is done in the calling frame instead, as the
// worker would have to hold that frame up anyway for a replay to see the result at the same
// frame: the handler then runs in the next frame. Main thread.
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/render/screen_capture.h"
#include "platform/render/sprite.h"

namespace platform::services {

class PictureFiles {
public:
    using WrittenHandler = std::function<void(bool written)>;
    using ReadHandler = std::function<void(std::shared_ptr<Image> picture)>;

    // Encodes `image` as PNG into `file` (replacing it whole); `onWritten` runs exactly once, with
    // false when the image is empty or the file could not be written (logged), unless the engine
    // is reset first.
    static void Write(RgbImage image, std::filesystem::path file, WrittenHandler onWritten);
    // The frame drawn this frame (call from the end of the frame, as ScreenCapture::Capture) into
    // the PNG `file`: its pixels read here and written as by Write, unless the backend writes
    // frames itself without holding up the frame (ScreenCapture::SetFrameWriter, the page's).
    // `onWritten` as for Write.
    static void WriteScreen(std::filesystem::path file, WrittenHandler onWritten);
    // Decodes the PNG `file`; `onRead` runs exactly once, with none when it cannot be read as a
    // picture (logged), unless the engine is reset first.
    static void Read(std::filesystem::path file, ReadHandler onRead);
    // Blocks until every write and read asked for is done; their handlers still wait for the next
    // frame (tests).
    static void WaitUntilDone();

    // Backend only: a backend that has pictures decoded off the page's thread where there are no
    // worker threads (the page: the browser decodes them) reads them itself. `reader(file,
    // onRead)` is called from the main thread and calls `onRead` as Read says. `owner` clears
    // only its own reader.
    using PictureReader = std::function<void(const std::filesystem::path& file, ReadHandler onRead)>;
    static void SetPictureReader(const void* owner, PictureReader reader);
    static void ClearPictureReader(const void* owner);
};

}  // namespace platform::services

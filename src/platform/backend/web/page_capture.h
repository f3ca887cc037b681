#pragma once
// The canvas's finished frame into a PNG file without holding up the page's one thread. A read of
// WebGL's pixels waits for the GPU to finish drawing the frame (on a software GPU that is most of
// a frame's time, several frames' on a phone's), and encoding a whole screen as PNG takes a few
// frames' more. So the browser does both: the pixels are copied into a buffer of the GPU's own
// (WebGL 2), read once the GPU says it is done, and a worker of the page encodes them, off the
// page's thread; the file is then written whole into the page's memory. Each frame of the loop
// only asks and, later, writes the bytes.
//
// Only where the canvas draws with WebGL 2 and the browser encodes off its thread (OffscreenCanvas
// in workers); elsewhere (Available() false) the backend reads the frame as the desktop does.
// Main thread only.
#include <filesystem>

#include "platform/backend/sdl/letterbox.h"
#include "platform/render/screen_capture.h"

namespace platform::web {

class PageCapture {
public:
    // The current WebGL context is version 2 and the browser has what the encoding needs.
    static bool Available();
    // Takes `box` (in the canvas's pixels, from its top left) of what the canvas holds now (every
    // drawing command of the frame must have reached WebGL), and writes it as PNG to `file`. The
    // browser's answer comes from its event loop, in a later frame's time: `onWritten` then runs
    // at the start of the next engine frame (MainThread), with false when the browser could not
    // read or encode the picture or the file could not be written (logged).
    static void Start(const sdl::Letterbox& box, int canvasHeight, const std::filesystem::path& file,
                      ScreenCapture::WrittenHandler onWritten);
    // Pictures asked for whose handler is not yet posted.
    static int pending();
};

}  // namespace platform::web

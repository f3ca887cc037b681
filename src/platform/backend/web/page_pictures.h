#pragma once
// The page's pictures without holding up its one thread. A read of WebGL's pixels waits for the
// GPU to finish drawing the frame (on a software GPU that is most of a frame's time), and encoding
// or decoding a whole screen as PNG takes a few frames' more. So the browser does them: the
// screen's pixels are copied into a buffer of the GPU's own (WebGL 2) and read once the GPU says
// it is done, and a worker of the page encodes them, or decodes a PNG file; the program then only
// writes the file whole into the page's memory, or takes the decoded pixels. The browser answers
// from its event loop, in a later frame's time, and the handler runs at the start of the next
// engine frame (MainThread).
//
// Screens only where the canvas draws with WebGL 2 and a worker can encode (OffscreenCanvas);
// decoding only where a worker can decode (ImageDecoder). Elsewhere the backend leaves both to the
// engine, in the frame. Main thread only.
#include <filesystem>

#include "platform/backend/sdl/letterbox.h"
#include "platform/render/screen_capture.h"
#include "platform/services/picture_files.h"

namespace platform::web {

class PagePictures {
public:
    // The current WebGL context is version 2 and a worker can encode PNG.
    static bool WritesScreens();
    // A worker can decode PNG.
    static bool ReadsPictures();

    // Takes `box` (in the canvas's pixels, from its top left) of what the canvas holds now (every
    // drawing command of the frame must have reached WebGL), and writes it as PNG to `file`.
    // `onWritten` hears false when the browser could not read or encode the picture or the file
    // could not be written (logged).
    static void WriteScreen(const sdl::Letterbox& box, int canvasHeight, const std::filesystem::path& file,
                            ScreenCapture::WrittenHandler onWritten);
    // Decodes the PNG `file`; `onRead` hears none when it is missing or not a picture (logged).
    static void Read(const std::filesystem::path& file, services::PictureFiles::ReadHandler onRead);
    // Pictures asked for whose handler is not yet posted.
    static int pending();
};

}  // namespace platform::web

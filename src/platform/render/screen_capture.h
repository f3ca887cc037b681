#pragma once
// Screen capture: the finished frame as a 24-bit RGB image, PNG encoding, and writing the bytes
// into a file. Capture from the end of the frame (a routine after `co_await EndOfFrame{}`, or the
// backend's end-of-frame step): drawing is done then and nothing is on screen yet that the next
// frame adds. Works without a display: the headless backend draws the frame on a software
// surface when a capture asks for it. Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/core/math.h"

namespace platform {

// 8-bit R, G, B per pixel, rows top to bottom (as files store them).
struct RgbImage {
    static constexpr int kChannels = 3;

    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y) counted from the top left.
    Color At(int x, int y) const;
};

class ScreenCapture {
public:
    // The whole screen (Screen width × height) as drawn this frame; empty when no backend can draw.
    static RgbImage Capture();
    // PNG file contents; empty (and an error logged) when the image is empty or cannot be encoded.
    static std::vector<std::uint8_t> EncodePng(const RgbImage& image);
    // Writes `bytes` to `file`, replacing any earlier file whole: a reader never sees half of it.
    // False (and an error logged) on failure.
    static bool WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
    // Capture, encode and write; false when any step fails.
    static bool CaptureToPng(const std::filesystem::path& file);
    // Captures asked for since the program started, so a frame's timing can tell that it captured.
    static std::uint64_t captureCount() { return captureCount_; }

    // Backend only: what reads the finished frame. `owner` clears only its own reader.
    using FrameReader = std::function<RgbImage()>;
    static void SetFrameReader(const void* owner, FrameReader reader);
    static void ClearFrameReader(const void* owner);

    // A backend that can have the finished frame read back and encoded without holding up a frame
    // (the page: the browser does both off its thread, where a read of the pixels waits for the
    // GPU) writes whole frames itself. Its writer is called from the end of a frame, as Capture
    // is, and calls `onWritten` exactly once, on the main thread, in a later frame: true once
    // `file` is whole, false (logged) when the picture could not be taken or written.
    using WrittenHandler = std::function<void(bool written)>;
    using FrameWriter = std::function<void(const std::filesystem::path& file, WrittenHandler onWritten)>;
    // Backend only: `owner` clears only its own writer.
    static void SetFrameWriter(const void* owner, FrameWriter writer);
    static void ClearFrameWriter(const void* owner);
    static bool backendWritesFrames();
    // The frame drawn this frame to the PNG `file` by the backend's writer, counted as a capture;
    // only where backendWritesFrames() (PictureFiles::WriteScreen chooses).
    static void WriteFrame(const std::filesystem::path& file, WrittenHandler onWritten);

private:
    static inline std::uint64_t captureCount_ = 0;
};

}  // namespace platform

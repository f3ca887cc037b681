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

private:
    static inline std::uint64_t captureCount_ = 0;
};

}  // namespace platform

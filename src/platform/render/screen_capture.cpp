#include "platform/render/screen_capture.h"

#include <png.h>

#include <memory>
#include <string_view>
#include <system_error>

#include "platform/core/assert.h"
#include "platform/storage/atomic_file.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/owned_hook.h"
#include "platform/core/worker_thread.h"

namespace platform {
namespace {
OwnedHook<ScreenCapture::FrameReader>& Reader() {
    static OwnedHook<ScreenCapture::FrameReader> reader;
    return reader;
}

OwnedHook<ScreenCapture::FrameWriter>& Writer() {
    static OwnedHook<ScreenCapture::FrameWriter> writer;
    return writer;
}
}  // namespace

Color RgbImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * kChannels;
    return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, 1};
}

RgbImage ScreenCapture::Capture() {
    LE_ASSERT_MAIN_THREAD();
    ++captureCount_;
    if (!Reader()) {
        LogWarning("screen capture asked for with nothing drawing the screen");
        return {};
    }
    return (*Reader())();
}

std::vector<std::uint8_t> ScreenCapture::EncodePng(const RgbImage& image) {
    if (image.empty()) {
        LogError("cannot encode an empty image as PNG");
        return {};
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    // Without worker threads (the page) the encoding holds up a frame: there speed counts for more
    // than the file's size (about a quarter larger).
    if (!kWorkerThreads) png.flags = PNG_IMAGE_FLAG_FAST;
    // Room for the most the picture can take, asked for once and left uninitialised: the pages of
    // the room the compressed picture does not need are never touched, so they cost no memory.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    const std::unique_ptr<std::uint8_t[]> room(new std::uint8_t[size]);
    if (!png_image_write_to_memory(&png, room.get(), &size, 0, image.pixels.data(), 0, nullptr)) {
        LogError("cannot encode the image as PNG ({})", png.message);
        return {};
    }
    return {room.get(), room.get() + size};
}

bool ScreenCapture::WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (const std::error_code error = WriteFileAtomically(file, data)) {
        LogError("cannot write {} ({})", file.string(), error.message());
        return false;
    }
    return true;
}

bool ScreenCapture::CaptureToPng(const std::filesystem::path& file) {
    const RgbImage image = Capture();
    if (image.empty()) return false;
    const auto bytes = EncodePng(image);
    return !bytes.empty() && WriteFile(file, bytes);
}

void ScreenCapture::SetFrameReader(const void* owner, FrameReader reader) {
    Reader().Set(owner, std::move(reader));
}

void ScreenCapture::ClearFrameReader(const void* owner) {
    Reader().Clear(owner);
}

void ScreenCapture::SetFrameWriter(const void* owner, FrameWriter writer) {
    Writer().Set(owner, std::move(writer));
}

void ScreenCapture::ClearFrameWriter(const void* owner) {
    Writer().Clear(owner);
}

bool ScreenCapture::backendWritesFrames() {
    return static_cast<bool>(Writer());
}

void ScreenCapture::WriteFrame(const std::filesystem::path& file, WrittenHandler onWritten) {
    LE_ASSERT_MAIN_THREAD();
    LE_ASSERT(backendWritesFrames(), "a frame written with no backend writing frames");
    ++captureCount_;
    if (!backendWritesFrames()) {
        LogWarning("screen capture asked for with nothing writing the screen");
        MainThread::Post([onWritten = std::move(onWritten)] { onWritten(false); });
        return;
    }
    (*Writer())(file, std::move(onWritten));
}

}  // namespace platform

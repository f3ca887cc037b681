#include "platform/screen_capture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string_view>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/log.h"

namespace platform {
namespace {
struct ReaderSlot {
    const void* owner = nullptr;
    ScreenCapture::FrameReader reader;
};

ReaderSlot& Slot() {
    static ReaderSlot slot;
    return slot;
}

// A PNG holds at most its rows (a filter byte before each) stored as they are, plus the headers of
// the stored blocks and of the chunks they are written in: well under a hundredth of the pixels.
constexpr std::size_t kPngFramingShare = 100;
constexpr std::size_t kPngFixedBytes = 4096;  // signature, header, end

// An SDL stream that appends whatever is written to a byte vector.
struct ByteSink {
    std::vector<std::uint8_t>* bytes;
    std::size_t position = 0;
};

size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* sink = static_cast<ByteSink*>(rw->hidden.unknown.data1);
    const std::size_t total = size * count;
    if (sink->position + total > sink->bytes->size()) sink->bytes->resize(sink->position + total);
    std::memcpy(sink->bytes->data() + sink->position, data, total);
    sink->position += total;
    return count;
}

Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* sink = static_cast<ByteSink*>(rw->hidden.unknown.data1);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(sink->position);
    if (whence == RW_SEEK_END) base = static_cast<Sint64>(sink->bytes->size());
    const Sint64 target = base + offset;
    if (target < 0) return -1;
    sink->position = static_cast<std::size_t>(target);
    return target;
}

Sint64 SinkSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<ByteSink*>(rw->hidden.unknown.data1)->bytes->size());
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

int SinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}
}  // namespace

Color RgbImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * kChannels;
    return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, 1};
}

RgbImage ScreenCapture::Capture() {
    ++captureCount_;
    if (!Slot().reader) {
        LogWarning("screen capture asked for with nothing drawing the screen");
        return {};
    }
    return Slot().reader();
}

std::vector<std::uint8_t> ScreenCapture::EncodePng(const RgbImage& image) {
    std::vector<std::uint8_t> bytes;
    if (image.empty()) {
        LogError("cannot encode an empty image as PNG");
        return bytes;
    }
    // SDL only reads the pixels; the surface borrows them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, 8 * RgbImage::kChannels,
        image.width * RgbImage::kChannels, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        LogError("cannot encode the image as PNG ({})", SDL_GetError());
        return bytes;
    }
    // Room for the most the picture can take (every row stored, not compressed), asked for once:
    // a vector growing as the encoder writes holds its old and new copies at once, and the pages
    // of the room the picture does not need are never touched, so they cost no memory.
    bytes.reserve(image.pixels.size() + static_cast<std::size_t>(image.height) +
                  image.pixels.size() / kPngFramingShare + kPngFixedBytes);
    ByteSink sink{&bytes};
    SDL_RWops* rw = SDL_AllocRW();
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->write = SinkWrite;
    rw->read = SinkRead;
    rw->seek = SinkSeek;
    rw->size = SinkSize;
    rw->close = SinkClose;
    rw->hidden.unknown.data1 = &sink;
    const int result = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (result != 0) {
        LogError("cannot encode the image as PNG ({})", IMG_GetError());
        bytes.clear();
    }
    return bytes;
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
    Slot() = {owner, std::move(reader)};
}

void ScreenCapture::ClearFrameReader(const void* owner) {
    if (Slot().owner == owner) Slot() = {};
}

}  // namespace platform

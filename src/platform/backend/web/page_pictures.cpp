#include "platform/backend/web/page_pictures.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"

extern "C" {
int le_page_pictures_available();
int le_page_pictures_decodes();
void le_page_pictures_write_screen(int x, int glY, int width, int height, int id,
                                   void (*done)(int id, const std::uint8_t* png, int size));
void le_page_pictures_read(const std::uint8_t* png, int size, int id,
                           void (*done)(int id, const std::uint8_t* rgba, int size, int width, int height));
}

namespace platform::web {
namespace {
struct Waiting {
    std::filesystem::path file;
    ScreenCapture::WrittenHandler onWritten;  // a screen to write
    services::PictureFiles::ReadHandler onRead;  // or a picture read
};

struct Jobs {
    int nextId = 0;
    std::map<int, Waiting> waiting;
};

Jobs& TheJobs() {
    static Jobs jobs;
    return jobs;
}

// A picture the browser answers for after a reset has nobody to tell.
const ResetRegistration kReset{ResetStage::ClearState, [] { TheJobs().waiting.clear(); }};

int Ask(Waiting waiting) {
    Jobs& jobs = TheJobs();
    const int id = jobs.nextId++;
    jobs.waiting.emplace(id, std::move(waiting));
    return id;
}

// The job `id` answers for, taken off the list; none after a reset.
std::optional<Waiting> Answered(int id) {
    const auto found = TheJobs().waiting.find(id);
    if (found == TheJobs().waiting.end()) return std::nullopt;
    Waiting waiting = std::move(found->second);
    TheJobs().waiting.erase(found);
    return waiting;
}

// From the browser's event loop, between frames: `png` is none when the browser failed (it said why
// on the console).
void Encoded(int id, const std::uint8_t* png, int size) {
    auto job = Answered(id);
    if (!job) return;
    bool written = false;
    if (!png || size <= 0)
        LogError("screen capture: the browser could not read or encode the canvas for {}", job->file.string());
    else
        written = ScreenCapture::WriteFile(job->file, std::vector<std::uint8_t>(png, png + size));
    MainThread::Post([onWritten = std::move(job->onWritten), written] { onWritten(written); });
}

void Decoded(int id, const std::uint8_t* rgba, int size, int width, int height) {
    auto job = Answered(id);
    if (!job) return;
    std::shared_ptr<Image> picture;
    if (rgba && width > 0 && height > 0 && size == width * height * 4) {
        picture = std::make_shared<Image>(width, height);
        std::memcpy(picture->data(), rgba, static_cast<std::size_t>(size));
    } else {
        LogError("cannot read {} as a picture (the browser could not decode it)", job->file.string());
    }
    MainThread::Post([onRead = std::move(job->onRead), picture = std::move(picture)] { onRead(picture); });
}
}  // namespace

bool PagePictures::WritesScreens() {
    return le_page_pictures_available() != 0;
}

bool PagePictures::ReadsPictures() {
    return le_page_pictures_decodes() != 0;
}

void PagePictures::WriteScreen(const sdl::Letterbox& box, int canvasHeight, const std::filesystem::path& file,
                               ScreenCapture::WrittenHandler onWritten) {
    LE_ASSERT_MAIN_THREAD();
    const int id = Ask({file, std::move(onWritten), nullptr});
    // WebGL counts rows from the bottom.
    le_page_pictures_write_screen(box.x, canvasHeight - box.y - box.height, box.width, box.height, id, &Encoded);
}

void PagePictures::Read(const std::filesystem::path& file, services::PictureFiles::ReadHandler onRead) {
    LE_ASSERT_MAIN_THREAD();
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        LogError("cannot read the picture {}", file.string());
        MainThread::Post([onRead = std::move(onRead)] { onRead(nullptr); });
        return;
    }
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int id = Ask({file, nullptr, std::move(onRead)});
    le_page_pictures_read(png.data(), static_cast<int>(png.size()), id, &Decoded);
}

int PagePictures::pending() {
    return static_cast<int>(TheJobs().waiting.size());
}

}  // namespace platform::web

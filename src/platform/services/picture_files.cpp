#include "platform/services/picture_files.h"

#include <utility>

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/main_thread.h"
#include "platform/core/owned_hook.h"
#include "platform/render/png_loader.h"
#include "platform/services/service_clock.h"
#include "platform/services/service_worker.h"

namespace platform::services {
namespace {
// Made at the first use and kept: a share is rare, but its thread costs nothing while idle.
std::unique_ptr<ServiceWorker>& Worker() {
    static std::unique_ptr<ServiceWorker> worker;
    return worker;
}

const ResetRegistration kReset{ResetStage::StopWorkers, [] { Worker().reset(); }};

OwnedHook<PictureFiles::PictureReader>& Reader() {
    static OwnedHook<PictureFiles::PictureReader> reader;
    return reader;
}

// Runs `work` off the frame (or in it, following the frames) and hands what it gives to `handler`
// on the main thread.
template <class Work, class Handler>
void OffTheFrame(Work work, Handler handler) {
    LE_ASSERT_MAIN_THREAD();
    auto task = [work = std::move(work), handler = std::move(handler)]() mutable {
        MainThread::Post(
            [result = work(), handler = std::move(handler)]() mutable { handler(std::move(result)); });
    };
    if (ServiceClock::followsFrames()) return task();
    if (!Worker()) Worker() = std::make_unique<ServiceWorker>();
    Worker()->Post(std::move(task));
}
}  // namespace

void PictureFiles::Write(RgbImage image, std::filesystem::path file, WrittenHandler onWritten) {
    OffTheFrame(
        [image = std::move(image), file = std::move(file)] {
            const auto bytes = ScreenCapture::EncodePng(image);
            return !bytes.empty() && ScreenCapture::WriteFile(file, bytes);
        },
        std::move(onWritten));
}

void PictureFiles::WriteScreen(std::filesystem::path file, WrittenHandler onWritten) {
    if (ScreenCapture::backendWritesFrames()) return ScreenCapture::WriteFrame(file, std::move(onWritten));
    Write(ScreenCapture::Capture(), std::move(file), std::move(onWritten));
}

void PictureFiles::Read(std::filesystem::path file, ReadHandler onRead) {
    if (Reader()) return (*Reader())(file, std::move(onRead));
    OffTheFrame([file = std::move(file)] { return PngLoader::LoadImage(file); }, std::move(onRead));
}

void PictureFiles::SetPictureReader(const void* owner, PictureReader reader) {
    Reader().Set(owner, std::move(reader));
}

void PictureFiles::ClearPictureReader(const void* owner) {
    Reader().Clear(owner);
}

void PictureFiles::WaitUntilDone() {
    if (Worker()) Worker()->WaitIdle();
}

}  // namespace platform::services

#include "platform/services/picture_writer.h"

#include <memory>
#include <utility>

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/main_thread.h"
#include "platform/services/service_clock.h"
#include "platform/services/service_worker.h"

namespace platform::services {
namespace {
// Made at the first write and kept: a share is rare, but its thread costs nothing while idle.
std::unique_ptr<ServiceWorker>& Worker() {
    static std::unique_ptr<ServiceWorker> worker;
    return worker;
}

const ResetRegistration kReset{ResetStage::StopWorkers, [] { Worker().reset(); }};
}  // namespace

void PictureWriter::Write(RgbImage image, std::filesystem::path file, WrittenHandler onWritten) {
    LE_ASSERT_MAIN_THREAD();
    auto write = [image = std::move(image), file = std::move(file), onWritten = std::move(onWritten)]() mutable {
        const auto bytes = ScreenCapture::EncodePng(image);
        const bool written = !bytes.empty() && ScreenCapture::WriteFile(file, bytes);
        MainThread::Post([onWritten = std::move(onWritten), written] { onWritten(written); });
    };
    if (ServiceClock::followsFrames()) return write();
    if (!Worker()) Worker() = std::make_unique<ServiceWorker>();
    Worker()->Post(std::move(write));
}

void PictureWriter::WaitUntilWritten() {
    if (Worker()) Worker()->WaitIdle();
}

}  // namespace platform::services

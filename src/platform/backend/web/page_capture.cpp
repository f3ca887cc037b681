#include "platform/backend/web/page_capture.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"

extern "C" {
int le_page_capture_available();
void le_page_capture_start(int x, int glY, int width, int height, int id,
                           void (*done)(int id, const std::uint8_t* png, int size));
}

namespace platform::web {
namespace {
struct Job {
    std::filesystem::path file;
    ScreenCapture::WrittenHandler onWritten;
};

struct Jobs {
    int nextId = 0;
    std::map<int, Job> waiting;
};

Jobs& TheJobs() {
    static Jobs jobs;
    return jobs;
}

// A picture the browser answers for after a reset has nobody to tell.
const ResetRegistration kReset{ResetStage::ClearState, [] { TheJobs().waiting.clear(); }};

// From the browser's event loop, between frames: `png` is none when the browser failed (it said why
// on the console).
void Done(int id, const std::uint8_t* png, int size) {
    const auto found = TheJobs().waiting.find(id);
    if (found == TheJobs().waiting.end()) return;
    Job job = std::move(found->second);
    TheJobs().waiting.erase(found);
    bool written = false;
    if (!png || size <= 0)
        LogError("screen capture: the browser could not read or encode the canvas for {}", job.file.string());
    else
        written = ScreenCapture::WriteFile(job.file, std::vector<std::uint8_t>(png, png + size));
    MainThread::Post([onWritten = std::move(job.onWritten), written] { onWritten(written); });
}
}  // namespace

bool PageCapture::Available() {
    return le_page_capture_available() != 0;
}

void PageCapture::Start(const sdl::Letterbox& box, int canvasHeight, const std::filesystem::path& file,
                        ScreenCapture::WrittenHandler onWritten) {
    LE_ASSERT_MAIN_THREAD();
    Jobs& jobs = TheJobs();
    const int id = jobs.nextId++;
    jobs.waiting.emplace(id, Job{file, std::move(onWritten)});
    // WebGL counts rows from the bottom.
    le_page_capture_start(box.x, canvasHeight - box.y - box.height, box.width, box.height, id, &Done);
}

int PageCapture::pending() {
    return static_cast<int>(TheJobs().waiting.size());
}

}  // namespace platform::web

// The frame that captures the screen for a share picture, in a window (a private Xvfb where there is
// no display) on the home screen: the whole frame as the run report times it (from one frame to the
// next, the frame pacing's wait included) for ordinary frames, for frames that capture the way the
// share card does (the pixels read at the end of the frame, the picture encoded and written by
// PictureFiles off the frame), and for frames that capture, encode and write in the frame itself,
// as the card once did (the floor to compare with). Reported: the median and the longest of each,
// the longest capture frame's share of the 16.7 ms budget, and the time from the capture until the
// written picture reached the main thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "content/boot.h"
#include "framework/scene_name.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/component.h"
#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/engine/engine.h"
#include "platform/render/screen_capture.h"
#include "platform/services/picture_files.h"
#include "platform/storage/paths.h"
#include "platform/time/routine.h"
#include "support/child_process.h"
#include "support/scene_flow.h"
#include "support/temp_folder.h"

namespace {
using namespace platform;
using game::framework::SceneName;
using Clock = std::chrono::steady_clock;

constexpr int kMaxFramesToTheHomeScreen = 60 * 20;
constexpr int kSettleFrames = 60;  // the curtain lifts, the home screen's art is up
constexpr int kRounds = 15;
constexpr int kOrdinaryFramesPerRound = 6;
constexpr int kFramesForTheWrite = 60 * 2;

// Captures at the end of the frame it is asked in, as the share card does.
class Photographer : public Component {
public:
    std::filesystem::path file;
    bool inFrame = false;  // encode and write in the frame itself
    std::optional<Clock::time_point> writtenAt;
    bool written = false;
    double readMs = 0;  // reading the pixels, in the frame

    void Take(bool encodeInFrame) {
        inFrame = encodeInFrame;
        writtenAt.reset();
        StartRoutine(Capture());
    }

private:
    Routine Capture() {
        co_await EndOfFrame{};
        if (inFrame) {
            written = ScreenCapture::CaptureToPng(file);
            writtenAt = Clock::now();
            co_return;
        }
        const auto from = Clock::now();
        RgbImage image = ScreenCapture::Capture();
        readMs = std::chrono::duration<double, std::milli>(Clock::now() - from).count();
        services::PictureFiles::Write(std::move(image), file, [this](bool ok) {
            written = ok;
            writtenAt = Clock::now();
        });
    }
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double Longest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

void BM_ShareCaptureFrame(benchmark::State& state) {
    bench_support::PrivateDisplay display;
    if (!display.ok()) {
        state.SkipWithError("no display and no Xvfb");
        return;
    }
    const testing_support::TempFolder data;
    ResetEngine();
    Paths::SetDataDirOverride(data.Path());
    content::StartPreparing();
    auto backend = sdl::SdlBackend::Create({});
    if (!backend) {
        state.SkipWithError("the window did not open");
        return;
    }
    Engine engine(std::move(backend));
    content::Boot({});
    for (int frame = 0; frame < kMaxFramesToTheHomeScreen && bench_support::CurrentScene() != SceneName::Menu;
         ++frame)
        engine.RunFrame();
    for (int frame = 0; frame < kSettleFrames; ++frame) engine.RunFrame();
    if (bench_support::CurrentScene() != SceneName::Menu) {
        state.SkipWithError("the home screen did not open");
        return;
    }
    GameObject* object = GameObject::Create("Photographer");
    GameObject::DontDestroyOnLoad(object);
    auto* photographer = object->AddComponent<Photographer>();
    photographer->file = data.Path() / "cache" / "shot.png";

    std::vector<double> ordinary, capturing, inFrame, untilWritten, reading;
    bool allWritten = true;
    auto last = Clock::now();
    const auto frame = [&] {
        engine.RunFrame();
        const auto now = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        return ms;
    };
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            for (int i = 0; i < kOrdinaryFramesPerRound; ++i) ordinary.push_back(frame());
            const bool old = round % 2 == 1;
            photographer->Take(old);
            const double took = frame();
            const auto capturedAt = Clock::now();
            (old ? inFrame : capturing).push_back(took);
            for (int i = 0; i < kFramesForTheWrite && !photographer->writtenAt; ++i) frame();
            allWritten = allWritten && photographer->written;
            if (!old) reading.push_back(photographer->readMs);
            if (!old && photographer->writtenAt)
                untilWritten.push_back(
                    std::chrono::duration<double, std::milli>(*photographer->writtenAt - capturedAt).count());
        }
        state.SetIterationTime(Longest(capturing) / 1000);
    }
    if (!allWritten) state.SkipWithError("a picture was not written");
    state.counters["ordinary_median_ms"] = Median(ordinary);
    state.counters["ordinary_longest_ms"] = Longest(ordinary);
    state.counters["capture_median_ms"] = Median(capturing);
    state.counters["capture_longest_ms"] = Longest(capturing);
    state.counters["capture_longest_per_budget"] = Longest(capturing) / bench_support::kFrameBudgetMs;
    state.counters["read_pixels_median_ms"] = Median(reading);
    state.counters["in_frame_median_ms"] = Median(inFrame);
    state.counters["in_frame_longest_ms"] = Longest(inFrame);
    state.counters["written_after_ms"] = Median(untilWritten);
    GameObject::Destroy(object);
    ResetEngine();
}
BENCHMARK(BM_ShareCaptureFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

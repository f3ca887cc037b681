#include "app/program.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>

#include "content/boot.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/engine.h"
#include "platform/engine_reset.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/screen_capture.h"
#include "platform/services/service_clock.h"
#include "platform/services/services.h"
#include "platform/time.h"

namespace app {
namespace {
// Without a bot and without --frames nothing would ever end a headless run; stop after this long.
constexpr float kUnattendedHeadlessSeconds = 10;

bool HasDisplay() {
    // An explicitly chosen video driver (dummy, offscreen, kmsdrm) needs no desktop session.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(variable); value && *value) return true;
    return false;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::function<void()> ScreenshotTaker(const Options& options) {
    if (options.screenshotDir.empty()) return {};
    return [folder = options.screenshotDir, every = options.screenshotEvery] {
        const int frame = platform::Time::frameCount();
        if (frame % every != 0) return;
        const auto file = folder / fmt::format("frame_{:06}.png", frame);
        if (platform::ScreenCapture::CaptureToPng(file)) platform::LogInfo("screenshot {}", file.string());
    };
}
}  // namespace

int RunProgram(Options options) {
    platform::SetLogLevel(options.logLevel);
    const std::uint64_t seed = options.seed.value_or(FreshSeed());
    platform::Random::Seed(seed);
    platform::LogInfo("level-eater {} (seed {})", LE_VERSION, seed);
    if (!options.dataDir.empty()) platform::Paths::SetDataDirOverride(options.dataDir);
    platform::PlayerPrefs::OpenDefault();

    const auto screenshots = ScreenshotTaker(options);
    std::unique_ptr<platform::Backend> backend;
    if (!options.headless) {
        if (!HasDisplay()) {
            platform::LogWarning("no display found: running headless, the bot playing");
        } else if (auto window = platform::sdl::SdlBackend::Create(
                       {options.windowWidth, options.windowHeight, options.fullscreen, "Level Eater"})) {
            window->SetEndOfFrameHandler(screenshots);
            backend = std::move(window);
        } else {
            platform::LogWarning("the window did not open: running headless, the bot playing");
        }
        if (!backend) options.headless = options.autoplay = true;
    }
    platform::headless::HeadlessBackend* headlessBackend = nullptr;
    if (!backend) {
        auto headless = std::make_unique<platform::headless::HeadlessBackend>();
        headless->SetEndOfFrameHandler(screenshots);
        headlessBackend = headless.get();
        backend = std::move(headless);
    }
    if (options.headless && options.frames == 0 && !options.autoplay) {
        options.frames =
            static_cast<int>(kUnattendedHeadlessSeconds / platform::headless::HeadlessBackend::kFrameSeconds);
        platform::LogInfo("headless without the bot: stopping after {} frames (--frames sets another count)",
                          options.frames);
    }

    platform::services::ServiceClock::FollowFrames(options.headless);
    platform::Engine engine(std::move(backend));
    // The rating dialog waits for an answer that neither the bot nor a headless run gives.
    const platform::services::AdMode ads = options.ads.value_or(
        options.headless ? platform::services::AdMode::Instant : platform::services::AdMode::Video);
    platform::services::InstallLocalServices({ads, !options.headless && !options.autoplay});
    content::BootOptions boot;
    boot.seed = seed;
    boot.dataDir = options.dataDir;
    boot.adsMode = ads;
    boot.autoplay = options.autoplay;
    boot.runs = options.runs;
    boot.headless = options.headless;
    boot.requestQuit = [&engine] { engine.RequestQuit(); };
    if (headlessBackend)
        boot.queuePointer = [headlessBackend](const platform::PointerState& state) {
            headlessBackend->QueuePointer(state);
        };

    const auto started = std::chrono::steady_clock::now();
    content::Boot(boot);
    engine.Run(options.frames);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    platform::LogInfo("{} frames in {:.1f} s", platform::Time::frameCount(), took.count());
    // Everything in the scenes goes while the backend is still there.
    platform::ResetEngine();
    return EXIT_SUCCESS;
}

}  // namespace app

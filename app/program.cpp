#include "app/program.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>

#include "app/game_start.h"
#include "app/record_replay.h"
#include "app/run_data_folder.h"
#include "app/stop_signals.h"
#include "app/window_settings.h"
#include "content/art/window_icon.h"
#include "content/boot.h"
#include "platform/backend/headless/fixed_step_backend.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/headless/replay_backend.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/storage/data_folder_lock.h"
#include "platform/engine/engine.h"
#include "platform/core/engine_reset.h"
#include "platform/core/log.h"
#include "platform/core/memory.h"
#include "platform/storage/paths.h"
#include "platform/storage/pictures_folder.h"
#include "platform/storage/player_prefs.h"
#include "platform/core/random.h"
#include "platform/replay/recording_backend.h"
#include "platform/render/screen_capture.h"
#include "platform/services/network.h"
#include "platform/services/service_clock.h"
#include "platform/time/time.h"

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

// The window where there is a display and it opens; otherwise headless, the bot playing.
std::unique_ptr<platform::Backend> ChooseBackend(Options& options, const std::function<void()>& endOfFrame) {
    if (!options.headless) {
        if (!HasDisplay()) {
            platform::LogWarning("no display found: running headless, the bot playing");
        } else if (auto window = platform::sdl::SdlBackend::Create(
                       // Hidden until the stored settings, opened later, say how large it was.
                       {options.windowWidth, options.windowHeight, false, "Level Eater", true})) {
            window->SetEndOfFrameHandler(endOfFrame);
            return window;
        } else {
            platform::LogWarning("the window did not open: running headless, the bot playing");
        }
        options.headless = options.autoplay = true;
    }
    auto headless = std::make_unique<platform::headless::HeadlessBackend>();
    headless->SetEndOfFrameHandler(endOfFrame);
    return headless;
}

void LogDataFolder(RunDataFolder::Kind kind) {
    const std::string folder = platform::Paths::DataFolder().string();
    switch (kind) {
        case RunDataFolder::Kind::Given:
            platform::LogInfo("data folder {} (given with --data-dir)", folder);
            break;
        case RunDataFolder::Kind::Temporary:
            platform::LogInfo(
                "data folder {}: a fresh one for this headless or bot run, removed at exit "
                "(--data-dir keeps one)",
                folder);
            break;
        case RunDataFolder::Kind::PlayersOwn:
            platform::LogInfo("data folder {} (the player's own)", folder);
            break;
    }
}
}  // namespace

int RunProgram(Options options) {
    platform::LogToStandardError();
    platform::SetLogLevel(options.logLevel);
    platform::MapLargeBlocksApart();
    StopSignals::Catch();
    // A replay file is read whole and judged before anything plays.
    std::optional<platform::Replay> replay;
    if (!options.replayFile.empty()) {
        replay = LoadReplay(options.replayFile);
        if (!replay) return kReplayRefusedExitCode;
        PlayAsRecorded(options, replay->header);
    }
    const std::uint64_t seed = options.seed.value_or(FreshSeed());
    platform::Random::Seed(seed);
    platform::LogInfo("level-eater {} (seed {})", LE_VERSION, seed);
    // Making the art and the music takes longer than opening the window: start it first. A headless
    // run makes nothing ahead (content/boot.h).
    if (!options.headless && HasDisplay()) content::StartPreparing();

    // Set once the engine exists; the end of each frame asks it to quit after a stop signal.
    std::function<void()> requestQuit;
    const auto screenshots = ScreenshotTaker(options);
    const auto endOfFrame = [&screenshots, &requestQuit] {
        if (screenshots) screenshots();
        if (StopSignals::received() && requestQuit) requestQuit();
    };
    std::unique_ptr<platform::Backend> backend;
    platform::headless::HeadlessBackend* headlessBackend = nullptr;
    platform::sdl::SdlBackend* windowBackend = nullptr;
    platform::headless::ReplayBackend* replaying = nullptr;
    if (replay) {
        auto played = std::make_unique<platform::headless::ReplayBackend>(std::move(*replay));
        played->SetEndOfFrameHandler(endOfFrame);
        replaying = played.get();
        backend = std::move(played);
    } else {
        backend = ChooseBackend(options, endOfFrame);
        // ChooseBackend gives the headless backend exactly when the run is headless.
        if (options.headless)
            headlessBackend = static_cast<platform::headless::HeadlessBackend*>(backend.get());
        else
            windowBackend = static_cast<platform::sdl::SdlBackend*>(backend.get());
    }
    if (options.fixedStep && windowBackend)
        backend = std::make_unique<platform::headless::FixedStepBackend>(std::move(backend));
    platform::RecordingBackend* recording = nullptr;
    if (!options.recordFile.empty()) {
        auto recorder = std::make_unique<platform::RecordingBackend>(std::move(backend));
        recording = recorder.get();
        backend = std::move(recorder);
    }

    // Declared before the engine, so that a temporary folder goes only once nothing writes to it.
    const RunDataFolder dataFolder =
        RunDataFolder::Choose(options.dataDir, options.headless || options.autoplay);
    if (!dataFolder.path().empty()) platform::Paths::SetDataDirOverride(dataFolder.path());
    LogDataFolder(dataFolder.kind());
    if (!options.picturesDir.empty())
        platform::PicturesFolder::SetPath(options.picturesDir);
    else if (replaying)  // a replayed share sheet keeps its copies with the replay's data
        platform::PicturesFolder::SetPath(platform::Paths::DataFolder() / "pictures");
    // Held to the end, past the last save; a second copy stops here before touching anything.
    const auto dataFolderLock = platform::DataFolderLock::Acquire(platform::Paths::DataFolder());
    if (!dataFolderLock) return EXIT_FAILURE;
    platform::PlayerPrefs::OpenDefault();
    if (windowBackend) {
        windowBackend->SetIcon(*content::art::WindowIcon::Make());
        windowBackend->Show(WindowSettings::Load(options));
    }
    if (replaying && !SetUpAsRecorded(replaying->replay().header)) {
        platform::ResetEngine();  // the art workers stop before the program ends
        return kReplayRefusedExitCode;
    }

    if (options.headless && options.frames == 0 && !options.autoplay && !replaying) {
        options.frames =
            static_cast<int>(kUnattendedHeadlessSeconds / platform::headless::HeadlessBackend::kFrameSeconds);
        platform::LogInfo("headless without the bot: stopping after {} frames (--frames sets another count)",
                          options.frames);
    }

    // A recorded window session runs its services on frame time too, so that their answers land
    // on the frames its recorded times decide, and a replay meets them there.
    platform::services::ServiceClock::FollowFrames(options.headless || recording);
    platform::Engine engine(std::move(backend));
    requestQuit = [&engine] { engine.RequestQuit(); };
    // The rating dialog and the share sheet wait for an answer that neither the bot nor a headless
    // run gives.
    const platform::services::AdMode ads = ChosenAds(options);
    const bool playerAnswers =
        replaying ? replaying->replay().header.playerAnswers : !options.headless && !options.autoplay;
    // The settings as the run finds them, before the services or the game write any.
    if (recording &&
        !recording->Begin(options.recordFile, RecordingHeader(options, seed, ads, playerAnswers))) {
        platform::ResetEngine();
        return EXIT_FAILURE;
    }
    GameStart start{seed, dataFolder.path(), ads, playerAnswers, requestQuit, {}};
    // The bot's finger goes through the backend's own input. In the window it stands in for the
    // mouse in the frames the bot touches (the OS pointer stays where the user left it).
    if (headlessBackend)
        start.queuePointer = [headlessBackend](const platform::PointerState& state) {
            headlessBackend->QueuePointer(state);
        };
    else if (windowBackend && options.autoplay)
        start.queuePointer = [windowBackend](const platform::PointerState& state) {
            windowBackend->QueuePointer(state);
        };
    StartGame(options, std::move(start));

    const auto started = std::chrono::steady_clock::now();
    engine.Run(options.frames);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    platform::LogInfo("{} frames in {:.3f} s", platform::Time::frameCount(), took.count());
    int exitCode = EXIT_SUCCESS;
    // The recording ends with the game's settings. The window's placement, saved after them, is the
    // desktop's own: a replay has no window to place.
    if (recording && !recording->Close()) exitCode = EXIT_FAILURE;
    if (windowBackend) WindowSettings::Save(windowBackend->placement());
    if (replaying) exitCode = JudgeReplay(replaying->replay(), replaying->framesPlayed());
    // Everything in the scenes goes while the backend is still there.
    platform::ResetEngine();
    return exitCode;
}

}  // namespace app

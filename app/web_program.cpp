#include "app/web_program.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>
#include <utility>

#include "app/game_start.h"
#include "app/page_options.h"
#include "app/page_watch.h"
#include "app/run_data_folder.h"
#include "content/boot.h"
#include "platform/backend/headless/fixed_step_backend.h"
#include "platform/backend/web/frame_loop.h"
#include "platform/backend/web/page.h"
#include "platform/backend/web/page_notifications.h"
#include "platform/backend/web/page_share_sheet.h"
#include "platform/backend/web/page_storage.h"
#include "platform/backend/web/web_backend.h"
#include "platform/core/engine_reset.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/services/in_game_share_sheet.h"
#include "platform/services/network.h"
#include "platform/services/service_clock.h"
#include "platform/services/services.h"
#include "platform/storage/paths.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"

namespace app {
namespace {
namespace fs = std::filesystem;
using platform::web::Page;
using platform::web::PageStorage;

// Where the bot's run report is written in the page's memory; the page shows its lines and offers
// them as a download.
constexpr const char* kReportFileName = "level-eater-runs.jsonl";

// Everything a page's run holds, alive from its start to the end of its frames.
struct PageRun {
    Options options;
    std::uint64_t seed = 0;
    std::unique_ptr<RunDataFolder> dataFolder;
    platform::web::WebBackend* backend = nullptr;  // owned by the engine
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<PageWatch> watch;
    std::chrono::steady_clock::time_point started;
};

std::unique_ptr<PageRun>& TheRun() {
    static std::unique_ptr<PageRun> run;
    return run;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

void Ended() {
    PageRun& run = *TheRun();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - run.started;
    platform::LogInfo("{} frames in {:.3f} s", platform::Time::frameCount(), took.count());
    run.watch->Finish();
    // Everything in the scenes goes while the backend is still there; the settings store closes
    // with them, and what it wrote last is copied.
    platform::ResetEngine();
    run.engine.reset();
    PageStorage::Sync();
    Page::Tell("state", "ended");
}

void Play(PageStorage::Outcome storage) {
    PageRun& run = *TheRun();
    const Options& options = run.options;
    const std::string folder = platform::Paths::DataFolder().string();
    if (run.dataFolder->kind() == RunDataFolder::Kind::Temporary)
        platform::LogInfo("data folder {}: a fresh one in the page's memory for this bot run", folder);
    else if (storage == PageStorage::Outcome::Lasting)
        platform::LogInfo("data folder {} (kept in this browser)", folder);
    else
        platform::LogWarning("data folder {} lives in the page's memory only: nothing is kept", folder);
    platform::PlayerPrefs::OpenDefault();

    auto page = platform::web::WebBackend::Create();
    if (!page) {
        Page::Tell("error", "This browser cannot draw the game: it offers no WebGL on this page.");
        return;
    }
    run.backend = page.get();
    run.watch = std::make_unique<PageWatch>(options.reportFile);
    page->SetEndOfFrameHandler([watch = run.watch.get()] {
        watch->AfterFrame();
        if (watch->PastLoading()) platform::web::FrameLoop::CountFrames();
    });
    std::unique_ptr<platform::Backend> backend = std::move(page);
    if (options.fixedStep)
        backend = std::make_unique<platform::headless::FixedStepBackend>(std::move(backend));
    // Fast fixed steps run ahead of the wall clock: the services' delays then follow the frames, as
    // headless.
    platform::services::ServiceClock::FollowFrames(options.fixedStep);
    run.engine = std::make_unique<platform::Engine>(std::move(backend));
    platform::services::Network::SetSystemState([] {
        return Page::Online() ? platform::services::NetworkReachability::ReachableViaLocalAreaNetwork
                              : platform::services::NetworkReachability::NotReachable;
    });
    platform::services::Services::Install(
        std::make_unique<platform::web::PageNotifications>(platform::Paths::DataFolder()));

    const bool playerAnswers = !options.autoplay;
    GameStart start{run.seed,
                    run.dataFolder->path(),
                    ChosenAds(options),
                    playerAnswers,
                    [engine = run.engine.get()] { engine->RequestQuit(); },
                    {}};
    if (options.autoplay)
        start.queuePointer = [backend = run.backend](const platform::PointerState& state) {
            backend->QueuePointer(state);
        };
    StartGame(options, std::move(start));
    // Over the share sheet the services were given: the player's goes to the system's (or is
    // downloaded); the bot's shares unseen, as on the desktop.
    if (playerAnswers)
        platform::services::Services::Install(std::make_unique<platform::web::PageShareSheet>());
    else
        platform::services::Services::Install(std::make_unique<platform::services::InGameShareSheet>(false));

    run.started = std::chrono::steady_clock::now();
    platform::web::FrameLoop::Start(*run.engine, *run.backend, {options.fixedStep, options.frames, &Ended});
}

// Play, from the browser's event loop once the data folder is read back: an exception there would
// stop the page's whole program without a word.
void PlayOrSayWhyNot(PageStorage::Outcome storage) {
    try {
        Play(storage);
    } catch (const std::exception& e) {
        platform::LogError("level-eater stopped: {}", e.what());
        Page::Tell("error", e.what());
    }
}

}  // namespace

void StartPageProgram(Options options) {
    platform::LogToStandardError();
    platform::SetLogLevel(options.logLevel);
    auto run = std::make_unique<PageRun>();
    run->seed = options.seed.value_or(FreshSeed());
    platform::Random::Seed(run->seed);
    platform::LogInfo("level-eater {} (seed {})", LE_VERSION, run->seed);
    Page::Tell("seed", std::to_string(run->seed));
    // The art and the music are made a slice of each frame from the first one on.
    content::StartPreparing();
    if (!options.reportFile.empty()) {
        options.reportFile = fs::temp_directory_path() / kReportFileName;
        std::error_code ignored;
        fs::remove(options.reportFile, ignored);
    }
    run->options = std::move(options);
    // A bot run plays on a fresh folder in memory, as on the desktop, unless it is told to play on
    // the kept one (data-dir=kept); the player's own is kept.
    const bool onKept = run->options.dataDir == kKeptDataDir;
    run->dataFolder = std::unique_ptr<RunDataFolder>(new RunDataFolder(
        RunDataFolder::Choose(onKept ? platform::Paths::DataFolder() : fs::path(), run->options.autoplay)));
    const bool temporary = run->dataFolder->kind() == RunDataFolder::Kind::Temporary;
    if (temporary) platform::Paths::SetDataDirOverride(run->dataFolder->path());
    TheRun() = std::move(run);
    if (temporary)
        Play(PageStorage::Outcome::MemoryOnly);
    else
        PageStorage::Open(platform::Paths::DataFolder(), &PlayOrSayWhyNot);
}

}  // namespace app

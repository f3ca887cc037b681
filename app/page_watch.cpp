#include "app/page_watch.h"

#include <fstream>
#include <system_error>

#include "framework/custom_scene_manager.h"
#include "platform/backend/web/page.h"

namespace app {
namespace {
using game::framework::CustomSceneManager;
using game::framework::SceneName;

constexpr std::chrono::milliseconds kBetweenReportLooks{100};

// The page's name for the screen the game is on; empty while it changes (or before the first).
std::string StateOf(const CustomSceneManager& scenes) {
    if (scenes.CurrentScene() == SceneName::Loading) return "loading";
    if (scenes.IsChanging()) return {};
    switch (scenes.CurrentScene()) {
        case SceneName::Menu:
            return "home";
        case SceneName::Gameplay:
            return "run";
        default:
            return {};
    }
}
}  // namespace

void PageWatch::AfterFrame() {
    TellState();
    if (reportFile_.empty()) return;
    if (const auto now = std::chrono::steady_clock::now(); now >= nextReportLook_) {
        nextReportLook_ = now + kBetweenReportLooks;
        TellReportLines();
    }
}

void PageWatch::Finish() {
    if (!reportFile_.empty()) TellReportLines();
}

void PageWatch::TellState() {
    if (CustomSceneManager::IsShuttingDown()) return;
    const CustomSceneManager* scenes = CustomSceneManager::Instance();
    if (!scenes) return;
    const std::string state = StateOf(*scenes);
    if (state.empty() || state == state_) return;
    state_ = state;
    pastLoading_ = pastLoading_ || state_ != "loading";
    platform::web::Page::Tell("state", state_);
}

void PageWatch::TellReportLines() {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(reportFile_, error);
    if (error || size <= reportRead_) return;
    std::ifstream in(reportFile_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(reportRead_));
    std::string line;
    // Only whole lines: the bot writes each with its end.
    while (std::getline(in, line) && !in.eof()) {
        reportRead_ += line.size() + 1;
        platform::web::Page::Tell("report", line);
    }
}

}  // namespace app

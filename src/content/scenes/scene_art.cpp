#include "content/scenes/scene_art.h"

#include "content/art/art_paths.h"
#include "content/scenes/ranking_popup_layout.h"
#include "content/scenes/setting_popup_layout.h"

namespace content::scenes {
namespace {
std::vector<std::string> Paths(std::initializer_list<std::string_view> paths) {
    return {paths.begin(), paths.end()};
}

// The home screen and the run hold the same popups.
std::vector<std::string> WithPopups(std::vector<std::string> paths) {
    for (std::string& path : SettingPopupArt()) paths.push_back(std::move(path));
    for (std::string& path : RankingPopupArt()) paths.push_back(std::move(path));
    return paths;
}
}  // namespace

std::vector<std::string> LaunchArt() {
    return Paths({art::ArtPaths::loadingBackground, art::ArtPaths::logo, art::ArtPaths::noticePanel});
}

std::vector<std::string> SceneArt(game::framework::SceneName scene) {
    switch (scene) {
        case game::framework::SceneName::Loading:
            return Paths({art::ArtPaths::loadingBackground, art::ArtPaths::logo,
                          art::ArtPaths::loadingBarBack, art::ArtPaths::loadingBarFill});
        case game::framework::SceneName::Menu:
            return WithPopups(Paths({art::ArtPaths::menuBackground, art::ArtPaths::logoSkeleton,
                                     art::ArtPaths::greenButton, art::ArtPaths::coinPanel,
                                     art::ArtPaths::settingsButton, art::ArtPaths::leaderboardButton}));
        case game::framework::SceneName::Gameplay:
            return WithPopups(
                Paths({art::ArtPaths::playFieldBackground, art::ArtPaths::orangeButton,
                       // the start options, open from the first frame
                       art::ArtPaths::dim, art::ArtPaths::popupPanel, art::ArtPaths::headerPanel,
                       art::ArtPaths::rays, art::ArtPaths::greenButton, art::ArtPaths::ad,
                       art::ArtPaths::redButton}));
        case game::framework::SceneName::None:
            break;
    }
    return {};
}

}  // namespace content::scenes

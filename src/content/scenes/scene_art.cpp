#include "content/scenes/scene_art.h"

#include "content/art/art_paths.h"
#include "content/scenes/setting_popup_layout.h"

namespace content::scenes {
namespace {
std::vector<std::string> Paths(std::initializer_list<std::string_view> paths) {
    return {paths.begin(), paths.end()};
}

std::vector<std::string> WithSettingPopup(std::vector<std::string> paths) {
    for (std::string& path : SettingPopupArt()) paths.push_back(std::move(path));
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
            return WithSettingPopup(Paths({art::ArtPaths::menuBackground, art::ArtPaths::logoSkeleton,
                                           art::ArtPaths::greenButton, art::ArtPaths::coinPanel,
                                           art::ArtPaths::settingsButton, art::ArtPaths::leaderboardButton}));
        case game::framework::SceneName::Gameplay:
            return WithSettingPopup(Paths({art::ArtPaths::playFieldBackground, art::ArtPaths::orangeButton,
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

#include "content/scenes/scene_art.h"

#include "content/art/art_paths.h"
#include "content/scenes/ranking_popup_layout.h"
#include "content/scenes/setting_popup_layout.h"
#include "rules/booster_type.h"
#include "rules/game_constant.h"

namespace content::scenes {
namespace {
std::vector<std::string> Paths(std::initializer_list<std::string_view> paths) {
    return {paths.begin(), paths.end()};
}

// The home screen and the run hold the same popups, and buttons, which all carry the focus rings.
std::vector<std::string> WithPopups(std::vector<std::string> paths) {
    paths.emplace_back(art::ArtPaths::focusRing);
    paths.emplace_back(art::ArtPaths::roundFocusRing);
    for (std::string& path : SettingPopupArt()) paths.push_back(std::move(path));
    for (std::string& path : RankingPopupArt()) paths.push_back(std::move(path));
    return paths;
}
// What the run draws besides its first screen: the creature's life bar, shield and booster
// overlays, the kill effect, the boss's attack, the HUD (every avatar it may show and every booster
// button), the level-up, lose, result and share popups and the coin fly. Made ahead, none of it is
// drawn on the spot in the frame the run's scene is built, a popup first opens or the first monster
// is eaten.
std::vector<std::string> RunArt() {
    using art::ArtPaths;
    std::vector<std::string> paths = Paths(
        {ArtPaths::avatarFrame, ArtPaths::blueButton, ArtPaths::boss, ArtPaths::cardPanel, ArtPaths::closeButton,
         ArtPaths::coin, ArtPaths::coinPanel, ArtPaths::combo, ArtPaths::comboFill, ArtPaths::exp,
         ArtPaths::expBarBack, ArtPaths::expBarFill, ArtPaths::gaugeBack, ArtPaths::glow, ArtPaths::hitFlash,
         ArtPaths::lifeBackup, ArtPaths::maxLevelFill, ArtPaths::multiplierArrow, ArtPaths::multiplierBar,
         ArtPaths::nameFieldPanel, ArtPaths::pauseButton, ArtPaths::purpleButton, ArtPaths::roundButton,
         ArtPaths::shareButton, ArtPaths::shieldFill, ArtPaths::tutorialBubble, ArtPaths::tutorialHand,
         ArtPaths::warningPanel, ArtPaths::wave, ArtPaths::arrowRight, ArtPaths::lifeBarBack,
         ArtPaths::lifeSegment, ArtPaths::playerMarker, ArtPaths::shieldBubble, ArtPaths::boosterOverlaySkeleton,
         ArtPaths::bossAttack});
    for (int frame = 0; frame < ArtPaths::kKillEffectFrames; ++frame)
        paths.push_back(ArtPaths::KillEffectFrame(frame));
    for (int skin = 1; skin <= game::rules::GameConstant::totalSkin; ++skin) paths.push_back(ArtPaths::Avatar(skin));
    for (int type = 0; type < static_cast<int>(game::rules::BoosterType::None); ++type)
        paths.push_back(ArtPaths::BoosterIcon(static_cast<game::rules::BoosterType>(type)));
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
        case game::framework::SceneName::Gameplay: {
            std::vector<std::string> paths = WithPopups(
                Paths({art::ArtPaths::orangeButton,
                       // the start options, open from the first frame
                       art::ArtPaths::dim, art::ArtPaths::popupPanel, art::ArtPaths::headerPanel,
                       art::ArtPaths::rays, art::ArtPaths::greenButton, art::ArtPaths::ad,
                       art::ArtPaths::redButton}));
            for (std::string& path : RunArt()) paths.push_back(std::move(path));
            // The director shows any of the field's looks from the first frame.
            for (std::string_view path : art::ArtPaths::playFieldBackgrounds) paths.emplace_back(path);
            return paths;
        }
        case game::framework::SceneName::None:
            break;
    }
    return {};
}

}  // namespace content::scenes

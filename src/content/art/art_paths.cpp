#include "content/art/art_paths.h"

#include "content/art/flags.h"
#include "framework/path_utils.h"
#include "rules/game_constant.h"

namespace content::art {
namespace {
// Every path of a single sprite.
constexpr std::string_view kNamedSprites[] = {
    ArtPaths::coin,
    ArtPaths::exp,
    ArtPaths::ad,
    ArtPaths::wave,
    ArtPaths::boss,
    ArtPaths::heart,
    ArtPaths::lifeBackup,
    ArtPaths::combo,
    ArtPaths::trophy,
    ArtPaths::settings,
    ArtPaths::play,
    ArtPaths::pause,
    ArtPaths::close,
    ArtPaths::share,
    ArtPaths::home,
    ArtPaths::soundOn,
    ArtPaths::soundOff,
    ArtPaths::musicOn,
    ArtPaths::musicOff,
    ArtPaths::vibrateOn,
    ArtPaths::vibrateOff,
    ArtPaths::arrowLeft,
    ArtPaths::arrowRight,
    ArtPaths::popupPanel,
    ArtPaths::headerPanel,
    ArtPaths::cardPanel,
    ArtPaths::coinPanel,
    ArtPaths::noticePanel,
    ArtPaths::warningPanel,
    ArtPaths::rankTop1Panel,
    ArtPaths::rankTop2Panel,
    ArtPaths::rankTop3Panel,
    ArtPaths::rankYouPanel,
    ArtPaths::rankDefaultPanel,
    ArtPaths::switchOnPanel,
    ArtPaths::switchOffPanel,
    ArtPaths::nameFieldPanel,
    ArtPaths::avatarFrame,
    ArtPaths::tutorialBubble,
    ArtPaths::dim,
    ArtPaths::greenButton,
    ArtPaths::blueButton,
    ArtPaths::orangeButton,
    ArtPaths::redButton,
    ArtPaths::purpleButton,
    ArtPaths::greyButton,
    ArtPaths::roundButton,
    ArtPaths::closeButton,
    ArtPaths::pauseButton,
    ArtPaths::settingsButton,
    ArtPaths::leaderboardButton,
    ArtPaths::homeButton,
    ArtPaths::shareButton,
    ArtPaths::leftButton,
    ArtPaths::rightButton,
    ArtPaths::focusRing,
    ArtPaths::roundFocusRing,
    ArtPaths::expBarBack,
    ArtPaths::expBarFill,
    ArtPaths::loadingBarBack,
    ArtPaths::loadingBarFill,
    ArtPaths::gaugeBack,
    ArtPaths::comboFill,
    ArtPaths::shieldFill,
    ArtPaths::maxLevelFill,
    ArtPaths::lifeBarBack,
    ArtPaths::lifeSegment,
    ArtPaths::multiplierBar,
    ArtPaths::multiplierArrow,
    ArtPaths::menuBackground,
    ArtPaths::loadingBackground,
    ArtPaths::logo,
    ArtPaths::tutorialHand,
    ArtPaths::rays,
    ArtPaths::glow,
    ArtPaths::sparkle,
    ArtPaths::shieldBubble,
    ArtPaths::bossAttack,
    ArtPaths::boosterBubble,
    ArtPaths::hitFlash,
    ArtPaths::playerMarker,
};
}  // namespace

// The text from ToString becomes part of the path, so changing that text for a type also changes
// its icon's path.
std::string ArtPaths::BoosterIcon(game::rules::BoosterType type) {
    return std::string(game::framework::PathUtils::iconBooster) + std::string(game::rules::ToString(type));
}

// The number is appended without padding or a range check: skin 12 ends in "12". The full list
// covers skins from 1 to totalSkin.
std::string ArtPaths::Avatar(int skin) {
    return std::string(game::framework::PathUtils::avatarPlayer) + std::to_string(skin);
}

std::string ArtPaths::Flag(game::save::Country country) {
    return std::string(flagFolder) + std::string(Flags::Name(country));
}

// Frames count from 0, so the first is "Effects/KillEffectFrames/0" and the last one listed is
// kKillEffectFrames - 1.
std::string ArtPaths::KillEffectFrame(int index) {
    return "Effects/KillEffectFrames/" + std::to_string(index);
}

std::string ArtPaths::ConfettiPiece(int index) {
    return "Effects/Confetti/" + std::to_string(index);
}

std::vector<std::string> ArtPaths::AllSpritePaths() {
    std::vector<std::string> paths;
    for (int type = 0; type < static_cast<int>(game::rules::BoosterType::None); ++type)
        paths.push_back(BoosterIcon(static_cast<game::rules::BoosterType>(type)));
    for (int skin = 1; skin <= game::rules::GameConstant::totalSkin; ++skin) paths.push_back(Avatar(skin));
    for (int country = 0; country < Flags::kCount; ++country)
        paths.push_back(Flag(static_cast<game::save::Country>(country)));
    for (std::string_view path : kNamedSprites) paths.emplace_back(path);
    for (std::string_view path : playFieldBackgrounds) paths.emplace_back(path);
    for (int i = 0; i < kKillEffectFrames; ++i) paths.push_back(KillEffectFrame(i));
    for (int i = 0; i < kConfettiPieces; ++i) paths.push_back(ConfettiPiece(i));
    return paths;
}

// Skeletons are kept apart from the sprite paths, and a new one must be added here by hand.
std::vector<std::string> ArtPaths::AllSkeletonPaths() {
    return {std::string(creatureSkeleton), std::string(boosterOverlaySkeleton), std::string(logoSkeleton)};
}

}  // namespace content::art

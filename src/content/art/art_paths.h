#pragma once
// Where the art made by code lives in the resource store, so that scenes and screens name it by
// constant. Every path holds a platform::Sprite unless it is under "Skeletons/" (a
// platform::SkeletonData). Sizes are the image's pixels; interface art is drawn for the
// 1080 x 1920 reference canvas, so its pixel size is the size to give its rectangle. Sprites have
// 100 pixels per world unit and the pivot at their centre unless their comment says otherwise.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "rules/booster_type.h"
#include "save/country.h"

namespace content::art {

class ArtPaths {
public:
    ArtPaths() = delete;

    // ---- Families at the game's own paths ----
    // "Icons/Booster/<member name>", 200 x 200, for the six boosters (none for BoosterType::None).
    static std::string BoosterIcon(game::rules::BoosterType type);
    // "Icons/Player/lv_<skin>", 200 x 200 round portraits of the creature's 30 looks (skin 1 to 30).
    static std::string Avatar(int skin);
    // "Icons/Flags/<member name>", 120 x 80, one per game::save::Country.
    static std::string Flag(game::save::Country country);
    static constexpr std::string_view flagFolder = "Icons/Flags/";

    // ---- Interface icons, 128 x 128 ----
    static constexpr std::string_view coin = "UI/Icons/Coin";
    static constexpr std::string_view exp = "UI/Icons/Exp";  // the experience icon
    static constexpr std::string_view ad = "UI/Icons/Ad";    // marks what a rewarded video pays for
    static constexpr std::string_view wave = "UI/Icons/Wave";
    static constexpr std::string_view boss = "UI/Icons/Boss";
    static constexpr std::string_view heart = "UI/Icons/Heart";
    static constexpr std::string_view lifeBackup = "UI/Icons/LifeBackup";
    static constexpr std::string_view combo = "UI/Icons/Combo";
    static constexpr std::string_view trophy = "UI/Icons/Trophy";
    static constexpr std::string_view settings = "UI/Icons/Settings";
    static constexpr std::string_view play = "UI/Icons/Play";
    static constexpr std::string_view pause = "UI/Icons/Pause";
    static constexpr std::string_view close = "UI/Icons/Close";
    static constexpr std::string_view share = "UI/Icons/Share";
    static constexpr std::string_view home = "UI/Icons/Home";
    static constexpr std::string_view soundOn = "UI/Icons/SoundOn";
    static constexpr std::string_view soundOff = "UI/Icons/SoundOff";
    static constexpr std::string_view musicOn = "UI/Icons/MusicOn";
    static constexpr std::string_view musicOff = "UI/Icons/MusicOff";
    static constexpr std::string_view vibrateOn = "UI/Icons/VibrateOn";
    static constexpr std::string_view vibrateOff = "UI/Icons/VibrateOff";
    static constexpr std::string_view arrowLeft = "UI/Icons/ArrowLeft";
    static constexpr std::string_view arrowRight = "UI/Icons/ArrowRight";

    // ---- Panels ----
    static constexpr std::string_view popupPanel = "UI/Panels/Popup";        // 900 x 1150
    static constexpr std::string_view headerPanel = "UI/Panels/Header";      // 800 x 180 title ribbon
    static constexpr std::string_view cardPanel = "UI/Panels/Card";          // 440 x 620 upgrade card
    static constexpr std::string_view coinPanel = "UI/Panels/CoinPanel";     // 340 x 100, coin at the left
    static constexpr std::string_view noticePanel = "UI/Panels/Notice";      // 900 x 130 notice strip
    static constexpr std::string_view warningPanel = "UI/Panels/Warning";    // 1000 x 220 banner
    static constexpr std::string_view rankTop1Panel = "UI/Panels/RankTop1";  // 960 x 118 leaderboard rows
    static constexpr std::string_view rankTop2Panel = "UI/Panels/RankTop2";
    static constexpr std::string_view rankTop3Panel = "UI/Panels/RankTop3";
    static constexpr std::string_view rankYouPanel = "UI/Panels/RankYou";
    static constexpr std::string_view rankDefaultPanel = "UI/Panels/RankDefault";
    static constexpr std::string_view switchOnPanel = "UI/Panels/SwitchOn";  // 260 x 120 settings switch
    static constexpr std::string_view switchOffPanel = "UI/Panels/SwitchOff";
    static constexpr std::string_view nameFieldPanel = "UI/Panels/NameField";       // 620 x 110 text field
    static constexpr std::string_view avatarFrame = "UI/Panels/AvatarFrame";        // 220 x 220 ring
    static constexpr std::string_view tutorialBubble = "UI/Panels/TutorialBubble";  // 640 x 200
    static constexpr std::string_view dim = "UI/Panels/Dim";                        // 8 x 8 behind popups

    // ---- Buttons: 440 x 150 bases for a label, 150 x 150 round icon buttons ----
    static constexpr std::string_view greenButton = "UI/Buttons/Green";
    static constexpr std::string_view blueButton = "UI/Buttons/Blue";
    static constexpr std::string_view orangeButton = "UI/Buttons/Orange";
    static constexpr std::string_view redButton = "UI/Buttons/Red";
    static constexpr std::string_view purpleButton = "UI/Buttons/Purple";
    static constexpr std::string_view greyButton = "UI/Buttons/Grey";  // not interactable
    static constexpr std::string_view roundButton = "UI/Buttons/Round";
    static constexpr std::string_view closeButton = "UI/Buttons/Close";
    static constexpr std::string_view pauseButton = "UI/Buttons/Pause";
    static constexpr std::string_view settingsButton = "UI/Buttons/Settings";
    static constexpr std::string_view leaderboardButton = "UI/Buttons/Leaderboard";
    static constexpr std::string_view homeButton = "UI/Buttons/Home";
    static constexpr std::string_view shareButton = "UI/Buttons/Share";
    static constexpr std::string_view leftButton = "UI/Buttons/ArrowLeft";
    static constexpr std::string_view rightButton = "UI/Buttons/ArrowRight";
    // The keyboard focus's rings round them, Panels::kFocusMargin larger on every side: 488 x 198
    // round the label bases, 198 x 198 round the round buttons.
    static constexpr std::string_view focusRing = "UI/Buttons/FocusRing";
    static constexpr std::string_view roundFocusRing = "UI/Buttons/RoundFocusRing";

    // ---- Bars: a back and the fill drawn over it with a fill amount ----
    static constexpr std::string_view expBarBack = "UI/Bars/ExpBack";  // 720 x 64
    static constexpr std::string_view expBarFill = "UI/Bars/ExpFill";
    static constexpr std::string_view loadingBarBack = "UI/Bars/LoadingBack";  // 800 x 72
    static constexpr std::string_view loadingBarFill = "UI/Bars/LoadingFill";
    static constexpr std::string_view gaugeBack = "UI/Bars/GaugeBack";  // 320 x 44 countdown gauges
    static constexpr std::string_view comboFill = "UI/Bars/ComboFill";
    static constexpr std::string_view shieldFill = "UI/Bars/ShieldFill";
    static constexpr std::string_view maxLevelFill = "UI/Bars/MaxLevelFill";
    // The lives over the creature: a 156 x 34 back with a well a life, and the 44 x 22 segment lit
    // in a well (Panels::LifeSegmentX places them).
    static constexpr std::string_view lifeBarBack = "UI/Bars/LifeBack";
    static constexpr std::string_view lifeSegment = "UI/Bars/LifeSegment";
    // 800 x 130: zones x2 | x3 | x4 | x5 | x4 | x3 | x2 with edges at -247, -133, -40, 40, 133 and
    // 247 pixels from the centre, as the result popup's pointer reads them.
    static constexpr std::string_view multiplierBar = "UI/Result/MultiplierBar";
    static constexpr std::string_view multiplierArrow = "UI/Result/Arrow";  // 80 x 100, tip at the bottom

    // ---- Screens ----
    // 540 x 960 at 50 pixels per unit: the play field is 10.8 x 19.2 world units, the reference canvas.
    // The play field's looks (content::art::PlayFieldLook), one drawn at random for each run; they
    // share one size, so the view the camera fits to the first is the view of every one.
    static constexpr std::array<std::string_view, 4> playFieldBackgrounds{
        "UI/Backgrounds/PlayField/Meadow", "UI/Backgrounds/PlayField/Beach", "UI/Backgrounds/PlayField/Snow",
        "UI/Backgrounds/PlayField/Night"};
    // The one a run's scene opens on, before the director draws one.
    static constexpr std::string_view playFieldBackground = playFieldBackgrounds[0];
    static constexpr std::string_view menuBackground = "UI/Backgrounds/Menu";
    static constexpr std::string_view loadingBackground = "UI/Backgrounds/Loading";
    static constexpr std::string_view logo = "UI/Logo";  // 860 x 420, the logo at rest
    // 220 x 260, pointing up and to the left, the sprite's pivot at the fingertip.
    static constexpr std::string_view tutorialHand = "UI/Tutorial/Hand";

    // ---- Effects ----
    // The kill effect's frames, 256 x 256, meant to be shown in order over kKillEffectSeconds (the
    // effect stays out for a second, so the last frame, the settling bits, holds for the rest).
    static constexpr int kKillEffectFrames = 6;
    static constexpr float kKillEffectSeconds = 0.5f;
    static std::string KillEffectFrame(int index);
    // Confetti pieces, 48 x 48, in different colours and shapes.
    static constexpr int kConfettiPieces = 8;
    static std::string ConfettiPiece(int index);
    static constexpr std::string_view rays = "Effects/Rays";        // 512 x 512, spun behind rewards
    static constexpr std::string_view glow = "Effects/Glow";        // 256 x 256 soft light
    static constexpr std::string_view sparkle = "Effects/Sparkle";  // 96 x 96
    static constexpr std::string_view shieldBubble = "Effects/ShieldBubble";  // 300 x 300, round the creature
    static constexpr std::string_view bossAttack = "Effects/BossAttack";      // 400 x 400 shock ring
    static constexpr std::string_view boosterBubble = "Effects/BoosterBubble";  // 240 x 240, behind a booster
    // 240 x 240, centred under the player's own creature (content::art::PlayerMarker).
    static constexpr std::string_view playerMarker = "Effects/PlayerMarker";
    // 540 x 960, red towards the edges, stretched over the screen.
    static constexpr std::string_view hitFlash = "Effects/HitFlash";

    // ---- Skeleton data ----
    // The creature, the monsters and the bosses: skins "lv1" to "lv30", the animations that
    // GameConstant::GetSkinName and GetSkinBoss name ("<prefix>idle", "run", "die", "attack", "attack2").
    static constexpr std::string_view creatureSkeleton = "Skeletons/Creature";
    // The boosters' overlays on the creature: "heal", "expup", "fullxp".
    static constexpr std::string_view boosterOverlaySkeleton = "Skeletons/BoosterOverlay";
    // The animated logo: "logo_1" (its entrance) and "idle".
    static constexpr std::string_view logoSkeleton = "Skeletons/Logo";

    // Every sprite path above, families expanded, and every skeleton path.
    static std::vector<std::string> AllSpritePaths();
    static std::vector<std::string> AllSkeletonPaths();
};

}  // namespace content::art

#include "content/art/register_art.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "content/art/art_paths.h"
#include "content/art/avatars.h"
#include "content/art/backgrounds.h"
#include "content/art/booster_icons.h"
#include "content/art/booster_overlay_skeleton.h"
#include "content/art/cartoon.h"
#include "content/art/creature_skeleton.h"
#include "content/art/effects.h"
#include "content/art/flags.h"
#include "content/art/logo.h"
#include "content/art/panels.h"
#include "content/art/player_marker.h"
#include "content/art/ui_icons.h"
#include "content/preparation/made_once.h"
#include "platform/core/engine_reset.h"
#include "platform/core/resources.h"
#include "platform/render/sprite.h"
#include "rules/game_constant.h"

namespace content::art {
namespace {
using platform::Asset;
using platform::Image;
using platform::Rect;
using platform::Resources;
using platform::Sprite;

using AssetMaker = std::function<std::shared_ptr<Asset>()>;
using ImageMaker = std::function<std::shared_ptr<Image>()>;
using AssetSlot = preparation::MadeOnce<Asset>;

// This registration's slots by path, for making the art ahead.
std::map<std::string, std::shared_ptr<AssetSlot>, std::less<>>& Slots() {
    // A local static is built at first use, so the reset registration and the functions below can
    // rely on it whatever the order of static initialisation. The transparent std::less<> lets
    // find take a string_view without building a string.
    static std::map<std::string, std::shared_ptr<AssetSlot>, std::less<>> slots;
    return slots;
}

// The registrations go with the resource store's, so their slots go with them.
const platform::ResetRegistration kReset{platform::ResetStage::ClearState, [] { Slots().clear(); }};

// The asset at `path` is made at its first load (or ahead, by PrepareArt); every later load hands
// out the same one. Making it is quick: its pictures are drawn when first read (or ahead, by
// PrepareArt), so a headless run that shows nothing never draws them.
void RegisterOnce(std::string_view path, AssetMaker make) {
    auto slot = std::make_shared<AssetSlot>([make = std::move(make)](platform::StopToken) { return make(); });
    Slots().insert_or_assign(std::string(path), slot);
    Resources::Register(std::string(path), [slot] { return slot->Get(); });
}

void RegisterSprite(std::string_view path, ImageMaker make,
                    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit, Vector2 pivot = {0.5f, 0.5f}) {
    // The image is drawn inside the slot's maker, together with the sprite that wraps it, so
    // registering a sprite costs no drawing. Scale and pivot are captured by value for that later
    // call.
    RegisterOnce(path, [make = std::move(make), pixelsPerUnit, pivot]() -> std::shared_ptr<Asset> {
        return std::make_shared<Sprite>(make(), pixelsPerUnit, pivot);
    });
}

void RegisterIcons() {
    // None serves as the end marker, so the booster types must be numbered from 0 without gaps and
    // None must follow them all. A booster added after None would get no icon.
    for (int type = 0; type < static_cast<int>(game::rules::BoosterType::None); ++type) {
        const auto booster = static_cast<game::rules::BoosterType>(type);
        RegisterSprite(ArtPaths::BoosterIcon(booster), [booster] { return BoosterIcons::Make(booster); });
    }
    // The same holds for countries: their values have to run from 0 to kCount - 1.
    for (int value = 0; value < Flags::kCount; ++value) {
        const auto country = static_cast<game::save::Country>(value);
        RegisterSprite(ArtPaths::Flag(country), [country] { return Flags::Make(country); });
    }
    const std::pair<std::string_view, UiIcon> icons[] = {
        {ArtPaths::coin, UiIcon::Coin},
        {ArtPaths::exp, UiIcon::Exp},
        {ArtPaths::ad, UiIcon::Ad},
        {ArtPaths::wave, UiIcon::Wave},
        {ArtPaths::boss, UiIcon::Boss},
        {ArtPaths::heart, UiIcon::Heart},
        {ArtPaths::lifeBackup, UiIcon::LifeBackup},
        {ArtPaths::combo, UiIcon::Combo},
        {ArtPaths::trophy, UiIcon::Trophy},
        {ArtPaths::settings, UiIcon::Settings},
        {ArtPaths::play, UiIcon::Play},
        {ArtPaths::pause, UiIcon::Pause},
        {ArtPaths::close, UiIcon::Close},
        {ArtPaths::share, UiIcon::Share},
        {ArtPaths::home, UiIcon::Home},
        {ArtPaths::soundOn, UiIcon::SoundOn},
        {ArtPaths::soundOff, UiIcon::SoundOff},
        {ArtPaths::musicOn, UiIcon::MusicOn},
        {ArtPaths::musicOff, UiIcon::MusicOff},
        {ArtPaths::vibrateOn, UiIcon::VibrateOn},
        {ArtPaths::vibrateOff, UiIcon::VibrateOff},
        {ArtPaths::arrowLeft, UiIcon::ArrowLeft},
        {ArtPaths::arrowRight, UiIcon::ArrowRight},
    };
    // The icon is copied into the lambda by an init capture. The table is local and gone by the
    // time the maker runs, so a reference into it would dangle. The loops over tables further down
    // copy for the same reason.
    for (const auto& [path, icon] : icons)
        RegisterSprite(path, [icon = icon] { return UiIcons::Make(icon); });
}

void RegisterPanels() {
    RegisterSprite(ArtPaths::popupPanel, Panels::Popup);
    RegisterSprite(ArtPaths::headerPanel, Panels::Header);
    RegisterSprite(ArtPaths::cardPanel, Panels::Card);
    RegisterSprite(ArtPaths::coinPanel, Panels::CoinPanel);
    RegisterSprite(ArtPaths::noticePanel, Panels::Notice);
    RegisterSprite(ArtPaths::warningPanel, Panels::Warning);
    RegisterSprite(ArtPaths::rankTop1Panel, [] { return Panels::Rank(RankRow::Top1); });
    RegisterSprite(ArtPaths::rankTop2Panel, [] { return Panels::Rank(RankRow::Top2); });
    RegisterSprite(ArtPaths::rankTop3Panel, [] { return Panels::Rank(RankRow::Top3); });
    RegisterSprite(ArtPaths::rankYouPanel, [] { return Panels::Rank(RankRow::You); });
    RegisterSprite(ArtPaths::rankDefaultPanel, [] { return Panels::Rank(RankRow::Default); });
    RegisterSprite(ArtPaths::switchOnPanel, [] { return Panels::Switch(true); });
    RegisterSprite(ArtPaths::switchOffPanel, [] { return Panels::Switch(false); });
    RegisterSprite(ArtPaths::nameFieldPanel, Panels::NameField);
    RegisterSprite(ArtPaths::avatarFrame, Panels::AvatarFrame);
    RegisterSprite(ArtPaths::tutorialBubble, Panels::TutorialBubble);
    RegisterSprite(ArtPaths::dim, Panels::Dim);

    const std::pair<std::string_view, Color> buttons[] = {
        {ArtPaths::greenButton, cartoon::kGreen},   {ArtPaths::blueButton, cartoon::kBlue},
        {ArtPaths::orangeButton, cartoon::kOrange}, {ArtPaths::redButton, cartoon::kRed},
        {ArtPaths::purpleButton, cartoon::kPurple}, {ArtPaths::greyButton, cartoon::kSteel},
    };
    for (const auto& [path, color] : buttons)
        RegisterSprite(path, [color = color] { return Panels::Button(color); });
    RegisterSprite(ArtPaths::roundButton, [] { return Panels::RoundButton(cartoon::kSky); });
    const std::tuple<std::string_view, Color, UiIcon> roundButtons[] = {
        {ArtPaths::closeButton, cartoon::kRed, UiIcon::Close},
        {ArtPaths::pauseButton, cartoon::kSky, UiIcon::Pause},
        {ArtPaths::settingsButton, cartoon::kSky, UiIcon::Settings},
        {ArtPaths::leaderboardButton, cartoon::kOrange, UiIcon::Trophy},
        {ArtPaths::homeButton, cartoon::kSky, UiIcon::Home},
        {ArtPaths::shareButton, cartoon::kGreen, UiIcon::Share},
        {ArtPaths::leftButton, cartoon::kSky, UiIcon::ArrowLeft},
        {ArtPaths::rightButton, cartoon::kSky, UiIcon::ArrowRight},
    };
    for (const auto& [path, color, icon] : roundButtons)
        RegisterSprite(path, [color = color, icon = icon] { return Panels::RoundButton(color, icon); });
    RegisterSprite(ArtPaths::focusRing, Panels::FocusRing);
    RegisterSprite(ArtPaths::roundFocusRing, Panels::RoundFocusRing);

    const std::tuple<std::string_view, std::string_view, Panels::Size, Color> bars[] = {
        {ArtPaths::expBarBack, ArtPaths::expBarFill, Panels::kExpBar, cartoon::kCyan},
        {ArtPaths::loadingBarBack, ArtPaths::loadingBarFill, Panels::kLoadingBar, cartoon::kLime},
    };
    for (const auto& [back, fill, size, color] : bars) {
        RegisterSprite(back, [size = size] { return Panels::BarBack(size); });
        RegisterSprite(fill, [size = size, color = color] { return Panels::BarFill(size, color); });
    }
    RegisterSprite(ArtPaths::lifeBarBack, Panels::LifeBarBack);
    RegisterSprite(ArtPaths::lifeSegment, Panels::LifeSegment);
    RegisterSprite(ArtPaths::gaugeBack, [] { return Panels::BarBack(Panels::kGauge); });
    const std::pair<std::string_view, Color> gauges[] = {{ArtPaths::comboFill, cartoon::kOrange},
                                                         {ArtPaths::shieldFill, cartoon::kSky},
                                                         {ArtPaths::maxLevelFill, cartoon::kGold}};
    for (const auto& [path, color] : gauges)
        RegisterSprite(path, [color = color] { return Panels::BarFill(Panels::kGauge, color); });
    RegisterSprite(ArtPaths::multiplierBar, Panels::MultiplierBar);
    RegisterSprite(ArtPaths::multiplierArrow, Panels::MultiplierArrow, Sprite::kDefaultPixelsPerUnit,
                   {0.5f, 0});
}

void RegisterCreature() {
    // Skins count from 1 and the last number is included, unlike the loops from 0 elsewhere.
    for (int skin = 1; skin <= game::rules::GameConstant::totalSkin; ++skin)
        RegisterSprite(ArtPaths::Avatar(skin), [skin] { return Avatars::Make(skin); });
    // Skeleton data is an asset in its own right, not an image, so it skips the sprite wrapper.
    // PrepareCreatureSkins looks up this very path and expects CreatureSkeletonData in it.
    RegisterOnce(ArtPaths::creatureSkeleton, [] { return CreatureSkeleton::MakeData(); });
    RegisterOnce(ArtPaths::boosterOverlaySkeleton, [] { return BoosterOverlaySkeleton::MakeData(); });
}

// The kill effect's frames are parts of one sheet, made once for all of them.
void RegisterKillEffect() {
    auto sheet = std::make_shared<preparation::MadeOnce<Image>>(
        [](platform::StopToken) { return Effects::KillSheet(ArtPaths::kKillEffectFrames); });
    for (int i = 0; i < ArtPaths::kKillEffectFrames; ++i)
        RegisterOnce(ArtPaths::KillEffectFrame(i), [sheet, i]() -> std::shared_ptr<Asset> {
            constexpr auto kSide = static_cast<float>(Effects::kKillFrameSize);
            const Rect frame{kSide * static_cast<float>(i), 0, kSide, kSide};
            return std::make_shared<Sprite>(sheet->Get(), frame, Sprite::kDefaultPixelsPerUnit, Vector2{0.5f, 0.5f});
        });
}

void RegisterScreensAndEffects() {
    static_assert(ArtPaths::playFieldBackgrounds.size() == Backgrounds::kPlayFieldLooks);
    for (int look = 0; look < Backgrounds::kPlayFieldLooks; ++look)
        RegisterSprite(
            ArtPaths::playFieldBackgrounds[look],
            [look] { return Backgrounds::PlayField(static_cast<PlayFieldLook>(look)); },
            Backgrounds::kPixelsPerUnit);
    RegisterSprite(ArtPaths::menuBackground, Backgrounds::Menu, Backgrounds::kPixelsPerUnit);
    RegisterSprite(ArtPaths::loadingBackground, Backgrounds::Loading, Backgrounds::kPixelsPerUnit);
    RegisterSprite(ArtPaths::logo, Logo::MakeImage);
    RegisterOnce(ArtPaths::logoSkeleton, [] { return Logo::MakeData(); });
    RegisterSprite(ArtPaths::tutorialHand, Effects::TutorialHand, Sprite::kDefaultPixelsPerUnit,
                   {0.1f, 0.95f});
    RegisterKillEffect();
    for (int i = 0; i < ArtPaths::kConfettiPieces; ++i)
        RegisterSprite(ArtPaths::ConfettiPiece(i), [i] { return Effects::Confetti(i); });
    RegisterSprite(ArtPaths::rays, Effects::Rays);
    RegisterSprite(ArtPaths::glow, Effects::Glow);
    RegisterSprite(ArtPaths::sparkle, Effects::Sparkle);
    RegisterSprite(ArtPaths::shieldBubble, Effects::ShieldBubble);
    RegisterSprite(ArtPaths::bossAttack, Effects::BossAttack);
    RegisterSprite(ArtPaths::boosterBubble, Effects::BoosterBubble);
    RegisterSprite(ArtPaths::hitFlash, Effects::HitFlash);
    RegisterSprite(ArtPaths::playerMarker, PlayerMarker::Make);
}

}  // namespace

void RegisterArt() {
    // Starting from an empty table makes sure that slots from an earlier registration, with the
    // art they hold, can't be reached through it.
    Slots().clear();
    RegisterIcons();
    RegisterPanels();
    RegisterCreature();
    RegisterScreensAndEffects();
}

void PrepareArt(preparation::PreparationQueue& queue, std::span<const std::string> paths) {
    for (const std::string& path : paths) {
        const auto it = Slots().find(path);
        if (it != Slots().end())
            queue.Add([slot = it->second](platform::StopToken stop) {
                if (const auto& asset = slot->Get(stop)) asset->MakeReady();
            });
    }
}

void PrepareCreatureSkins(preparation::PreparationQueue& queue, std::span<const int> skins) {
    const auto it = Slots().find(ArtPaths::creatureSkeleton);
    if (it == Slots().end()) return;
    for (int skin : skins)
        queue.Add([slot = it->second, skin](platform::StopToken stop) {
            if (auto* data = dynamic_cast<CreatureSkeletonData*>(slot->Get(stop).get()))
                data->PrepareSkin(skin);
        });
}

// Only asks and never starts the making. False means either that the path has no slot or that its
// asset isn't made yet.
bool IsArtMade(std::string_view path) {
    const auto it = Slots().find(path);
    return it != Slots().end() && it->second->IsMade();
}

bool IsArtDrawn(std::string_view path) {
    const auto it = Slots().find(path);
    return it != Slots().end() && it->second->IsMade() && it->second->Get()->IsReady();
}

}  // namespace content::art

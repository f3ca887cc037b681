// The run's scene as the game opens it: its play field's components wired to one another, what the
// play field raises reaches the HUD once (no stand-in left beside it), the coin fly lands on the HUD,
// an open popup freezes the creature's drag, and the popups of a run's end open above whatever is
// up and leave the game running when the last goes. And as a player sees it: the field on one of
// its looks, the creature told apart from the monsters of its look, every button ringed while it
// has the keyboard's focus, and the head start's parts clear of one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "content/art/art_paths.h"
#include "content/art/creature_animation.h"
#include "content/art/player_marker.h"
#include "content/boot.h"
#include "content/scenes/choose_start_popup_layout.h"
#include "content/scenes/lose_popup_layout.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/ranking_popup_layout.h"
#include "content/scenes/result_popup_layout.h"
#include "framework/custom_scene_manager.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/backend/headless/surface_painter.h"
#include "platform/core/object.h"
#include "platform/core/object_finder.h"
#include "platform/core/resources.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/render/skeleton.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "playfield/boosters/booster.h"
#include "playfield/boosters/booster_pool.h"
#include "playfield/camera_controller.h"
#include "playfield/director/gameplay_controller.h"
#include "playfield/monsters/monster.h"
#include "playfield/monsters/monster_pool.h"
#include "playfield/player/player.h"
#include "playfield/pools/effect_pool.h"
#include "rules/game_constant.h"
#include "save/player_save_load_data.h"
#include "services/ad_mediation_manager.h"
#include "support/engine_fixture.h"
#include "support/recording_painter.h"
#include "support/scene_flow.h"
#include "support/ui_driver.h"
#include "ui/coin_fly/reward_effect.h"
#include "ui/hud/gameplay_ui.h"
#include "ui/leaderboard/ranking_popup.h"
#include "ui/popups/choose_start_popup.h"
#include "ui/popups/lose_popup.h"
#include "ui/popups/result_popup.h"
#include "ui/popups/setting_popup.h"

namespace {

using content::art::ArtPaths;
using game::framework::MessageKey;
using game::framework::MessageSystem;
using game::framework::SceneName;
using game::playfield::Player;
using game::rules::BoosterType;
using game::ui::GameplayUI;

class GameplaySceneTest : public testing_support::EngineFixture {
protected:
    GameplaySceneTest() {
        content::BootOptions options;
        options.headless = true;
        content::Boot(options);
        StepInto(SceneName::Menu);
        Press(content::scenes::kMenuPlayButton);
        StepInto(SceneName::Gameplay);
        for (int frame = 0; frame < 600 && !GameplayUI::instance; ++frame) Step();
        Step(2);
    }

    static SceneName Scene() { return testing_support::CurrentScene(); }
    void StepInto(SceneName scene) {
        for (int frame = 0; frame < 600 && Scene() != scene; ++frame) Step();
        ASSERT_EQ(Scene(), scene);
        Step(5);
    }
    static void Press(std::string_view name) { testing_support::InvokeButton(name); }
    // Declines the head start, once its "no thanks" shows.
    void StartAtLevelOne() {
        StepSeconds(game::ui::PopupBase::kNoThanksDelaySeconds + 0.1f);
        Press(content::scenes::kStartNoThanksButton);
        Step();
    }
    // Frames until `done` holds or `seconds` of wall-clock time have passed.
    bool StepUntil(const std::function<bool()>& done, int seconds = 5) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done() && std::chrono::steady_clock::now() < giveUp) Step();
        return done();
    }
    static bool IsBelow(const platform::GameObject* object, const platform::GameObject* ancestor) {
        for (; object; object = object->parent())
            if (object == ancestor) return true;
        return false;
    }
    static bool VideoReady() {
        auto* mediation = game::services::AdMediationManager::Instance();
        return mediation && mediation->IsRewardLoaded();
    }
    void PressKey(platform::Key key) {
        backend().QueueKeyPress(key);
        Step();
    }
    // Whether `popup` is what the player sees on top: what a press in the middle of the screen hits.
    static bool OnTop(const game::ui::PopupBase* popup) {
        const platform::Vector2 middle{platform::Screen::width() / 2.0f, platform::Screen::height() / 2.0f};
        const platform::ui::Graphic* hit = platform::ui::EventSystem::RaycastAll(middle);
        return popup && hit && IsBelow(&hit->gameObject(), &popup->gameObject());
    }
    template <class Popup>
    static Popup* Find() {
        return platform::FindObjectOfType<Popup>();
    }
    // A tap on the named button where it shows, through the pointer.
    void Tap(std::string_view name) {
        for (auto* button : platform::FindObjectsOfType<platform::ui::Button>())
            if (button->gameObject().name() == name) {
                testing_support::QueueClick(backend(), platform::ui::RectTransform::Of(button->gameObject()));
                Step(2);
                return;
            }
        ADD_FAILURE() << "no button " << name;
    }
};

// The first and last rows of the screen, counted from the top, that a graphic drawn alone covers.
std::pair<int, int> RowsDrawn(platform::ui::Graphic& graphic) {
    platform::headless::SurfacePainter surface(platform::Screen::width(), platform::Screen::height());
    surface.painter().Clear(platform::Color::Black());
    graphic.Draw(surface.painter(), 1);
    const platform::RgbImage image = surface.ReadPixels();
    int first = image.height, last = -1;
    constexpr float kLit = 0.05f;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const platform::Color c = image.At(x, y);
            if (c.r + c.g + c.b <= kLit) continue;
            first = std::min(first, y);
            last = std::max(last, y);
        }
    return {first, last};
}

TEST_F(GameplaySceneTest, TheStartPopupFreezesTheDragUntilTheRunStarts) {
    Player* player = Player::instance.Get();
    ASSERT_NE(player, nullptr);
    auto* start = platform::FindObjectOfType<game::ui::ChooseStartPopup>();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->IsShown());
    EXPECT_FALSE(player->control.isCanMove);
    StartAtLevelOne();
    EXPECT_FALSE(start->IsShown());
    EXPECT_TRUE(player->control.isCanMove);
}

TEST_F(GameplaySceneTest, ThePlayFieldsComponentsAreHandedTheOnesOfThisRun) {
    using namespace game::playfield;
    Player* player = Player::instance.Get();
    GameplayController* director = GameplayController::instance.Get();
    ASSERT_TRUE(player && director);
    auto expectThisRun = [&](const PlayField& field, std::string_view whose) {
        SCOPED_TRACE(whose);
        EXPECT_EQ(field.player.Get(), player);
        EXPECT_EQ(field.director.Get(), static_cast<IFieldDirector*>(director));
        EXPECT_EQ(field.camera.Get(), CameraController::instance.Get());
        EXPECT_EQ(field.monsterPool.Get(), MonsterPool::instance.Get());
        EXPECT_EQ(field.boosterPool.Get(), BoosterPool::instance.Get());
        EXPECT_EQ(field.effectPool.Get(), EffectPool::instance.Get());
        EXPECT_TRUE(field.camera && field.monsterPool && field.boosterPool && field.effectPool);
    };
    expectThisRun(player->field, "the creature");
    expectThisRun(director->field, "the director");
    StartAtLevelOne();
    Step();  // the first ordinary monster comes on the run's first frame
    const auto monsters = platform::FindObjectsOfType<Monster>();
    ASSERT_FALSE(monsters.empty());
    expectThisRun(monsters.front()->field, "a monster the director placed");
}

TEST_F(GameplaySceneTest, TheRunOpensOnOneOfTheFieldsLooksThatTheCameraFits) {
    auto* director = game::playfield::GameplayController::instance.Get();
    ASSERT_NE(director, nullptr);
    ASSERT_EQ(director->maps.size(), ArtPaths::playFieldBackgrounds.size());
    for (std::size_t i = 0; i < director->maps.size(); ++i)
        EXPECT_EQ(director->maps[i],
                  platform::Resources::Load<platform::Sprite>(ArtPaths::playFieldBackgrounds[i]));
    const auto shown = director->mapBackground->sprite;
    EXPECT_NE(std::find(director->maps.begin(), director->maps.end(), shown), director->maps.end());
    EXPECT_FLOAT_EQ(game::playfield::CameraController::CameraHeight(), shown->worldSize().y);
}

TEST_F(GameplaySceneTest, TheCreatureAloneStandsOnItsMarkerUnderEveryMonster) {
    StartAtLevelOne();
    StepSeconds(4);  // monsters come in on rows all over the field
    const auto marker = platform::Resources::Load<platform::Sprite>(ArtPaths::playerMarker);
    ASSERT_NE(marker, nullptr);
    auto markersOn = [&](const platform::GameObject& object) {
        std::vector<platform::SpriteRenderer*> found;
        for (auto* renderer : object.GetComponentsInChildren<platform::SpriteRenderer>(true))
            if (renderer->sprite == marker) found.push_back(renderer);
        return found;
    };
    Player* player = Player::instance.Get();
    const auto underPlayer = markersOn(player->gameObject());
    ASSERT_EQ(underPlayer.size(), 1u);
    const platform::SpriteRenderer& ring = *underPlayer.front();
    EXPECT_TRUE(ring.isActiveAndEnabled());
    EXPECT_LT(ring.sortingOrder, player->skeletonAnimation->sortingOrder);
    EXPECT_EQ(player->txtLevel->color, content::art::PlayerMarker::kColor) << "its label shares its colour";

    const auto monsters = platform::FindObjectsOfType<game::playfield::Monster>();
    ASSERT_GE(monsters.size(), 3u);
    for (const game::playfield::Monster* monster : monsters) {
        SCOPED_TRACE(monster->skeletonAnimation->sortingOrder);
        EXPECT_TRUE(markersOn(monster->gameObject()).empty());
        EXPECT_LT(ring.sortingOrder, monster->skeletonAnimation->sortingOrder) << "under every row";
        EXPECT_NE(monster->txtLevel->color, content::art::PlayerMarker::kColor);
    }
}

TEST_F(GameplaySceneTest, EveryButtonIsRingedWhileItHasTheKeyboardsFocus) {
    std::vector<platform::ui::Button*> buttons;
    for (auto* canvas : platform::FindObjectsOfType<platform::ui::Canvas>())
        for (auto* button : canvas->gameObject().GetComponentsInChildren<platform::ui::Button>(true))
            buttons.push_back(button);
    ASSERT_GE(buttons.size(), 10u) << "the HUD's and every popup's";
    for (const platform::ui::Button* button : buttons) {
        SCOPED_TRACE(button->gameObject().name());
        const platform::ui::Graphic* ring = button->focusMark.Get();
        ASSERT_NE(ring, nullptr);
        EXPECT_TRUE(IsBelow(&ring->gameObject(), &button->gameObject()));
        EXPECT_FALSE(ring->enabled());
        EXPECT_FALSE(ring->raycastTarget);
    }

    // Tab, once the curtain is up: the start popup's head start, the one button on top, shows its
    // ring round it.
    StepSeconds(game::framework::CustomSceneManager::kFadeSeconds + 0.1f);
    backend().QueueKeyPress(platform::Key::Tab);
    Step();
    platform::ui::Button* focused = platform::ui::EventSystem::current()->focusedButton();
    ASSERT_NE(focused, nullptr);
    auto* ring = dynamic_cast<platform::ui::UIImage*>(focused->focusMark.Get());
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->enabled());
    const platform::Rect face = platform::ui::RectTransform::Of(focused->gameObject()).screenRect();
    const platform::Rect round = ring->rectTransform().screenRect();
    EXPECT_LT(round.x, face.x);
    EXPECT_LT(round.y, face.y);
    EXPECT_GT(round.x + round.width, face.x + face.width);
    EXPECT_GT(round.y + round.height, face.y + face.height);
    testing_support::RecordingPainter painter;
    focused->gameObject().GetComponentInParent<platform::ui::Canvas>()->Render(painter);
    const auto sprites = painter.Of(testing_support::PaintCall::Kind::DrawSprite);
    EXPECT_EQ(std::ranges::count(sprites, ring->sprite.get(), &testing_support::PaintCall::sprite), 1);
}

TEST_F(GameplaySceneTest, TheHeadStartsHintLookAndLevelStayClearOfOneAnother) {
    auto* popup = platform::FindObjectOfType<game::ui::ChooseStartPopup>();
    ASSERT_TRUE(popup && popup->IsShown());
    platform::ui::SkeletonGraphic& look = *popup->avatarCharacter.Get();
    platform::ui::UIText& level = *popup->txtlevel.Get();
    auto* hint = look.gameObject().parent()->FindChild("Hint")->GetComponent<platform::ui::UIText>();
    ASSERT_NE(hint, nullptr);
    const auto [hintTop, hintBottom] = RowsDrawn(*hint);
    ASSERT_LT(hintTop, hintBottom);
    constexpr int kPhases = 6;
    for (int start : game::rules::GameConstant::levelStartAds) {
        SCOPED_TRACE(start);
        look.SetSkin(game::rules::GameConstant::GetSkin(start - 1));
        look.SetAnimation(0, game::rules::GameConstant::GetSkinName(start - 1, "idle"), true);
        for (int phase = 0; phase < kPhases; ++phase) {
            StepSeconds(content::art::CreatureAnimation::kIdleSeconds / kPhases);
            const auto [lookTop, lookBottom] = RowsDrawn(look);
            const auto [levelTop, levelBottom] = RowsDrawn(level);
            EXPECT_LT(hintBottom, lookTop) << "screen rows, from the top";
            EXPECT_LT(lookBottom, levelTop) << "screen rows, from the top";
        }
    }
}

TEST_F(GameplaySceneTest, WhatThePlayFieldRaisesReachesTheHudOnce) {
    StartAtLevelOne();
    GameplayUI* hud = GameplayUI::instance.Get();
    Player* player = Player::instance.Get();
    ASSERT_NE(hud, nullptr);

    player->PlayerTakeDamage();
    Step();
    EXPECT_TRUE(hud->effectHitAndDanger->activeSelf()) << "a hit flashes";

    int calls = 0;
    MessageSystem::TriggerEvent(MessageKey::GameUI::ShowWarningPanel, false,
                                game::framework::Callback([&calls] { ++calls; }));
    StepSeconds(GameplayUI::kWarningSeconds + 0.1f);
    EXPECT_EQ(calls, 1) << "one wave per warning";

    const std::int32_t before = game::save::PlayerSaveLoadData().GetCoins();
    MessageSystem::TriggerEvent(MessageKey::Player::PlayerUpdateCoin, std::int32_t{5});
    EXPECT_EQ(game::save::PlayerSaveLoadData().GetCoins(), before + 5) << "one writer of the balance";
}

TEST_F(GameplaySceneTest, TheCoinFlyLandsOnTheHudsCoinPanelAndItsBar) {
    GameplayUI* hud = GameplayUI::instance.Get();
    game::ui::RewardEffect* effect = game::ui::RewardEffect::Instance.Get();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->targets.size(), 2u);
    EXPECT_TRUE(IsBelow(effect->targets[0].Get(), hud->coins.Get()))
        << "the counter, wherever a popup moves it";
    EXPECT_TRUE(
        IsBelow(hud->levelFill.Get() ? &hud->levelFill->gameObject() : nullptr, effect->targets[1].Get()));
    ASSERT_EQ(effect->sprites.size(), 2u);
    EXPECT_TRUE(effect->sprites[0] && effect->sprites[1]);
    EXPECT_GE(effect->listCoinTransform.size(), 10u) << "ten coins fly without the pool growing";
}

TEST_F(GameplaySceneTest, AClaimedChestOrExperienceFliesItsIconFromTheFieldAndOtherBoostersNone) {
    StartAtLevelOne();
    game::ui::RewardEffect* effect = game::ui::RewardEffect::Instance.Get();
    ASSERT_NE(effect, nullptr);
    Player& player = *Player::instance.Get();
    // The field holds still while the rewards come, however many frames that takes; the fly runs on.
    platform::Time::SetTimeScale(0);
    struct Case {
        BoosterType type;
        bool flies;
        int sprite;
    };
    for (const Case& c : {Case{BoosterType::Chest, true, 0}, Case{BoosterType::ExpBooster, true, 1},
                          Case{BoosterType::Boom, false, 0}}) {
        SCOPED_TRACE(ToString(c.type));
        ASSERT_TRUE(StepUntil(VideoReady));
        effect->Clean();
        const platform::Vector2 at{1, 2};
        game::playfield::Booster* booster =
            game::playfield::BoosterPool::instance->GetBoosterPooling(c.type, at);
        ASSERT_NE(booster, nullptr);
        booster->field = player.field;
        booster->Init(at, 0, 0);
        const platform::Vector3 from = booster->transform().position();
        booster->DetectCollision(player);
        // The reward notice comes from the advertising service's thread.
        StepUntil([effect] { return effect->isActive; }, c.flies ? 5 : 1);
        EXPECT_EQ(effect->isActive, c.flies);
        if (!c.flies) continue;
        Step();
        const platform::GameObject& icon = *effect->listCoinTransform[0];
        EXPECT_TRUE(icon.activeSelf());
        const platform::Vector3 d = icon.transform().position() - from;
        EXPECT_LE(d.x * d.x + d.y * d.y, 4.01f) << "it pops out round the booster";
        EXPECT_EQ(effect->listImg[0]->sprite, effect->sprites[c.sprite]);
        StepSeconds(1);
    }
}

// Esc at a moment between a death and its lose popup (seconds after the death) opens the settings;
// the lose popup then opens above them, so the player sees the continue offer, and the keys act on
// what is seen.
class DeathThenEscapeTest : public GameplaySceneTest, public testing::WithParamInterface<float> {};

TEST_P(DeathThenEscapeTest, TheSettingsAreCoveredByTheLosePopupAndShowAgainAfterTheContinue) {
    ASSERT_TRUE(StepUntil(VideoReady));  // while the start popup holds the field still
    StartAtLevelOne();
    auto* settings = Find<game::ui::SettingPopup>();
    auto* lose = Find<game::ui::LosePopup>();
    ASSERT_TRUE(settings && lose);
    Player::instance->PlayerDie();
    StepSeconds(GetParam());
    PressKey(platform::Key::Escape);
    ASSERT_TRUE(settings->IsShown());
    ASSERT_TRUE(OnTop(settings));
    StepSeconds(Player::kLosePopupDelaySeconds - GetParam() + 0.05f);
    ASSERT_TRUE(lose->IsShown());
    EXPECT_TRUE(OnTop(lose)) << "the continue offer is in view";
    EXPECT_EQ(game::ui::PopupBase::TopShown(), lose);
    // Neither key reaches the settings beneath, nor declines before "no thanks" shows.
    PressKey(platform::Key::Escape);
    PressKey(platform::Key::Enter);
    EXPECT_TRUE(lose->IsShown());
    EXPECT_TRUE(settings->IsShown());

    // Continuing shows the settings again, which still hold the pause the player asked for.
    Tap(content::scenes::kLoseContinueButton);
    ASSERT_TRUE(StepUntil([lose] { return !lose->IsShown(); }));
    EXPECT_FALSE(Player::instance->IsDead());
    EXPECT_TRUE(OnTop(settings));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0);
    PressKey(platform::Key::Escape);
    EXPECT_FALSE(settings->IsShown());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(SecondsAfterTheDeath, DeathThenEscapeTest,
                         testing::Values(0.0f, 0.1f, 0.4f, Player::kLosePopupDelaySeconds - 0.05f));

// Declining under the settings: once "no thanks" shows the key declines, and the run's end plays out
// above the settings, which go with the run when the leaderboard closes.
TEST_F(GameplaySceneTest, DecliningUnderTheSettingsPlaysTheRunsEndAboveThemAndClosesThemWithIt) {
    StartAtLevelOne();
    auto* settings = Find<game::ui::SettingPopup>();
    auto* lose = Find<game::ui::LosePopup>();
    auto* result = Find<game::ui::ResultPopup>();
    auto* ranking = Find<game::ui::RankingPopup>();
    ASSERT_TRUE(settings && lose && result && ranking);
    Player::instance->PlayerDie();
    PressKey(platform::Key::Escape);
    StepSeconds(Player::kLosePopupDelaySeconds + game::ui::PopupBase::kNoThanksDelaySeconds + 0.1f);
    PressKey(platform::Key::Escape);
    EXPECT_FALSE(lose->IsShown());
    ASSERT_TRUE(result->IsShown());
    EXPECT_TRUE(OnTop(result));
    StepSeconds(game::ui::PopupBase::kNoThanksDelaySeconds + 0.1f);
    PressKey(platform::Key::Escape);
    ASSERT_TRUE(ranking->IsShown());
    EXPECT_TRUE(OnTop(ranking));
    ASSERT_TRUE(StepUntil([ranking] { return !ranking->isClimbing(); }));
    StepSeconds(game::ui::RankingPopup::kCloseDelaySeconds + 0.1f);
    EXPECT_TRUE(settings->IsShown());
    PressKey(platform::Key::Escape);
    EXPECT_FALSE(ranking->IsShown());
    EXPECT_FALSE(settings->IsShown()) << "nothing of the run shows through the way home";
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
}

// After the bonus the result hands its pause to the leaderboard, whose closing lets go of it at
// once, as on the no-thanks path, not only when the run's scene is gone.
TEST_F(GameplaySceneTest, ClosingTheLeaderboardAfterTheBonusRunsTheGameAgainAtOnce) {
    ASSERT_TRUE(StepUntil(VideoReady));
    StartAtLevelOne();
    auto* result = Find<game::ui::ResultPopup>();
    ASSERT_NE(result, nullptr);
    Player::instance->PlayerDie();
    StepSeconds(Player::kLosePopupDelaySeconds + game::ui::PopupBase::kNoThanksDelaySeconds + 0.1f);
    Tap(content::scenes::kLoseNoThanksButton);
    ASSERT_TRUE(result->IsShown());
    Tap(content::scenes::kResultBonusButton);
    ASSERT_TRUE(StepUntil([result] { return result->MultiplierWon() > 0; }));
    auto* ranking = Find<game::ui::RankingPopup>();
    ASSERT_TRUE(StepUntil([ranking] { return ranking && ranking->IsShown() && !ranking->isClimbing(); }));
    StepSeconds(game::ui::RankingPopup::kCloseDelaySeconds + 0.1f);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0);
    Tap(content::scenes::kRankingCloseButton);
    EXPECT_FALSE(ranking->IsShown());
    EXPECT_EQ(game::ui::PopupBase::pauseHolderCount(), 0);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
}

}  // namespace

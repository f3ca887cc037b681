// What a window draws ahead of a run and lets go of: the creature's looks around its level
// (LooksAhead) and the field's looks that the director did not pick (FieldLooksAhead).
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "content/art/art_paths.h"
#include "content/art/creature_skeleton.h"
#include "content/art/field_looks_ahead.h"
#include "content/art/looks_ahead.h"
#include "content/art/register_art.h"
#include "content/boot.h"
#include "content/preparation/preparer.h"
#include "content/scenes/menu_scene.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/core/resources.h"
#include "playfield/player/player.h"
#include "rules/game_constant.h"
#include "support/engine_fixture.h"
#include "support/scene_flow.h"

namespace {

using content::art::LooksAhead;
using game::framework::SceneName;
using game::rules::GameConstant;

std::set<int> WithEveryBoss(std::set<int> skins) {
    skins.insert(GameConstant::skinBossIndex.begin(), GameConstant::skinBossIndex.end());
    return skins;
}

TEST(LooksAheadTest, TheSkinsAroundALevelAreItsNeighboursAndTheBossesAheadWrappingRoundTheCycle) {
    const struct {
        int level;
        std::set<int> skins;
    } cases[] = {
        {0, {1, 2, 3, 4, 5, 6, 7, 11, 13}},
        {9, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 22}},
        // Near the cycle's end a boss may wear any boss skin.
        {26, WithEveryBoss({24, 25, 26, 27, 28, 29, 30, 1, 2, 3})},
        {40, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22, 24}},
    };
    for (const auto& c : cases) EXPECT_EQ(LooksAhead::SkinsAround(c.level), c.skins) << "level " << c.level;
}

// A window's run: the backend stays headless, only what is made ahead differs.
class WindowRunTest : public testing_support::EngineFixture {
protected:
    // Boots as a window does and plays until the run's creature is on the field, with everything
    // queued until then drawn.
    void EnterRun() {
        content::BootOptions options;
        options.headless = false;
        content::Boot(options);
        for (int frame = 0; frame < 600 && testing_support::CurrentScene() != SceneName::Menu; ++frame) Step();
        Step(5);
        testing_support::InvokeButton(content::scenes::kMenuPlayButton);
        for (int frame = 0; frame < 600 && !game::playfield::Player::instance; ++frame) Step();
        ASSERT_TRUE(game::playfield::Player::instance);
        Step(2);
        Queue().WaitUntilIdle();
    }
    static content::preparation::PreparationQueue& Queue() {
        return content::preparation::Preparer::instance->queue();
    }
};

TEST_F(WindowRunTest, ItDrawsAheadTheLooksAroundTheCreaturesLevelOnly) {
    ASSERT_NO_FATAL_FAILURE(EnterRun());
    auto& queue = Queue();
    const auto creature =
        platform::Resources::Load<content::art::CreatureSkeletonData>(content::art::ArtPaths::creatureSkeleton);
    ASSERT_TRUE(creature);
    auto prepared = [&] {
        std::set<int> skins;
        for (int skin = 1; skin <= GameConstant::totalSkin; ++skin)
            if (creature->IsPrepared(skin)) skins.insert(skin);
        return skins;
    };
    const int start = game::playfield::Player::instance->Level();
    EXPECT_EQ(prepared(), LooksAhead::SkinsAround(start));

    game::playfield::Player::instance->level = start + 12;
    Step();
    queue.WaitUntilIdle();
    std::set<int> both = LooksAhead::SkinsAround(start);
    both.merge(LooksAhead::SkinsAround(start + 12));
    EXPECT_EQ(prepared(), both);
}

TEST_F(WindowRunTest, TheFieldLooksNotPickedGiveTheirPicturesBackUntilTheRunIsOver) {
    ASSERT_NO_FATAL_FAILURE(EnterRun());
    Step();
    int drawn = 0;
    for (std::string_view path : content::art::ArtPaths::playFieldBackgrounds)
        drawn += content::art::IsArtDrawn(path) ? 1 : 0;
    EXPECT_EQ(drawn, 1) << "only the field's own look";

    game::framework::MessageSystem::TriggerEvent(game::framework::MessageKey::SceneManager::ChangeScene,
                                                 SceneName::Menu);
    for (int frame = 0; frame < 600 && game::playfield::Player::instance; ++frame) Step();
    ASSERT_FALSE(game::playfield::Player::instance);
    Queue().WaitUntilIdle();
    for (std::string_view path : content::art::ArtPaths::playFieldBackgrounds)
        EXPECT_TRUE(content::art::IsArtDrawn(path)) << path << ", for the next run";
}

}  // namespace

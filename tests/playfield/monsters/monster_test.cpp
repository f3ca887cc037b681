#include "playfield/monsters/monster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/message_listener.h"
#include "platform/render/skeleton.h"
#include "platform/render/text_renderer.h"
#include "platform/time/time.h"
#include "playfield/camera_controller.h"
#include "playfield/monsters/boss_skill.h"
#include "playfield/field_things_fixture.h"
#include "rules/game_constant.h"
#include "services/tracking.h"

namespace playfield_test {
namespace {

using game::playfield::BossSkill;
using game::playfield::CameraController;
using game::playfield::Monster;
using game::playfield::MonsterType;
using game::rules::GameConstant;
using platform::Vector2;

constexpr Vector2 kRightEdgePoint{CameraController::kDefaultCameraWidth / 2, 0};
constexpr Vector2 kLeftEdgePoint{-CameraController::kDefaultCameraWidth / 2, 0};

class MonsterTest : public FieldThingsFixture {
protected:
    MonsterTest() {
        game::framework::MessageSystem::StartListening(
            game::framework::MessageKey::ProgressBooster::ShowOrUpdateComboProgress,
            game::framework::Listener::Of(&MonsterTest::NoteCombo));
        combos().clear();
        Step();
    }

    Monster* Spawn(int level, MonsterType type = MonsterType::Monster, Vector2 at = kRightEdgePoint, int sorting = 0) {
        Monster* monster = Place(monsterPool->GetMonsterPooling(monsterTemplate, level, at));
        monster->Init(level, at, type, sorting);
        return monster;
    }
    // An ordinary monster in a list of live monsters, as the spawner leaves it.
    Monster* SpawnListed(int level) {
        Monster* monster = Spawn(level);
        monster->monsters = list;
        list->push_back(monster);
        return monster;
    }

    static std::vector<int>& combos() {
        static std::vector<int> seen;
        return seen;
    }
    static void NoteCombo(std::int32_t count) { combos().push_back(count); }

    std::shared_ptr<game::playfield::MonsterList> list = std::make_shared<game::playfield::MonsterList>();
};

TEST_F(MonsterTest, ContactsAreEatenOrHurtByTheLevelsAndTheMaximumForm) {
    struct Case {
        const char* what;
        int monsterLevel;
        bool maxForm;
        bool eaten;
    };
    const Case cases[] = {
        {"a weaker monster", 3, false, true},
        {"a tie favours the creature", 5, false, true},
        {"a stronger monster hurts", 6, false, false},
        {"the maximum form eats a stronger one", 9, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->level = 5;
        player->life = 3;
        player->kill = 0;
        player->currentExp = 0;
        player->canTakeDame = true;
        player->isMaxLevel = c.maxForm;
        Monster* monster = SpawnListed(c.monsterLevel);
        monster->DetectCollision(*player);
        EXPECT_EQ(monster->isDead, c.eaten);
        EXPECT_EQ(player->kill, c.eaten ? 1 : 0);
        EXPECT_EQ(player->life, c.eaten ? 3 : 2);
        EXPECT_EQ(player->currentExp, c.eaten ? GameConstant::GetExp(c.monsterLevel) : 0);
        // An eaten monster has left the list; one that hurt goes on along its path.
        EXPECT_EQ(std::find(list->begin(), list->end(), monster) == list->end(), c.eaten);
        Step();
        EXPECT_EQ(monster->gameObject().activeSelf(), !c.eaten);
        if (!c.eaten) monster->Die();
        Step();
    }
    EXPECT_EQ(combos(), (std::vector<int>{1, 1, 1}));
}

TEST_F(MonsterTest, AnEatenMonsterLeavesAKillEffectForASecondAndAnswersNoMoreContacts) {
    player->level = 4;
    Monster* monster = SpawnListed(4);
    monster->DetectCollision(*player);
    EXPECT_EQ(effectPool->CountOf(game::playfield::EffectType::KillEffect), 1u);
    // Still active for a frame, a killed monster is neither eaten again nor hurts.
    monster->DetectCollision(*player);
    monster->level = 20;
    monster->DetectCollision(*player);
    // Nor does it die again (a kill-all walking an old list, say).
    monster->Die(true, false);
    EXPECT_EQ(player->kill, 1);
    EXPECT_EQ(effectPool->CountOf(game::playfield::EffectType::KillEffect), 1u);
    EXPECT_EQ(monsterPool->PendingReturnCount(), 1u);
    EXPECT_EQ(player->life, 3);
    EXPECT_EQ(player->currentExp, GameConstant::GetExp(4));

    platform::GameObject* effect = effectPool->gameObject().GetChild(effectPool->gameObject().childCount() - 1);
    StepSeconds(0.9f);
    EXPECT_TRUE(effect->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(MonsterTest, TheBossKillsUnlessTheShieldIsOnAndADeadCreatureIsLeftAlone) {
    player->level = 9;
    Monster* boss = Spawn(14, MonsterType::Boss);
    player->isShieldOn = true;
    player->canTakeDame = false;
    boss->DetectCollision(*player);
    EXPECT_FALSE(player->isDead);
    EXPECT_EQ(player->life, 3);

    player->isShieldOn = false;
    player->canTakeDame = true;
    boss->DetectCollision(*player);
    EXPECT_TRUE(player->isDead);
    EXPECT_FALSE(boss->isDead) << "the boss goes on";
    // One death, one loss report, however many contacts follow.
    boss->DetectCollision(*player);
    auto* area = boss->bossEffect->GetComponent<BossSkill>();
    ASSERT_NE(area, nullptr);
    area->DetectCollision(*player);
    EXPECT_EQ(EventsNamed(game::services::Tracking::EventName::LevelLose).size(), 1u);
}

TEST_F(MonsterTest, TheAttackAreaKillsOnlyAnUnshieldedLivingCreature) {
    BossSkill* area = Spawn(14, MonsterType::Boss)->bossEffect->GetComponent<BossSkill>();
    ASSERT_NE(area, nullptr);
    player->isShieldOn = true;
    area->DetectCollision(*player);
    EXPECT_FALSE(player->isDead);
    player->isShieldOn = false;
    area->DetectCollision(*player);
    EXPECT_TRUE(player->isDead);
    area->DetectCollision(*player);
    const auto losses = EventsNamed(game::services::Tracking::EventName::LevelLose);
    ASSERT_EQ(losses.size(), 1u);
    EXPECT_EQ(losses[0].parameters.at(0).name, game::services::Tracking::Param::pEleGra);
}

TEST_F(MonsterTest, AnInvulnerableCreatureIsHurtByNothingButStillEats) {
    player->level = 5;
    player->isInvulnerable = true;
    Monster* stronger = SpawnListed(9);
    Monster* boss = Spawn(14, MonsterType::Boss);
    stronger->DetectCollision(*player);
    boss->DetectCollision(*player);
    boss->bossEffect->GetComponent<BossSkill>()->DetectCollision(*player);
    EXPECT_FALSE(player->isDead);
    EXPECT_EQ(player->life, 3);
    EXPECT_TRUE(EventsNamed(game::services::Tracking::EventName::LevelLose).empty());
    Monster* weaker = SpawnListed(2);
    weaker->DetectCollision(*player);
    EXPECT_TRUE(weaker->isDead);
    EXPECT_EQ(player->kill, 1);
}

TEST_F(MonsterTest, SizeAndLabelFollowTheLevelGapToTheCreature) {
    struct Case {
        int monsterLevel;
        float scale;
        const char* label;
    };
    player->level = 5;
    const Case before[] = {{5, 1.0f, "<color=white>Lv 6</color>"},
                           {6, 1.1f, "<color=red>Lv 7</color>"},
                           {10, 1.5f, "<color=red>Lv 11</color>"},
                           {2, 0.7f, "<color=white>Lv 3</color>"}};
    std::vector<Monster*> monsters;
    for (const Case& c : before) {
        Monster* monster = Spawn(c.monsterLevel);
        EXPECT_NEAR(monster->transform().localScale().x, c.scale, 1e-5f) << c.monsterLevel;
        EXPECT_EQ(monster->txtLevel->text(), c.label);
        monsters.push_back(monster);
    }
    // After a level-up the creature's old level shrinks and the one above it turns white.
    player->level = 6;
    for (Monster* monster : monsters) {
        monster->UpdateScaleMonster(player->level);
        monster->UpdateColorLevelText(player->level);
    }
    EXPECT_NEAR(monsters[0]->transform().localScale().x, 0.9f, 1e-5f);
    EXPECT_EQ(monsters[0]->txtLevel->text(), "<color=white>Lv 6</color>");
    EXPECT_NEAR(monsters[1]->transform().localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(monsters[1]->txtLevel->text(), "<color=white>Lv 7</color>");

    // Ten levels below: nothing left of it, and no label either.
    monsters[3]->UpdateScaleMonster(12);
    EXPECT_NEAR(monsters[3]->transform().localScale().x, 0.0f, 1e-5f);
    EXPECT_FALSE(monsters[3]->txtLevel->enabled());
    // A small monster's label keeps a readable size.
    monsters[3]->UpdateScaleMonster(6);
    EXPECT_NEAR(monsters[3]->txtLevel->transform().lossyScale().y, Monster::kMinLabelScale, 1e-5f);
}

TEST_F(MonsterTest, AMonsterCrossesTheViewAtItsSpeedAndLeavesAtTheFarEdge) {
    const float halfWidth = CameraController::CameraWidth() / 2;
    Monster* monster = SpawnListed(0);
    EXPECT_FLOAT_EQ(monster->transform().position().x, halfWidth + 1);
    EXPECT_EQ(monster->direction, -1);
    EXPECT_EQ(monster->bodyView->transform().localScale().x, 1);
    StepSeconds(1.0f);
    EXPECT_NEAR(monster->transform().position().x, halfWidth, 0.02f);

    // The whole crossing: from W/2 + 1 to -W/2 - 1.25 at one unit per second.
    const float crossing = 2 * halfWidth + 2.25f;
    StepSeconds(crossing - 1.0f - 0.1f);
    EXPECT_FALSE(monster->isDead);
    StepSeconds(0.2f);
    EXPECT_TRUE(monster->isDead);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(player->kill, 0);

    // From the left it is mirrored and goes right; it holds while the creature is dead.
    Monster* fromLeft = Spawn(0, MonsterType::Monster, kLeftEdgePoint);
    EXPECT_EQ(fromLeft->direction, 1);
    EXPECT_EQ(fromLeft->bodyView->transform().localScale().x, -1);
    player->isDead = true;
    const float x = fromLeft->transform().position().x;
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(fromLeft->transform().position().x, x);
}

TEST_F(MonsterTest, DrawOrderFollowsTheRowOfTheSpawnPoint) {
    const std::pair<int, int> rows[] = {{0, 0},  {1, 0},  {2, -1}, {5, 1},  {6, -2}, {9, 2},
                                        {10, 3}, {13, 4}, {14, -3}, {15, -3}};
    for (const auto& [sorting, order] : rows) {
        Monster* monster = Spawn(0, MonsterType::Monster, kRightEdgePoint, sorting);
        EXPECT_EQ(monster->skeletonAnimation->sortingOrder, order) << sorting;
        monster->SetSortingLayer(16);
        EXPECT_EQ(monster->skeletonAnimation->sortingOrder, order) << "an unknown row leaves it";
        monster->Die();
    }
}

TEST_F(MonsterTest, TheBossSkinIsAFewLooksAheadOfTheCreature) {
    const std::pair<int, int> skins[] = {{0, 11}, {4, 11}, {5, 13}, {9, 22}, {17, 24}, {22, 30}, {39, 22}};
    for (const auto& [playerLevel, skin] : skins)
        EXPECT_EQ(Monster::GetSkinBoss(playerLevel), skin) << playerLevel;
    const int drawn = Monster::GetSkinBoss(24);  // no boss skin is far enough ahead: any of them
    EXPECT_FALSE(Monster::NextBossSkin(24));
    EXPECT_NE(std::find(GameConstant::skinBossIndex.begin(), GameConstant::skinBossIndex.end(), drawn),
              GameConstant::skinBossIndex.end());
}

TEST_F(MonsterTest, TheBossArrivesAttacksAndThenShowsItsAttackArea) {
    player->level = 0;  // boss skin 11, which attacks with its second move
    Monster* boss = Spawn(5, MonsterType::Boss);
    EXPECT_FALSE(boss->label->activeSelf());
    EXPECT_EQ(boss->skeletonAnimation->skin(), "lv11");
    EXPECT_EQ(boss->skeletonAnimation->CurrentAnimation(), GameConstant::GetSkinBoss(11, "run"));
    EXPECT_FALSE(boss->bossEffect->activeSelf());
    StepSeconds(1.85f);
    EXPECT_EQ(boss->skeletonAnimation->CurrentAnimation(), GameConstant::GetSkinBoss(11, "attack2"));
    EXPECT_FALSE(boss->bossEffect->activeSelf());
    StepSeconds(1.2f);
    EXPECT_TRUE(boss->bossEffect->activeSelf());
    EXPECT_EQ(boss->skeletonAnimation->CurrentAnimation(), GameConstant::GetSkinBoss(11, "run"));
    StepSeconds(0.3f);
    EXPECT_NEAR(boss->bossEffect->transform().localScale().x, Monster::kBossEffectScale, 1e-4f);
}

TEST_F(MonsterTest, AReusedMonsterIsResetWhollyByInit) {
    Monster* boss = Spawn(12, MonsterType::Boss);
    boss->UpdateSpeedMovement(0.5f, 1);
    StepSeconds(1.0f);
    boss->Die();
    Step();
    ASSERT_FALSE(boss->gameObject().activeSelf());

    Monster* again = Spawn(3, MonsterType::Monster, kLeftEdgePoint, 8);
    ASSERT_EQ(again, boss) << "the idle instance is reused";
    EXPECT_FALSE(again->isDead);
    EXPECT_EQ(again->MonsterType(), MonsterType::Monster);
    EXPECT_EQ(again->speedMovement, Monster::kDefaultSpeed);
    EXPECT_EQ(again->skeletonAnimation->timeScale, 1);
    EXPECT_TRUE(again->label->activeSelf());
    EXPECT_EQ(again->txtLevel->text(), "<color=red>Lv 4</color>");
    EXPECT_EQ(again->skeletonAnimation->skin(), "lv4");
    EXPECT_EQ(again->skeletonAnimation->CurrentAnimation(), GameConstant::GetSkinName(3, "run"));
    EXPECT_EQ(again->skeletonAnimation->sortingOrder, 2);
    // The interrupted arrival never brings the attack area out on the new spawn.
    StepSeconds(3.5f);
    EXPECT_FALSE(again->bossEffect->activeSelf());
}

}  // namespace
}  // namespace playfield_test

namespace playfield_test {
namespace {

TEST_F(MonsterTest, ThePoolKeepsOneListPerTemplateForMonstersAndBossesAlike) {
    Monster* boss = Spawn(10, MonsterType::Boss);
    Monster* ordinary = Spawn(1);
    EXPECT_EQ(monsterPool->CountOf(*monsterTemplate), 2u);
    // Another recipe never hands out this template's instances.
    auto other = std::make_shared<platform::ObjectTemplate>(
        "Monsters/Other", [](platform::GameObject* parent) {
            auto* object = platform::GameObject::Create("Other", parent);
            object->AddComponent<Monster>();
            return object;
        });
    boss->Die();
    Step();
    Monster* fromOther = monsterPool->GetMonsterPooling(other, 0);
    EXPECT_NE(fromOther, boss);
    EXPECT_EQ(monsterPool->CountOf(*other), 1u);
    EXPECT_EQ(Spawn(2), boss);
    EXPECT_NE(ordinary, boss);
}

}  // namespace
}  // namespace playfield_test

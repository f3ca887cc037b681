#include "playfield/player/player.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/render/skeleton.h"
#include "platform/render/text_renderer.h"
#include "platform/time/time.h"
#include "playfield/play_field_fixture.h"
#include "playfield/player/life_bar.h"
#include "rules/game_constant.h"
#include "rules/game_level_datas.h"
#include "services/tracking.h"

namespace playfield_test {
namespace {
using game::framework::Callback;
using game::framework::Listener;
using game::framework::MessageKey;
using game::framework::MessageSystem;
using game::playfield::Player;
using game::rules::BoosterType;
using game::rules::GameConstant;

// The warnings raised while it lives: false for a wave, true for the boss.
struct WarningNotes {
    WarningNotes() { MessageSystem::StartListening(MessageKey::GameUI::ShowWarningPanel, Listener::Of(this, &WarningNotes::Note)); }
    ~WarningNotes() { MessageSystem::StopListening(MessageKey::GameUI::ShowWarningPanel, Listener::Of(this, &WarningNotes::Note)); }
    void Note(bool isBoss, Callback) { (isBoss ? bosses : waves) += 1; }
    int waves = 0, bosses = 0;
};

struct ExpNotes {
    ExpNotes() { MessageSystem::StartListening(MessageKey::Player::PlayerUpdateExp, Listener::Of(this, &ExpNotes::Note)); }
    ~ExpNotes() { MessageSystem::StopListening(MessageKey::Player::PlayerUpdateExp, Listener::Of(this, &ExpNotes::Note)); }
    void Note(std::int32_t gained, std::int32_t before, std::int32_t after) { last = {gained, before, after}; }
    std::vector<std::int32_t> last;
};

// The creature on the real field, parked above the monsters' rows and with the spawns held, so that
// only what a test does reaches it.
class PlayerTest : public PlayFieldFixture {
protected:
    void SetUp() override {
        LoadRun();
        director->SetEnabled(false);
        player->transform().SetPosition({0, 9.0f, 0});
    }
    float Fill() const { return player->fill->fillAmount(); }
};

TEST_F(PlayerTest, ARunStartsAtLevelOneWithItsLabelSkinAndFullLifeBar) {
    EXPECT_EQ(player->Level(), 0);
    EXPECT_EQ(player->ExpNeedToUpLevel(), 21);
    EXPECT_EQ(player->txtLevel->text(), "lv 1");
    EXPECT_EQ(player->skeletonAnimation->skin(), "lv1");
    EXPECT_EQ(player->currentState, &player->control);
    EXPECT_NEAR(Fill(), 1, 1e-6f);
    EXPECT_FALSE(player->lifeBackupIcon->activeSelf());
}

TEST_F(PlayerTest, WaveWarningComesOncePerLevelAtItsThresholdAndNeverBelowLevelTwo) {
    struct Case {
        int level;
        int justBelow;  // the gain just under the threshold
    };
    for (const Case c : {Case{2, 184 / 4 - 1}, Case{6, (990 / 4) * 2 - 1}}) {
        player->InitPlayer(c.level);
        player->currentExp = 0;
        player->isSpawnWaveOnLevel = false;
        WarningNotes notes;
        player->UpdateCurrentExp(c.justBelow);
        EXPECT_EQ(notes.waves, 0) << c.level;
        player->UpdateCurrentExp(1);
        EXPECT_EQ(notes.waves, 1) << c.level;
        player->UpdateCurrentExp(1);
        EXPECT_EQ(notes.waves, 1) << "once per level, at level " << c.level;
    }
    for (int level : {0, 1}) {
        player->InitPlayer(level);
        player->currentExp = 0;
        WarningNotes notes;
        player->UpdateCurrentExp(player->ExpNeedToUpLevel() - 1);
        EXPECT_EQ(notes.waves, 0) << level;
    }
}

TEST_F(PlayerTest, BossWarningIsGatedByItsLevelOnly) {
    player->InitPlayer(30);
    const int need = player->ExpNeedToUpLevel();
    WarningNotes notes;
    player->UpdateCurrentExp((need / 5) * 4);  // past the threshold whichever factor is drawn
    EXPECT_EQ(notes.bosses, 1);
    EXPECT_EQ(player->levelSpawnBoss, 15);
    for (int i = 0; i < 10; ++i) player->UpdateCurrentExp(1);
    EXPECT_EQ(notes.bosses, 5) << "again at each gain until the boss level passes the creature's";
    EXPECT_EQ(player->levelSpawnBoss, 35);
    EXPECT_EQ(notes.waves, 1);
}

TEST_F(PlayerTest, ALevelUpKeepsTheSurplusAndRisesOneLevelOnly) {
    player->InitPlayer(0);
    player->currentExp = 0;
    ExpNotes exp;
    player->UpdateCurrentExp(21 + 83 + 5);
    EXPECT_EQ(player->Level(), 1);
    EXPECT_EQ(player->CurrentExp(), 88);
    EXPECT_EQ(exp.last, (std::vector<std::int32_t>{109, 21, 83}));
    EXPECT_EQ(player->skeletonAnimation->skin(), "lv2");
    EXPECT_EQ(player->txtLevel->text(), "lv 2");
    EXPECT_EQ(player->currentState, &player->control);
    StepSeconds(1.1f);  // the level events are delivered a second later
    EXPECT_EQ(EventsNamed(game::services::Tracking::LevelEventName(1)).size(), 1u);
}

TEST_F(PlayerTest, ExpBoosterGivesAShareOfTheRequirement) {
    player->InitPlayer(0);
    player->currentExp = 0;
    player->PlayerTakeItem(BoosterType::ExpBooster, 10);
    EXPECT_EQ(player->CurrentExp(), 2);
}

TEST_F(PlayerTest, AHitIsFollowedByAShortInvulnerability) {
    player->PlayerTakeDamage();
    EXPECT_EQ(player->Life(), 2);
    StepSeconds(0.3f);
    player->PlayerTakeDamage();
    EXPECT_EQ(player->Life(), 2);
    EXPECT_NEAR(Fill(), 1 - Player::kLifeFillStep, 1e-5f);
    StepSeconds(0.25f);
    player->PlayerTakeDamage();
    EXPECT_EQ(player->Life(), 1);
}

TEST_F(PlayerTest, TheLivesOverTheCreatureCountDownHitByHit) {
    ASSERT_EQ(player->fill->segments.size(), static_cast<std::size_t>(Player::kMaxLife));
    for (int lives = Player::kMaxLife; lives >= 0; --lives) {
        SCOPED_TRACE(lives);
        ASSERT_EQ(player->Life(), lives);
        int shown = 0;
        for (const platform::GameObject* segment : player->fill->segments)
            shown += segment->activeInHierarchy();
        EXPECT_EQ(shown, lives);
        EXPECT_EQ(player->fill->LitSegments(), lives);
        if (lives == 0) break;
        player->PlayerTakeDamage();
        StepSeconds(Player::kHitInvulnerableSeconds + 0.05f);
    }
}

TEST_F(PlayerTest, TheBackupLifeAbsorbsTheNextHit) {
    player->PlayerTakeItem(BoosterType::LifeBooster, 0);
    EXPECT_EQ(player->LifeBackup(), 1);
    EXPECT_TRUE(player->lifeBackupIcon->activeSelf());
    player->PlayerTakeDamage();
    EXPECT_EQ(player->Life(), 3);
    EXPECT_EQ(player->LifeBackup(), 0);
    EXPECT_FALSE(player->lifeBackupIcon->activeSelf());
    EXPECT_NEAR(Fill(), 1, 1e-5f);
    Step();
    EXPECT_TRUE(player->healBoosterEffect->gameObject().activeSelf());
    StepSeconds(1.05f);
    EXPECT_FALSE(player->healBoosterEffect->gameObject().activeSelf());
}

TEST_F(PlayerTest, AShieldAfterAHitKeepsTheCreatureSafeForItsWholeTime) {
    player->PlayerTakeDamage();
    StepSeconds(0.2f);
    player->PlayerTakeItem(BoosterType::ShieldBooster, 10);
    EXPECT_TRUE(player->IsShieldOn());
    StepSeconds(9.7f);
    player->PlayerTakeDamage();
    EXPECT_EQ(player->Life(), 2);
    StepSeconds(0.35f);
    EXPECT_FALSE(player->IsShieldOn());
    EXPECT_FALSE(player->shieldBoosterEffect->activeSelf());
    player->PlayerTakeDamage();
    EXPECT_EQ(player->Life(), 1);
}

TEST_F(PlayerTest, ADeadCreatureDoesNotDieAgain) {
    EventCounter losePopups(MessageKey::Popup::ShowLosePopup);
    player->life = 1;
    player->PlayerTakeDamage();
    ASSERT_TRUE(player->IsDead());
    platform::Time::SetTimeScale(0);  // the popup comes on real time, paused or not
    player->PlayerDie();
    player->canTakeDame = true;
    player->PlayerTakeDamage();
    StepSeconds(Player::kLosePopupDelaySeconds + 0.1f);
    EXPECT_EQ(losePopups.count, 1);
    EXPECT_EQ(EventsNamed(game::services::Tracking::EventName::LevelLose).size(), 1u);
    EXPECT_EQ(player->skeletonAnimation->CurrentAnimation(), GameConstant::GetSkinName(0, "die"));
}

TEST_F(PlayerTest, ARevivedCreatureComesBackWithOneLifeAndAShortShield) {
    EventCounter losePopups(MessageKey::Popup::ShowLosePopup);
    player->life = 1;
    player->PlayerTakeDamage();
    player->PlayerRevive();
    EXPECT_FALSE(player->IsDead());
    EXPECT_EQ(player->Life(), 1);
    EXPECT_EQ(player->skeletonAnimation->CurrentAnimation(), GameConstant::GetSkinName(0, "idle"));
    StepSeconds(4.9f);
    player->PlayerTakeDamage();
    EXPECT_EQ(player->Life(), 1);
    StepSeconds(0.2f);
    player->PlayerTakeDamage();
    EXPECT_TRUE(player->IsDead());
}

TEST_F(PlayerTest, TheMaximumFormHoldsItsLabelThroughALevelUpAndEnds) {
    player->InitPlayer(0);
    player->PlayerTakeItem(BoosterType::MaxLevelBooster, 0);
    EXPECT_EQ(player->txtLevel->text(), "LV MAX");
    EXPECT_FLOAT_EQ(player->transform().localScale().x, Player::kMaxLevelScale);
    player->UpdateCurrentExp(player->ExpNeedToUpLevel());
    EXPECT_EQ(player->txtLevel->text(), "LV MAX");
    StepSeconds(Player::kMaxLevelSeconds + 0.05f);
    EXPECT_FALSE(player->IsMaxLevel());
    EXPECT_EQ(player->txtLevel->text(), "lv 2");
    EXPECT_FLOAT_EQ(player->transform().localScale().x, 1);
}

TEST_F(PlayerTest, ChestCoinsComeFromTheOwnRowEarlyAndScaleLater) {
    auto table = std::make_shared<game::rules::GameLevelDatas>();
    for (int level : {1, 2, 3, 4}) {
        game::rules::LevelData row;
        row.level = level;
        row.coinRates = {{100, 7.5f * level}};
        table->levelData.push_back(row);
    }
    director->SetGameLevelDatas(table);
    struct Case {
        int level, coins;
    };
    for (const Case c : {Case{0, 7}, Case{2, 22}, Case{3, 30 * 40}, Case{9, 30 * 100}}) {
        player->InitPlayer(c.level);
        EXPECT_EQ(player->GetCoinBoost(), c.coins) << c.level;
    }
}

TEST_F(PlayerTest, TheAnalyticsProbeReadsTheRealCreature) {
    player->InitPlayer(4);
    player->life = 2;
    const auto seen = game::services::Tracking::CurrentPlayer();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->level, 4);
    EXPECT_EQ(seen->life, 2);
}

}  // namespace
}  // namespace playfield_test

// What the run report reads off the bus and the creature: the upgrades taken at the level-up choice,
// by kind and by how they were paid, told apart from boosters claimed elsewhere; and the continues,
// with the run's time and its figures running on after a revival; and the display level over the
// run's time, jumps included.
#include "content/autoplay/run_recorder.h"

#include <gtest/gtest.h>

#include "content/autoplay/scene_index.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/core/object.h"
#include "platform/storage/paths.h"
#include "platform/services/services.h"
#include "platform/time/time.h"
#include "playfield/player/player.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace content::autoplay {
namespace {

using game::framework::MessageKey;
using game::framework::MessageSystem;
using game::rules::BoosterType;

class RunRecorderTest : public testing_support::EngineFixture {
protected:
    RunRecorderTest() {
        platform::Paths::SetDataDirOverride(folder.Path());
        {
            platform::BuildScope build;
            recorder = platform::GameObject::Create("Bot")->AddComponent<RunRecorder>();
        }
        Step();
        recorder->BeginRun(7, 1);
    }
    ~RunRecorderTest() override {
        platform::services::Services::Reset();  // the recorder installed its analytics tap
        platform::Paths::Reset();
    }

    // A card taking its offer, as it publishes it: the price first when it costs coins, then the
    // popup hidden and the offer's booster applied, all in one call.
    static void TakeOffer(bool withCoins, BoosterType booster) {
        if (withCoins) MessageSystem::TriggerEvent(MessageKey::Player::PlayerUpdateCoin, std::int32_t{-40});
        MessageSystem::TriggerEvent(MessageKey::Popup::HideLevelUpPopup);
        if (booster != BoosterType::None)
            MessageSystem::TriggerEvent(MessageKey::Player::PlayerClickUseBooster, booster, std::int32_t{10});
    }
    // One frame's look, the scene as the bot sees it.
    void Observe() {
        sceneIndex.Refresh();
        recorder->Observe(sceneIndex);
    }
    static int Of(const std::array<int, kUpgradeKinds>& counts, BoosterType kind) {
        return counts[static_cast<std::size_t>(kind)];
    }

    testing_support::TempFolder folder;
    SceneIndex sceneIndex;
    RunRecorder* recorder = nullptr;
};

TEST_F(RunRecorderTest, UpgradesAreCountedByKindAndByHowTheyWerePaid) {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowLevelUpPopup);
    TakeOffer(/*withCoins=*/true, BoosterType::ShieldBooster);
    Step();
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowLevelUpPopup);
    TakeOffer(/*withCoins=*/false, BoosterType::None);
    Observe();
    Step();
    // Coins spent a frame before a video's reward do not make that upgrade a coin one, and a booster
    // claimed from the HUD in a later frame is no upgrade's.
    MessageSystem::TriggerEvent(MessageKey::Player::PlayerUpdateCoin, std::int32_t{-40});
    Step();
    TakeOffer(/*withCoins=*/false, BoosterType::LifeBooster);
    Observe();
    Step();
    MessageSystem::TriggerEvent(MessageKey::Player::PlayerClickUseBooster, BoosterType::Chest,
                                std::int32_t{1});
    // The last upgrade is counted even when the run ends in its frame.
    TakeOffer(/*withCoins=*/true, BoosterType::Boom);

    const RunReport report = recorder->EndRun();
    EXPECT_EQ(report.levelUps, 2);
    EXPECT_EQ(Of(report.upgrades.coins, BoosterType::ShieldBooster), 1);
    EXPECT_EQ(Of(report.upgrades.coins, BoosterType::Boom), 1);
    EXPECT_EQ(Of(report.upgrades.ads, BoosterType::None), 1);
    EXPECT_EQ(Of(report.upgrades.ads, BoosterType::LifeBooster), 1);
    int total = 0;
    for (std::size_t i = 0; i < kUpgradeKinds; ++i)
        total += report.upgrades.coins[i] + report.upgrades.ads[i];
    EXPECT_EQ(total, 4);
}

TEST_F(RunRecorderTest, AContinueIsCountedAndTheRunGoesOnUntilTheLastDeath) {
    game::playfield::Player* player = nullptr;
    {
        platform::BuildScope build;
        player = platform::GameObject::Create("Player")->AddComponent<game::playfield::Player>();
    }
    Step();
    player->InitPlayer(2);
    recorder->BeginRun(7, 1);
    const float start = platform::Time::time();
    for (int frame = 0; frame < 10; ++frame, Step()) Observe();
    player->PlayerDie();
    Observe();
    EXPECT_TRUE(recorder->creatureDied());
    for (int frame = 0; frame < 10; ++frame, Step()) Observe();
    player->PlayerRevive();
    player->InitPlayer(4);
    for (int frame = 0; frame < 10; ++frame, Step()) Observe();
    EXPECT_FALSE(recorder->creatureDied());
    player->PlayerDie();
    const float lastDeath = platform::Time::time();
    Observe();
    Step(5);
    Observe();

    const RunReport report = recorder->EndRun();
    EXPECT_EQ(report.continues, 1);
    EXPECT_EQ(report.highestLevel, 5) << "the level reached after the continue counts";
    EXPECT_FLOAT_EQ(static_cast<float>(report.seconds), lastDeath - start);
}

TEST_F(RunRecorderTest, TheTimelineHoldsTheStartAndEachChangeOfLevelOnce) {
    game::playfield::Player* player = nullptr;
    {
        platform::BuildScope build;
        player = platform::GameObject::Create("Player")->AddComponent<game::playfield::Player>();
    }
    Step();
    player->InitPlayer(0);
    recorder->BeginRun(7, 1);
    const float start = platform::Time::time();
    const auto observe = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame, Step()) Observe();
    };
    observe(3);
    player->InitPlayer(3);  // a head start
    const float headStart = platform::Time::time();
    observe(5);
    player->InitPlayer(5);  // an upgrade's jump
    const float jump = platform::Time::time();
    observe(5);

    const RunReport report = recorder->EndRun();
    ASSERT_EQ(report.levelTimeline.size(), 3u);
    const int levels[] = {1, 4, 6};
    const float moments[] = {start, headStart, jump};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(report.levelTimeline[i].level, levels[i]) << i;
        EXPECT_FLOAT_EQ(static_cast<float>(report.levelTimeline[i].seconds), moments[i] - start) << i;
    }
}

}  // namespace
}  // namespace content::autoplay

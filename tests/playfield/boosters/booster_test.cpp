#include "playfield/boosters/booster.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/message_listener.h"
#include "platform/physics/physics.h"
#include "playfield/camera_controller.h"
#include "playfield/effects/effect_rotation.h"
#include "playfield/field_things_fixture.h"
#include "services/tracking.h"

namespace playfield_test {
namespace {

using game::playfield::Booster;
using game::playfield::CameraController;
using game::rules::BoosterType;
using platform::Vector2;

constexpr Vector2 kTopPoint{1, CameraController::kDefaultCameraHeight / 2};

template <game::services::MasterControlState kState, testing_support::FakeAds::Mode kAds>
class BoosterTestWith : public FieldThingsFixture {
protected:
    BoosterTestWith() : FieldThingsFixture(kState, kAds) {
        game::framework::MessageSystem::StartListening(
            game::framework::MessageKey::ProgressBooster::ShowButtonBooster,
            game::framework::Listener::Of(&BoosterTestWith::NoteMissed));
        missed().clear();
        Step();
    }

    Booster* Spawn(BoosterType type, Vector2 at = kTopPoint) {
        Booster* booster = Place(boosterPool->GetBoosterPooling(type, at));
        booster->Init(at, 3, 0);
        return booster;
    }

    static std::vector<BoosterType>& missed() {
        static std::vector<BoosterType> seen;
        return seen;
    }
    static void NoteMissed(BoosterType type) { missed().push_back(type); }
};

using testing_support::FakeAds;
using BoosterTest = BoosterTestWith<game::services::MasterControlState::AdsProduction, FakeAds::Mode::WatchThrough>;
using NoAdBoosterTest = BoosterTestWith<game::services::MasterControlState::AdsProduction, FakeAds::Mode::Never>;
using UnlockedBoosterTest = BoosterTestWith<game::services::MasterControlState::Unlock, FakeAds::Mode::WatchThrough>;

TEST_F(BoosterTest, AnUntouchedBoosterDriftsThroughTheViewAndIsAnnouncedAsMissed) {
    const float halfHeight = CameraController::CameraHeight() / 2;
    Booster* booster = Spawn(BoosterType::Boom);
    EXPECT_FLOAT_EQ(booster->transform().position().y, halfHeight + 1);
    EXPECT_EQ(booster->value, 3);
    StepSeconds(1.0f);
    EXPECT_NEAR(booster->transform().position().y, halfHeight + 1 - Booster::kDefaultSpeed, 0.02f);

    const float crossing = (2 * halfHeight + 2.25f) / Booster::kDefaultSpeed;
    StepSeconds(crossing - 1.0f - 0.1f);
    EXPECT_TRUE(booster->gameObject().activeSelf());
    EXPECT_TRUE(missed().empty());
    StepSeconds(0.2f);
    EXPECT_FALSE(booster->gameObject().activeSelf());
    EXPECT_EQ(missed(), std::vector<BoosterType>{BoosterType::Boom});
}

TEST_F(NoAdBoosterTest, ATouchWithNoAdvertisementReadyShowsTheNoticeAndTheBoosterDriftsOn) {
    Booster* booster = Spawn(BoosterType::ShieldBooster);
    booster->DetectCollision(*player);
    Step();
    EXPECT_EQ(notices(), std::vector<std::string>{game::services::MasterControl::kNoAdNotice});
    EXPECT_TRUE(booster->gameObject().activeSelf());
    EXPECT_FALSE(player->isShieldOn);
    const float y = booster->transform().position().y;
    StepSeconds(0.5f);
    EXPECT_LT(booster->transform().position().y, y);
}

TEST_F(BoosterTest, TheRewardOfAWatchedAdvertisementComesFramesLaterAndClaimsTheBooster) {
    ASSERT_TRUE(StepUntil([] {
        auto* mediation = game::services::AdMediationManager::Instance();
        return mediation && mediation->IsRewardLoaded();
    }));
    Booster* booster = Spawn(BoosterType::ExpBooster);
    player->expNeedToUpLevel = 200;
    booster->DetectCollision(*player);
    EXPECT_TRUE(booster->gameObject().activeSelf()) << "it drifts on until the reward comes";
    ASSERT_TRUE(StepUntil([&] { return !booster->gameObject().activeSelf(); }));
    EXPECT_EQ(player->currentExp, 20);  // a tenth of the requirement
    EXPECT_EQ(EventsNamed("Ads_reward_coll_exp").size(), 1u);
}

TEST_F(UnlockedBoosterTest, AWatchedAdvertisementClaimsTheBooster) {
    Booster* booster = Spawn(BoosterType::ShieldBooster);
    booster->DetectCollision(*player);
    EXPECT_TRUE(player->isShieldOn);
    EXPECT_EQ(EventsNamed("Ads_reward_coll_carry").size(), 1u);
    Step();
    EXPECT_FALSE(booster->gameObject().activeSelf());
    EXPECT_TRUE(missed().empty());
}

TEST_F(BoosterTest, ALateRewardPaysTheCreatureButLeavesANewerSpawnOfTheSameObject) {
    Booster* booster = Spawn(BoosterType::LifeBooster);
    player->life = 1;
    const Booster::Claim claim = booster->MakeClaim(*player);

    // Before the reward comes, the booster drifts out and the pool hands the object out again.
    boosterPool->ReturnPool(booster->gameObject(), 0);
    Step();
    Booster* newer = Spawn(BoosterType::LifeBooster, {-1, kTopPoint.y});
    ASSERT_EQ(newer, booster);

    claim.OnReward();
    Step();
    EXPECT_EQ(player->life, 2);
    EXPECT_TRUE(newer->gameObject().activeSelf()) << "the newer spawn stays on the field";

    // A reward for the spawn still out takes it back; one whose creature is gone pays nobody.
    const Booster::Claim current = newer->MakeClaim(*player);
    platform::GameObject::Destroy(&player->gameObject());
    Step();
    current.OnReward();
    Step();
    EXPECT_FALSE(newer->gameObject().activeSelf());
    EXPECT_EQ(EventsNamed("Ads_reward_coll_heart").size(), 1u);
}

TEST_F(BoosterTest, TheNoneKindUsesTheLifeTemplateInAListOfItsOwn) {
    Booster* none = Spawn(BoosterType::None);
    EXPECT_EQ(none->BoosterType(), BoosterType::LifeBooster);
    EXPECT_EQ(boosterPool->CountOf(BoosterType::None), 1u);
    EXPECT_EQ(boosterPool->CountOf(BoosterType::LifeBooster), 0u);
    Booster* life = Spawn(BoosterType::LifeBooster);
    EXPECT_NE(life, none);
    EXPECT_EQ(boosterPool->CountOf(BoosterType::LifeBooster), 1u);
}

}  // namespace
}  // namespace playfield_test

namespace playfield_test {
namespace {

TEST_F(BoosterTest, EachKindsTemplateMakesAClaimableBoosterOfThatKind) {
    for (int kind = 0; kind < static_cast<int>(BoosterType::None); ++kind) {
        const auto type = static_cast<BoosterType>(kind);
        SCOPED_TRACE(std::string(game::rules::ToString(type)));
        Booster* booster = Spawn(type);
        EXPECT_EQ(booster->BoosterType(), type);
        EXPECT_NE(booster->GetComponent<platform::Collider2D>(), nullptr) << "no trigger: it could never be touched";
        ASSERT_NE(booster->effect, nullptr);
        EXPECT_NE(booster->effect->GetComponent<game::playfield::EffectRotation>(), nullptr);
        EXPECT_NE(booster->adsLeft, nullptr);
        EXPECT_NE(booster->adsRight, nullptr);
    }
}

}  // namespace
}  // namespace playfield_test

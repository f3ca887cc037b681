// The play field runs in the frame: the creature, the director, a monster, a booster and the
// camera controller catch a call from another thread.
#include <gtest/gtest.h>

#include "playfield/boosters/booster.h"
#include "playfield/boosters/booster_pool.h"
#include "playfield/camera_controller.h"
#include "playfield/play_field_fixture.h"
#include "support/main_thread_contract.h"

namespace playfield_test {
namespace {

using game::playfield::Booster;
using game::playfield::BoosterPool;
using game::playfield::CameraController;
using game::playfield::Monster;
using game::playfield::Player;
using game::rules::BoosterType;

class PlayFieldMainThreadTest : public PlayFieldFixture {
protected:
    void SetUp() override { LoadRun(); }
};

TEST_F(PlayFieldMainThreadTest, ThePartsOfARunAreCaughtOffTheMainThread) {
    Step();
    const std::vector<Monster*> monsters = ActiveMonsters();
    ASSERT_FALSE(monsters.empty());
    Monster* monster = monsters.front();
    Booster* booster = BoosterPool::instance->GetBoosterPooling(BoosterType::LifeBooster);
    CameraController* camera = CameraController::instance.Get();
    ASSERT_TRUE(booster && camera);
    Player* creature = player;
    auto* field = director;
    testing_support::ExpectCaughtOffMainThread({
        {"Player::UpdateCurrentExp", [creature] { creature->UpdateCurrentExp(1); }},
        {"Player::UpdateViewPlayer", [creature] { creature->UpdateViewPlayer(); }},
        {"Player::PlayerTakeItem", [creature] { creature->PlayerTakeItem(BoosterType::ExpBooster); }},
        {"Player::BoostLife", [creature] { creature->BoostLife(); }},
        {"Player::BoostShield", [creature] { creature->BoostShield(); }},
        {"Player::BoostExp", [creature] { creature->BoostExp(1); }},
        {"Player::BoostMaxLevel", [creature] { creature->BoostMaxLevel(); }},
        {"Player::BoostCoin", [creature] { creature->BoostCoin(1); }},
        {"Player::PlayerTakeDamage", [creature] { creature->PlayerTakeDamage(); }},
        {"Monster::UpdateSpeedMovement", [monster] { monster->UpdateSpeedMovement(1); }},
        {"Monster::UpdateColorLevelText", [monster] { monster->UpdateColorLevelText(0); }},
        {"Monster::UpdateScaleMonster", [monster] { monster->UpdateScaleMonster(0); }},
        {"Monster::SetSortingLayer", [monster] { monster->SetSortingLayer(0); }},
        {"Monster::Init", [monster] { monster->Init(0, {}); }},
        {"Booster::Init", [booster] { booster->Init({}); }},
        {"Booster::MakeClaim", [booster, creature] { (void)booster->MakeClaim(*creature); }},
        {"Booster::DeActive", [booster] { booster->DeActive(); }},
        {"CameraController::UpdateCamera", [camera] { camera->UpdateCamera(); }},
        {"CameraController::GeneralPointSpawnEnemy", [camera] { camera->GeneralPointSpawnEnemy(); }},
        {"CameraController::GeneralTopScreemPoint", [camera] { camera->GeneralTopScreemPoint(); }},
        {"CameraController::ShakeCamera", [camera] { camera->ShakeCamera(); }},
        {"GameplayController::GetBooster", [field] { (void)field->GetBooster(0); }},
        {"GameplayController::UpdateScaleAllMonster", [field] { field->UpdateScaleAllMonster(); }},
        {"GameplayController::UpdateColorLevelAllMonster", [field] { field->UpdateColorLevelAllMonster(); }},
        {"GameplayController::GeneralWaveEnemy", [field] { field->GeneralWaveEnemy(0); }},
        {"GameplayController::GeneralBoss", [field] { field->GeneralBoss(0); }},
        {"GameplayController::KillAllEnemyInList", [field] { field->KillAllEnemyInList(); }},
        {"Monster::StartPlayBossEffect", [monster] { monster->StartPlayBossEffect(); }},
        {"Monster::Die", [monster] { monster->Die(); }},
        {"Player::Boom", [creature] { creature->Boom(); }},
        {"Player::PlayerDie", [creature] { creature->PlayerDie(); }},
        {"Player::PlayerRevive", [creature] { creature->PlayerRevive(); }},
        {"Player::InitPlayer", [creature] { creature->InitPlayer(); }},
    });
}

}  // namespace
}  // namespace playfield_test

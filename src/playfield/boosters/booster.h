#pragma once
// Booster: a pick-up that enters above the top edge and drifts straight down. Touching it asks for
// a rewarded advertisement; once that is watched the booster leaves the field and the creature takes
// its effect. One that drifts out at the bottom goes back to its pool and is announced, so that the
// HUD can still offer it as a button.
//
// The reward may come long after the touch, when the pool may have handed this object out again as a
// new booster. So the touch keeps a weak handle and the spawn's serial: the effect goes to the
// creature if it still exists, and the object goes back to the pool only if it is still the same
// spawn. The drift runs on scaled time and holds while the creature is dead. The creature and the
// pool it goes back to come in `field`, which whoever places it hands over. Main thread only.
#include <cstdint>
#include <functional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "playfield/play_field.h"
#include "playfield/player/i_detect_collison.h"
#include "rules/booster_type.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace game::playfield {

class Booster : public platform::Component, public IDetectCollison {
public:
    // What a touch remembers until its reward comes: which spawn was touched, its kind, and who
    // touched it, each of which may be gone by then.
    struct Claim {
        platform::Ref<Booster> booster;
        std::uint64_t serial = 0;
        rules::BoosterType boosterType = rules::BoosterType::None;
        platform::Ref<Player> player;

        // The reward: the object back to its pool if it is still the touched spawn; the claim
        // reported and the effect applied if the creature is still there.
        void OnReward() const;
    };

    static constexpr float kDefaultSpeed = 0.8f;      // world units per second
    static constexpr float kEntryAboveTopPoint = 1;   // how far above its top point it enters
    static constexpr int kPickUpValue = 10;           // what a claimed booster hands the creature
    static constexpr int kCoinFlyTarget = 0;          // the coin fly's counter and picture of a coin
    static constexpr int kExpFlyTarget = 1;           // and of experience

    // ---- Editor values (one template per kind) ----
    rules::BoosterType boosterType = rules::BoosterType::None;
    platform::GameObject* effect = nullptr;  // the spinning part of its look
    platform::GameObject* adsLeft = nullptr;
    platform::GameObject* adsRight = nullptr;
    float speedMovement = kDefaultSpeed;
    // Shows a claimed reward flying from the field to its counter on the HUD: `target` and `sprite`
    // index the coin fly's targets and pictures (0 the coin counter and the coin, 1 the experience
    // bar and its icon). Content wires it, the HUD being a layer above the play field.
    std::function<void(const platform::GameObject& from, int target, int sprite)> rewardFly;

    // ---- Wiring: the run's field, handed over by the spawner ----
    PlayField field;

    // ---- State ----
    int value = 0;  // from the level table; the pick-up always hands over kPickUpValue

    rules::BoosterType BoosterType() const { return boosterType; }
    // Counts the spawns of this object: each Init starts a new one.
    std::uint64_t SpawnSerial() const { return spawnSerial_; }

    // A new spawn one unit above `position`, a top point.
    void Init(platform::Vector2 position, int value = 0, int levelPlayer = 0);
    // Asks for a rewarded advertisement; the booster drifts on until the reward comes.
    void DetectCollision(Player& player) override;
    // The claim a touch by `player` makes now.
    Claim MakeClaim(Player& player);
    // Left the view at the bottom: back to the pool and announced as missed.
    void DeActive();

    void Update() override;

private:
    void GiveBack();
    // The fly of a Chest's coin or an ExpBooster's experience; the other kinds show none.
    void FlyReward() const;

    std::uint64_t spawnSerial_ = 0;
    // Given back and waiting for the pool: it no longer drifts, so it leaves (and is announced) once.
    bool givenBack_ = false;
};

}  // namespace game::playfield

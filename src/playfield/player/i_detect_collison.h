#pragma once
// IDetectCollison: what a thing on the play field does when the creature's collider starts touching
// it. The creature looks for it on the object of the collider it touched and hands itself over; the
// rules of the contact are the touched thing's (monsters, the boss's attack area, boosters). Called
// after the physics step of a fixed step, on the main thread; it may change the world.
namespace game::playfield {

class Player;

class IDetectCollison {
public:
    virtual ~IDetectCollison() = default;
    virtual void DetectCollision(Player& player) = 0;
};

}  // namespace game::playfield

#pragma once
// IFieldDirector: what the creature sets off on the play field, and the run's spawn director
// (GameplayController) carries out: the wave and the boss that its warnings announce, the kill-all of
// a bomb, the monsters' labels and sizes brought up to date at each level change, and the level table
// that a chest's coins are drawn from. The creature reaches it through its PlayField. Main thread only.
namespace game::rules {
class GameLevelDatas;
}  // namespace game::rules

namespace game::playfield {

class IFieldDirector {
public:
    virtual ~IFieldDirector() = default;

    // A wave for the creature at 0-based `playerLevel`.
    virtual void GeneralWaveEnemy(int playerLevel) = 0;
    // The boss at 0-based `level`.
    virtual void GeneralBoss(int level) = 0;
    // Every ordinary monster dies as the creature's kill; their experience is granted at once, capped
    // so that a level-up lands a tenth into the next level. The boss is left alone.
    virtual void KillAllEnemyInList() = 0;
    // Every ordinary monster's label, and every monster's size, against the creature's level now.
    virtual void UpdateColorLevelAllMonster() = 0;
    virtual void UpdateScaleAllMonster() = 0;
    // The loaded level table (none before the director first starts).
    virtual const rules::GameLevelDatas* GameLevelDatas() const = 0;
};

}  // namespace game::playfield

#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Tells a soldier whether its line of fire ends in an enemy. Put it on an object of its own below the character.
class ViewEnemy : public engine::Component {
public:
    float timeUpdate = 4;  ///< Seconds between looks.
    float timeRandomFactor = 1;  ///< They vary by this much either way.

    static constexpr Vec3 posEyesMy{0, 1.75f, 0};
    static constexpr Vec3 posTarget{0, 0.5f, 0};

    Ref<Brackwater::ZombieBehaviour> ZombieBehaviour() const { return zombieBehaviour; }
    void SetZombieBehaviour(Ref<Brackwater::ZombieBehaviour> npc) { zombieBehaviour = npc; }
    /// What the last look found.
    bool IsViewEnemy() const { return isViewEnemy; }
    void SetIsViewEnemy(bool seen) { isViewEnemy = seen; }
    /// Looks now. Any enemy on the line to the target will do.
    bool IsViewEnemyLinecast() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Routine lookRepeatedly();

    Ref<Brackwater::ZombieBehaviour> zombieBehaviour;
    bool isViewEnemy = false;
    RoutineHandle looking;
};

}  // namespace Brackwater

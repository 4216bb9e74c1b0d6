#pragma once

#include "engine/Animation/NameId.h"
#include "game/shooter/AI/CombatUnitData.h"

namespace Brackwater {

class MeleeTurns;

/// The will of an NPC. In each frame `UpdateControl` looks at the target and the friend, and picks a state afresh.
/// A state sets the animator's switches, steers the agent, and starts or stops the melee attack and the gun.
class BaseNPC {
public:
    // The animator's bool parameters.
    static constexpr engine::NameId WalkHash = "Walk";
    static constexpr engine::NameId RunHash = "Run";
    static constexpr engine::NameId AttackHash = "Attack";
    static constexpr float TIME_LERP_LOOKAT = 8;

    explicit BaseNPC(Ref<ZombieBehaviour> zombieBehaviour) : myZombieBehaviour(zombieBehaviour) {}
    virtual ~BaseNPC() = default;

    /// Unset for a type that has no will.
    static Shared<BaseNPC> Create(Ref<ZombieBehaviour> zombieBehaviour, CombatUnitType combatUnitType);

    Ref<ZombieBehaviour> ZB() const { return myZombieBehaviour; }

    virtual void UpdateControl() = 0;
    /// When its target is the player, fallen: walks up to the body and stands by it, so that the screen after the
    /// death still shows who did it. True while it does so, in place of `UpdateControl`.
    bool StayByFallenPlayer();
    /// Whether `unit` is the player, fallen.
    static bool IsFallenPlayer(Ref<CombatUnit> unit);

    virtual void StateIdle();
    /// Both are true once it faces the unit.
    virtual bool StateLookAtEnemy();
    virtual bool StateLookAtFriend();
    virtual void StateAttackHitToEnemy();
    virtual void StateAttackKickToEnemy();
    virtual void StateAttackSuperJump();
    virtual void StateAttackGunToEnemy();
    virtual void StateMoveRunBackEnemy();
    /// Runs to the friend's target.
    virtual void StateMoveRunToEnemyFriend();
    virtual void StateMoveRunToEnemy();
    virtual void StateMoveWalkToEnemy();
    virtual void StateMoveRunToFriend();
    virtual void StateMoveWalkToFriend();
    /// Wanders where the ambient mover points.
    virtual void StateMoveWalkToDir();
    virtual void StateTalking() {}
    virtual void StatePray() {}
    virtual void StateJoy() {}
    /// Gas has reached it.
    virtual void SmellFart() {}
    /// That unit has shot it.
    virtual void OnPrayState(Ref<CombatUnit> /*combatUnit*/) {}

    virtual void OffMove();
    virtual void OnSetPositionBackEnemy();
    virtual void OnRunBackEnemy();
    virtual void OnAttack();
    virtual void OffAttack();
    virtual void OnAttackKick();
    virtual void OnAttackSuperJump();
    virtual void OnRunToEnemyFriend();
    virtual void OnRunToEnemy();
    virtual void OnWalkToEnemy();
    virtual void OnWalkToFriend();
    virtual void OnRunToFriend();
    virtual void OnWalkToDir();

    /// Turns about the vertical; true when it faces the point within 5 degrees.
    bool LookAtLerp(Vec3 lookAt);
    /// Heads there, or for home when it has strayed beyond the scanner's radius or met an obstacle.
    void MoveDestinationPosition(Vec3 pos);

protected:
    /// Runs at the target and strikes it, as all monsters do. At close quarters with the player it strikes in its turn
    /// (`MeleeTurns`).
    void hunt();
    /// Strikes the player when its turn has come; else waits, in the player's view.
    void fightInTurn(MeleeTurns& turns, float gap, float reach);
    /// Just beyond close quarters while every place there is held, waits in line in front of the player, facing him;
    /// false once a place is free for it.
    bool waitInLine(MeleeTurns& turns, float reach);
    /// Gives ground to its reach from the player, facing him, and striking if it may; false where it cannot, off its
    /// feet or with a wall behind.
    bool stepBack(float reach, bool striking);
    /// Faces the target and strikes, or idles while it is off its feet. True when it strikes.
    bool strikeIfStanding();
    /// Stops its attacks and runs to `place`, unless it is off its feet.
    void runTo(Vec3 place);
    bool canMove() const;
    float distanceTo(const CombatUnit& unit) const;
    bool isInHitReach(float gap) const;
    bool isSet(engine::NameId parameter) const;
    void set(engine::NameId parameter, bool value) const;

private:
    enum class Gait { Walk, Run };

    void holdFire();
    /// Ends every attack and the present gait.
    void disengage();
    /// False when it is off its feet.
    bool setOff(Gait gait);
    void approach(Ref<CombatUnit> unit, Gait gait);
    Vec3 position() const;
    Vec3 ambientDirection() const;

    Ref<ZombieBehaviour> myZombieBehaviour;
    /// It steps back from the player who walked into it, until it is at its reach again.
    bool givingGround = false;
};

}  // namespace Brackwater

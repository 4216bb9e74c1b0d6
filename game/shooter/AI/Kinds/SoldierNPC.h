#pragma once

#include <optional>

#include "game/shooter/AI/Kinds/BaseNPC.h"

namespace Brackwater {

/// Shoots what it can see, kicks what comes too close, and keeps near a friend in quiet times.
class SoldierNPC : public BaseNPC {
public:
    static constexpr engine::NameId AttackKickHash = "AttackKick";

    using BaseNPC::BaseNPC;

    void UpdateControl() override;
    void OnAttack() override;
    void OffAttack() override;
    void OnAttackKick() override;

private:
    void patrol();
    void giveUp();
    /// Within its gun's reach of `target` and out of its hands' reach.
    void fightAtGunRange(const CombatUnit& target, float gap);
    /// Whether it goes on round to the spot that it shoots from, `spot`, rather than shoot from where it stands: for
    /// a while after it was sent, since a player who keeps turning moves the spot on as it comes; then it stands for a
    /// while, shooting from there while the picture shows it, before it is sent round again.
    bool goesRoundTo(std::optional<engine::Vec3> spot);
    /// Whether it holds its fire where it stands out of the picture, since the picture shows no ground in front of the
    /// player to go round to: up to `turns.longestHeldFire` seconds at a time.
    bool holdsFireWithNoWayRound(MeleeTurns& turns);

    /// Game seconds when it was sent round to shoot from in front of the player, and when it was last sent there;
    /// unset while it is not on its way.
    std::optional<float> roundSince;
    float lastSentRound = 0;
    /// Game seconds since when it has stood where it is, its way round given up; unset while it has not.
    std::optional<float> standsSince;
    /// Game seconds since when it has held its fire for want of ground in view to go round to, and when it last did;
    /// unset until it first does.
    std::optional<float> heldFireSince;
    float lastHeldFire = 0;
};

}  // namespace Brackwater

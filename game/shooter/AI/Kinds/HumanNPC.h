#pragma once

#include "game/shooter/AI/Kinds/BaseNPC.h"

namespace Brackwater {

/// Wanders, flees from enemies, strikes when cornered and helps a friend who fights. It cheers after a victory, and
/// begs when the player shoots at it.
class HumanNPC : public BaseNPC {
public:
    static constexpr engine::NameId JoyHash = "Joy";
    static constexpr engine::NameId PrayHash = "Pray";
    static constexpr engine::NameId TalkingHash = "Talking";
    static constexpr engine::NameId SmellFartHash = "SmellFart";  ///< A trigger, and the state that it starts.

    using BaseNPC::BaseNPC;

    void UpdateControl() override;
    void StateAttackHitToEnemy() override;
    void StateMoveRunBackEnemy() override;
    void StateMoveRunToEnemyFriend() override;
    void StateMoveWalkToFriend() override;
    void StateMoveWalkToDir() override;
    void StateTalking() override;
    void StatePray() override;
    void StateJoy() override;
    void SmellFart() override;
    void OnPrayState(Ref<CombatUnit> shooter) override;

    /// Stands and cheers at its friend.
    void HumanToFriend();
    void OnJoy() { set(JoyHash, true); }
    void OffJoy() { set(JoyHash, false); }
    void OnPray() { set(PrayHash, true); }
    void OffPray() { set(PrayHash, false); }
    void OnTalking() { set(TalkingHash, true); }
    void OffTalking() { set(TalkingHash, false); }
    void OffPrayJoyTalking();
    void OnSmellFart();

private:
    void faceEnemy(const CombatUnit& enemy);
    void keepWithFriend();
    void begOrWander();
};

}  // namespace Brackwater

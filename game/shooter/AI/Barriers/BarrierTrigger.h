#pragma once

#include "game/shooter/AI/Barriers/BarrierTriggerSetting.h"

namespace engine {
class BoxCollider;
}

namespace Brackwater {

/// Keeps hurting the NPCs that stand in its box, and turns them on the barrier. The barrier, at or above this object,
/// needs an `ObjectHealth` and a `CombatUnit`.
class BarrierTrigger : public engine::Component {
public:
    Shared<BarrierTriggerSetting> setting;

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override { hurting.stop(); }
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    /// The NPC that `part` belongs to, now turned on the barrier; unset when the barrier leaves it alone.
    Ref<ZombieBehaviour> provoke(engine::Collider& part);
    Routine keepHurting();

    Ref<engine::BoxCollider> myBoxCollider;
    Ref<ObjectHealth> myObjectHealth;
    Ref<CombatUnit> myCombatUnit;
    Ref<engine::Rigidbody> myRigidbody;
    List<Ref<ZombieBehaviour>> zombieBehaviours;  ///< Those inside.
    RoutineHandle hurting;
};

}  // namespace Brackwater

#pragma once

#include "fundamentals/Core/Fundamentals/Extensions/Collision/ObjectCollisionPhysics.h"

namespace Fundamentals {

/// Reports the solid contacts of the collider or body on its object. A collider that is destroyed or switched off
/// while it touches gets its exit event at the next physics step.
class ObjectColliderPhysics : public ObjectCollisionPhysics {
protected:
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;
    void onPhysicsStep() override;

private:
    void fill(CollisionData& record, const engine::Collision& collision) const;

    List<Ref<engine::Collider>> leaving;  ///< Scratch for each step.
};

}  // namespace Fundamentals

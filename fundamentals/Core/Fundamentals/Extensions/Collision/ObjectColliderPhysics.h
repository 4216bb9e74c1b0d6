#pragma once

#include "fundamentals/Core/Fundamentals/Extensions/Collision/ObjectCollisionPhysics.h"

namespace Fundamentals {

/// Reports the solid contacts of the collider or body on its object.
class ObjectColliderPhysics : public ObjectCollisionPhysics {
protected:
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;

private:
    void fill(CollisionData& record, const engine::Collision& collision) const;
};

}  // namespace Fundamentals

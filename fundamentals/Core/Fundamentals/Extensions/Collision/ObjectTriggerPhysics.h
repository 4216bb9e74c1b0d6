#pragma once

#include "fundamentals/Core/Fundamentals/Extensions/Collision/ObjectCollisionPhysics.h"

namespace Fundamentals {

/// Reports what is inside the trigger on its object. A collider that is destroyed or switched off inside still
/// gets its exit event, one physics step later.
class ObjectTriggerPhysics : public ObjectCollisionPhysics {
public:
    /// Above 0, the record's point and normal come from a ray this long along the sensor's forward direction.
    float RaycastDistance = 0;

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onPhysicsStep() override;

private:
    void fill(CollisionData& record, engine::Collider& other) const;

    List<Ref<engine::Collider>> leaving;  ///< Scratch for each step.
};

}  // namespace Fundamentals

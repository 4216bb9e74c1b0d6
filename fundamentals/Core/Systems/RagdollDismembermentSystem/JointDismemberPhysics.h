#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "fundamentals/Core/Fundamentals/Extensions/FieldAnnotations.h"

namespace engine {
class Joint;
}

namespace Fundamentals {

class RagdollDismembermentVisual;

/// Asks the body's dismemberment to cut off this bone's fragment when the joint on this object is overloaded, and lets
/// the joint go once the cut is complete, so that the piece never flies off uncut.
class JointDismemberPhysics : public engine::Component {
public:
    float breakForce = 1000;  ///< Newtons of load, at time scale 1, beyond which the bone comes off.
    float breakTorque = 1000;  ///< Newton metres, the same way.

    static constexpr FieldAnnotation<ReadOnlyField> annotations[] = {{"breakForce", {true}}, {"breakTorque", {true}}};

    /// Asks for the cut of this object's fragment, and stops watching the joint.
    void BreakJoint();

protected:
    void onCreate() override;
    void onPhysicsStep() override;

private:
    void onDismemberCompleted(const std::string& fragmentName);

    Ref<RagdollDismembermentVisual> visual;  ///< Among the parents.
    Ref<engine::Joint> joint;  ///< On this object.
    float sqrBreakForce = 0;
    float sqrBreakTorque = 0;
};

}  // namespace Fundamentals

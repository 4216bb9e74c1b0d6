/*
 * Watches a joint's load at each physics step and turns an overload into a request to the body's
 * dismemberment, which reports back through its completion event. Until then the joint keeps its
 * strength.
 */
#include "fundamentals/Core/Systems/RagdollDismembermentSystem/JointDismemberPhysics.h"

#include "engine/Physics/Joint.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Systems/RagdollDismembermentSystem/RagdollDismembermentVisual.h"

using namespace engine;

namespace Fundamentals {

void JointDismemberPhysics::onCreate() {
    sqrBreakForce = breakForce * breakForce;
    sqrBreakTorque = breakTorque * breakTorque;
    visual = getComponentInParent<RagdollDismembermentVisual>();
    joint = getComponent<Joint>();
    if (visual) visual->OnDismemberCompleted.subscribe(this, &JointDismemberPhysics::onDismemberCompleted);
}

void JointDismemberPhysics::onPhysicsStep() {
    if (!joint) return;
    // Loads grow with the step, which the time scale shrinks.
    const float scale = Time::scale();
    // Squared to match the squared loads and limits: at time scale 0.5 a force of 2000 counts as
    // 1000.
    const float squaredScale = scale * scale;
    if (squaredScale * joint->currentForce().lengthSquared() > sqrBreakForce ||
        squaredScale * joint->currentTorque().lengthSquared() > sqrBreakTorque)
        BreakJoint();
}

void JointDismemberPhysics::BreakJoint() {
    visual->Dismember(object().name());
    setEnabled(false);
}

void JointDismemberPhysics::onDismemberCompleted(const std::string& fragmentName) {
    // The event carries the name of whichever fragment was cut, so joints of other bones must
    // ignore it.
    if (fragmentName != object().name()) return;
    // At no strength the physics lets the joint go at its next step.
    if (joint) joint->breakForce = 0;
    destroy(Ref<SceneNode>(*this));
}

}  // namespace Fundamentals

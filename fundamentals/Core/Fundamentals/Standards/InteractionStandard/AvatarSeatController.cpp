#include "fundamentals/Core/Fundamentals/Standards/InteractionStandard/AvatarSeatController.h"

#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/AvatarOverallInput.h"
#include "fundamentals/Core/Fundamentals/Standards/InteractionStandard/InteractionReceiverController.h"
#include "fundamentals/Core/Fundamentals/Standards/InteractionStandard/InteractionSenderController.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraCollisionController.h"

using namespace engine;

namespace Fundamentals {

void AvatarSeatController::onStart() {
    InteractionReceiver->OnInteractionPerform.subscribe(
        this, [this](Ref<InteractionSenderController> sender) { enter(sender); });
    getComponentInParent<AvatarOverallInput>()->input(ExitButton).OnPress.subscribe(this, [this] { exit(); });
}

bool AvatarSeatController::isOccupied() const {
    return transform().childCount() > 0;
}

void AvatarSeatController::enter(Ref<InteractionSenderController> sender) {
    if (isOccupied()) return;
    OnEnter();
    SetSenderSeatState(sender->transform(), true);
}

void AvatarSeatController::exit() {
    if (!isOccupied()) return;
    OnExit();
    SetSenderSeatState(transform().child(0), false);
}

void AvatarSeatController::SetSenderSeatState(Ref<Transform> sender, bool isUsingSeat) {
    Transform& vehicle = getComponentInParent<CameraCollisionController>()->transform();
    sender->setParent(isUsingSeat ? Ref<Transform>(transform()) : vehicle.parent(), Keep::WorldPose);

    // The body of the sender itself: above it now are the seat and the vehicle, whose own body must not be frozen.
    const Ref<Rigidbody> body = sender->getComponent<Rigidbody>();
    if (!body) return;

    if (isUsingSeat) {
        // A kinematic body takes no velocity, so it is stopped first.
        body->setVelocity({});
        body->setKinematic(true);
        body->setDetectCollisions(false);
        body->sleep();
    } else {
        body->setKinematic(false);
        body->setDetectCollisions(true);
        // Sleeping stops a body, so it comes before the vehicle's motion, which wakes it again unless the vehicle
        // stands.
        body->sleep();
        const Ref<Rigidbody> carrier = vehicle.getComponentInChildren<Rigidbody>(Inactive::Include);
        body->setVelocity(carrier ? carrier->velocity() : Vec3());
    }
}

}  // namespace Fundamentals

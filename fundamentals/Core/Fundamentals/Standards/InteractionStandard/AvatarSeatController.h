#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace Fundamentals {

class InteractionReceiverController;
class InteractionSenderController;

/// A seat, such as a vehicle's: using its receiver seats the sender in it, and the vehicle's exit button lets it out
/// beside the vehicle with the vehicle's motion. The seat is taken while its object has a child. A player camera
/// below the sender then controls the vehicle, and gets the sender back on the way out.
class AvatarSeatController : public engine::Component {
public:
    std::string ExitButton = "Exit";  ///< An input of the vehicle's avatar.
    Ref<InteractionReceiverController> InteractionReceiver;
    CallbackList<> OnEnter;
    CallbackList<> OnExit;

    /// Moves `sender` into the seat or out beside the vehicle, keeping its place in the world, and carries its body
    /// along: still and intangible in the seat, solid and moving with the vehicle outside.
    void SetSenderSeatState(Ref<Transform> sender, bool isUsingSeat);

protected:
    void onStart() override;

private:
    bool isOccupied() const;
    void enter(Ref<InteractionSenderController> sender);
    void exit();
};

}  // namespace Fundamentals

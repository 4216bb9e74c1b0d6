/*
 * Copies input values between two avatars by name. `setOtherAvatar` works out the names that both
 * have, and `onUpdate` then copies one value for each name, in the direction that `mode` gives at
 * that moment. The connected names and the counterpart belong together: the names are used to look
 * up records on both sides, and `at` throws for a missing one.
 */
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/InputTransferController.h"

#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/AvatarOverallInput.h"

using namespace engine;

namespace Fundamentals {

void InputTransferController::onCreate() {
    thisAvatar = getComponent<AvatarOverallInput>();
}

void InputTransferController::setOtherAvatar(Ref<AvatarOverallInput> avatar) {
    if (avatar == OtherAvatar) return;

    // Comes before the counterpart is replaced, because `destination()` still has to find the old
    // one when sending. Otherwise a button held at the switch would stay down there.
    if (OtherAvatar && !ConnectedInputs.empty()) resetConnectedInputs();
    OtherAvatar = avatar;

    setEnabled(OtherAvatar && OtherAvatar != thisAvatar);
    if (!enabled()) return;

    ConnectedInputs.clear();
    const InputMap& theirs = OtherAvatar->inputs();
    for (const InputEntry& entry : thisAvatar->inputs().entries())
        if (theirs.contains(entry.key)) ConnectedInputs.add(entry.key);
}

void InputTransferController::onUpdate() {
    // A press may reconnect the controller, so the names are walked as they were.
    for (const std::string& name : List<std::string>(ConnectedInputs)) {
        VirtualInputComponent& to = destination()->input(name);
        const VirtualInputComponent& from = source()->input(name);
        // The destination's type decides which value is copied; the other two are left alone.
        switch (to.Type) {
            // Goes through the setter so that the destination raises its own press and release
            // callbacks.
            case InputType::Button: to.setIsPressed(from.isPressed()); break;
            case InputType::Direction: to.Direction = from.Direction; break;
            case InputType::Axis: to.Axis = from.Axis; break;
        }
    }
}

Ref<AvatarOverallInput> InputTransferController::destination() const {
    return mode == TransferMode::Send ? OtherAvatar : thisAvatar;
}

Ref<AvatarOverallInput> InputTransferController::source() const {
    return mode == TransferMode::Send ? thisAvatar : OtherAvatar;
}

void InputTransferController::resetConnectedInputs() {
    const Ref<AvatarOverallInput> fed = destination();
    for (const std::string& name : ConnectedInputs) {
        VirtualInputComponent& input = fed->input(name);
        // Clears all three values whatever the type is; releasing a held button raises its
        // `OnRelease`.
        input.Axis = 0;
        input.Direction = {};
        input.setIsPressed(false);
    }
}

}  // namespace Fundamentals

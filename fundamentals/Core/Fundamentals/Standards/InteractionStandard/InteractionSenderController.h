#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "fundamentals/Core/Fundamentals/Extensions/FieldAnnotations.h"

namespace engine {
class Collider;
}

namespace Fundamentals {

class AvatarOverallInput;
class InteractionReceiverController;

/// Looks along the avatar's view for something to use, and uses it when the avatar's interact button is pressed.
/// What it looks at is in focus: the receiver hears when it comes into focus and when it leaves.
class InteractionSenderController : public engine::Component {
public:
    std::string InteractButton = "Interact";  ///< The avatar's input whose press performs the interaction.
    Ref<Transform> RayOrigin;  ///< Where the cast starts; it goes towards where the avatar looks.
    float RayLength = 0;  ///< Metres.
    float RayThickness = 0;  ///< The radius of the cast; 0 casts a thin ray.
    static constexpr FieldAnnotation<ReadOnlyField> annotations[] = {{"receiver", {false}}};

    bool HasReceiver() const { return bool(receiver); }
    Ref<InteractionReceiverController> Receiver() const { return receiver; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    /// Tells the old receiver that it lost the focus and the new one that it has it.
    void SetReceiver(Ref<InteractionReceiverController> value);
    void perform();

    Ref<AvatarOverallInput> input;
    Ref<engine::Collider> receiverCollider;  ///< The collider last hit.
    Ref<InteractionReceiverController> receiver;
};

}  // namespace Fundamentals

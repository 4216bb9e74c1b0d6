#pragma once

#include "engine/Scene/Component.h"
#include "fundamentals/Core/Fundamentals/Extensions/FieldAnnotations.h"

namespace Fundamentals {

class AvatarOverallInput;
class CameraViewController;

/// The player's camera rig. It controls the outermost avatar above it: it places that avatar's input layout, carries
/// the view mode over and tells the avatars when the player comes and goes. Moving the rig, or the character that
/// carries it, into a vehicle hands control to the vehicle.
class PlayerCameraController : public engine::Component {
public:
    Ref<Transform> AvatarLayoutParent;  ///< Where the input layout of the controlled avatar is placed.
    int PlayerIndex = 0;  ///< Which player's input configuration the layout takes.
    static constexpr FieldAnnotation<ReadOnlyField> annotations[] = {{"controllableAvatar", {false}}};

    Ref<AvatarOverallInput> ControllableAvatar() const { return controllableAvatar; }

protected:
    void onCreate() override;
    void onParentChanged() override { takeControl(); }

private:
    void takeControl();
    void placeLayoutOf(AvatarOverallInput& avatar);

    Ref<AvatarOverallInput> controllableAvatar;
    Ref<SceneObject> lastAvatarLayout;
    Ref<CameraViewController> camController;
};

}  // namespace Fundamentals

#pragma once

#include "framework/Framework.h"

namespace engine {
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace Velmora {

class zeroGravityRoomSystem;

/// Variable gravity of a character.
class gravitySystem : public engine::Component {
public:
    bool gravityPowerEnabled = false;  ///< The character may change its own gravity.
    bool circumnavigableSurfaceFound = false;  ///< It stands on a surface that it can walk around.
    Ref<Transform> currentSurfaceBelowPlayer;

    void setZeroGravityModeOnState(bool state);
    void setfreeFloatingModeOnState(bool state);
    void death(bool state);
    void addObjectToCurrentZeroGravityRoomSystem(Ref<SceneObject> objectToAdd);
    bool gravityPowerActive = false;
    void stopGravityPower();
    bool rotating = false;  ///< The character is turning to a new surface.

    /// Told on every change of the camera's view.
    void changeCameraView(bool firstPerson);
    virtual Vec3 getCurrentNormal();
    /// The current normal is the regular one.
    bool isUsingRegularGravity();
    /// Turns the character's gravity to fall against `normal`.
    void setNormal(Vec3 normal);
    /// After `delay` seconds switches free floating on or off; a pending switch starts again.
    void setfreeFloatingModeOnStateWithDelay(float delay, bool state);

    bool playerInsideGravityRoom = false;
    Ref<zeroGravityRoomSystem> currentZeroGravityRoom;  ///< The room the character is in.

    List<bool> materialToChange;  ///< One for each material of the character mesh: whether the power recolours it.
    Ref<engine::Renderer> characterMeshRenderer;  ///< The renderer whose materials the power recolours.
    void setMeshCharacter(Ref<engine::SkinnedMeshRenderer> mesh);
};

}  // namespace Velmora

#pragma once

#include "framework/Framework.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Velmora {

class playerCamera;
class playerController;

/// The scope view of one character: while it aims a weapon that allows the sight for the current view, a full-screen
/// sight panel shows, the camera rig takes a sniper state and the field of view narrows; when aiming ends, the camera
/// state from before comes back.
class simpleSniperSightSystem : public engine::Component {
public:
    // Settings
    bool sniperSightThirdPersonEnabled = true;
    bool sniperSightFirstPersonEnabled = true;
    std::string sniperCameraThirdPersonStateName = "Sniper Camera View Third Person";
    std::string sniperCameraFirstPersonStateName = "Sniper Camera View First Person";
    float newCameraFovValue = 10;  ///< Field of view while the sight is on.
    bool changeFovSmoothly = false;  ///< Reach the field of view at `changeFovSpeed` instead of at once.
    float changeFovSpeed = 0;
    Ref<SceneObject> sniperSightPanelGameObject;  ///< The full-screen sight.
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerController> mainPlayerController;
    Ref<engine::Camera> weaponsCamera;  ///< Draws the first-person weapons; off while the sight is on.

    // Run-time state
    bool sniperSightActive = false;
    std::string previuousCameraState;  ///< The camera state to return to; empty when none.
    bool sniperSightActivePreviously = false;  ///< Switched off from outside, and may come back.
    RoutineHandle sniperSightCoroutine;  ///< The switch of the camera, a frame after the sight went on.

    /// Sight on or off, when the sight is allowed for the current view and the camera is free.
    void enableOrDisableSniperSight(bool state);
    void disableSniperSight();
    /// Around an action that needs the normal view: off, and remembered as suspended.
    void disableSniperSightIfActive();
    /// Back on after a suspension while the character still aims; the suspension is forgotten in any case.
    void enableSniperSightIfActivePreviously();

private:
    void setSniperSightState(bool state, bool isFirstPerson);
    Routine switchCameraToSight(bool isFirstPerson);
};

}  // namespace Velmora

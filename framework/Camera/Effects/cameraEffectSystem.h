#pragma once

#include "engine/Rendering/Camera.h"
#include "framework/Framework.h"

namespace engine {
class RenderTexture;
}

namespace Velmora {

class cameraEffect;
class extraCameraEffectSystem;

/// Puts one full-screen effect at a time on the player's camera, chosen from a named list. The player can step through
/// the list; level scripts switch effects by name, and the one marked main comes back whenever effects are switched
/// on again.
class cameraEffectSystem : public engine::Component {
public:
    /// One effect of the list.
    struct cameraEffectInfo {
        std::string Name;
        bool activeAsMainCameraEffect = false;  ///< Becomes current whenever effects are switched off.
        Ref<cameraEffect> mainCameraEffect;
        CallbackList<> eventToEnableEffect;
        CallbackList<> eventToDisableEffect;
    };

    bool cameraEffectEnabled = true;
    bool renderEffectActive = true;
    bool startWithCameraEffectActive = false;
    bool cameraEffectChangeDisabled =
        false;  ///< Only the switch-on at the start is made; every later change is refused.
    int currentCameraEffectIndex = 0;
    bool renderExtraCameras = false;  ///< The other cameras of `extraCameraEffectSystemList` switch with it.
    List<Ref<extraCameraEffectSystem>> extraCameraEffectSystemList;
    bool cameraEffectActive = false;
    Ref<cameraEffect> currentCameraEffect;
    List<cameraEffectInfo> cameraEffectInfoList;
    Ref<engine::Camera> mainCamera;  ///< The scene's main camera when unset.
    bool cameraEffectAtStartConfigured = false;

    void setCameraEffectActiveState(bool state);
    void setCameraEffectByName(const std::string& cameraEffectName);
    /// Also marks that effect, and it alone, as the main one.
    void setMainCameraEffectByName(const std::string& cameraEffectName);
    void disableMainCameraEffectActiveState(const std::string& cameraEffectName);
    void setIfCurrentCameraEffectRemainActive(bool state);
    /// Switches on with the main effect, when one is marked.
    void checkIfMainCameraEffectsAreActive();
    /// Whether a change of effect would be accepted now.
    bool canUseCameraEffect() const;
    void enableOrDisableCameraEffectActive();
    void setCurrentCameraEffect(Ref<cameraEffect> effect) { currentCameraEffect = effect; }
    void setNextCameraEffect();
    void setPreviousCameraEffect();
    /// Draws the current effect for another camera.
    void extraRenderImage(Shared<engine::RenderTexture> source, Shared<engine::RenderTexture> destination,
                          Ref<engine::Camera> camera);
    /// The current effect's pass as the main camera applies it; nothing while effects are off.
    engine::ScreenEffect currentScreenEffect();

    void inputSetNextCameraEffect() { setNextCameraEffect(); }
    void inputSetPreviousCameraEffect() { setPreviousCameraEffect(); }
    void inputEnableOrDisableCameraEffectActive() { enableOrDisableCameraEffectActive(); }

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    bool acceptChange();
    int indexOfEffect(const std::string& name) const;
    void stepEffect(int step);
    void showOnCamera(bool shown);

    engine::ScreenEffect cameraOwnEffect;  ///< What the camera showed before an effect took it.
    bool cameraEffectShown = false;
};

}  // namespace Velmora

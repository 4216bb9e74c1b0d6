/*
 * Keeps one entry of a named effect list current and puts its pass on the main camera, giving the
 * camera's own effect back when effects go off. Requests by name, step or toggle must pass
 * acceptChange; setCameraEffectActiveState then moves the on/off flag, the component's enabled
 * state and the entry's events together. The pass itself is set later: onLateUpdate decides each
 * frame whether it should show, and showOnCamera writes it. The index picks the entry, while
 * currentCameraEffect is what gets drawn, so the index can move before the drawn effect follows.
 */
#include "framework/Camera/Effects/cameraEffectSystem.h"

#include "engine/Rendering/RenderTexture.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/Effects/cameraEffect.h"
#include "framework/Camera/Effects/extraCameraEffectSystem.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

void cameraEffectSystem::onStart() {
    if (!mainCamera) mainCamera = Camera::main();
    if (startWithCameraEffectActive)
        setCameraEffectActiveState(true);
    else
        setEnabled(false);
}

// With changes disabled, a system that starts active still lets one change through, normally the
// switch-on made in onStart.
bool cameraEffectSystem::canUseCameraEffect() const {
    if (!cameraEffectEnabled) return false;
    return !cameraEffectChangeDisabled || (startWithCameraEffectActive && !cameraEffectAtStartConfigured);
}

// Unlike canUseCameraEffect this has a side effect: it uses up the single start change.
bool cameraEffectSystem::acceptChange() {
    if (!canUseCameraEffect()) return false;
    if (startWithCameraEffectActive) cameraEffectAtStartConfigured = true;
    return true;
}

int cameraEffectSystem::indexOfEffect(const std::string& name) const {
    return indexOfName(cameraEffectInfoList, name);
}

void cameraEffectSystem::setCameraEffectActiveState(bool state) {
    if (!acceptChange()) return;

    // Switching off moves the index to the marked entry, so that the next switch-on takes that one
    // up. The loop has no break, so the last of several marked entries wins; with none marked the
    // index stays.
    if (!state) {
        for (int index = 0; index < cameraEffectInfoList.count(); index++) {
            if (!cameraEffectInfoList[index].activeAsMainCameraEffect) continue;
            Log::debug("main camera effect active {}", cameraEffectInfoList[index].Name);
            currentCameraEffectIndex = index;
        }
    }

    cameraEffectActive = state;
    setEnabled(state);
    // With an index outside the list the flag still changes, but no event fires and
    // currentCameraEffect stays as it was.
    if (cameraEffectInfoList.hasIndex(currentCameraEffectIndex)) {
        cameraEffectInfo& entry = cameraEffectInfoList[currentCameraEffectIndex];
        if (state) currentCameraEffect = entry.mainCameraEffect;
        if (state)
            entry.eventToEnableEffect();
        else
            entry.eventToDisableEffect();
    }
    // The component has just been disabled, so the camera gets its own effect back here and does
    // not wait for onLateUpdate.
    if (!state) showOnCamera(false);

    if (renderExtraCameras)
        for (const Ref<extraCameraEffectSystem>& extra : extraCameraEffectSystemList)
            if (extra) extra->setEnabled(state);
}

void cameraEffectSystem::setCameraEffectByName(const std::string& cameraEffectName) {
    const int index = indexOfEffect(cameraEffectName);
    if (index < 0) return;
    currentCameraEffectIndex = index;
    setCameraEffectActiveState(true);
}

void cameraEffectSystem::setMainCameraEffectByName(const std::string& cameraEffectName) {
    const int index = indexOfEffect(cameraEffectName);
    if (index < 0) return;
    for (int other = 0; other < cameraEffectInfoList.count(); other++)
        cameraEffectInfoList[other].activeAsMainCameraEffect = other == index;
    currentCameraEffectIndex = index;
    setCameraEffectActiveState(true);
}

void cameraEffectSystem::disableMainCameraEffectActiveState(const std::string& cameraEffectName) {
    const int index = indexOfEffect(cameraEffectName);
    if (index < 0) return;
    // Cleared before the switch-off, whose search for a marked entry would otherwise settle on
    // this one again.
    cameraEffectInfoList[index].activeAsMainCameraEffect = false;
    currentCameraEffectIndex = index;
    setCameraEffectActiveState(false);
}

void cameraEffectSystem::setIfCurrentCameraEffectRemainActive(bool state) {
    if (!state) {
        if (cameraEffectActive) setCameraEffectActiveState(false);
        return;
    }
    // The first marked entry is taken here; with none marked, the effect at the present index is
    // switched on.
    const int index =
        cameraEffectInfoList.indexWhere([](const cameraEffectInfo& it) { return it.activeAsMainCameraEffect; });
    if (index >= 0) {
        Log::debug("main camera effect active {}", cameraEffectInfoList[index].Name);
        currentCameraEffectIndex = index;
    }
    setCameraEffectActiveState(true);
}

void cameraEffectSystem::checkIfMainCameraEffectsAreActive() {
    if (cameraEffectInfoList.find([](const cameraEffectInfo& it) { return it.activeAsMainCameraEffect; }))
        setIfCurrentCameraEffectRemainActive(true);
}

void cameraEffectSystem::enableOrDisableCameraEffectActive() {
    setCameraEffectActiveState(!cameraEffectActive);
}

void cameraEffectSystem::setNextCameraEffect() {
    stepEffect(1);
}

void cameraEffectSystem::setPreviousCameraEffect() {
    stepEffect(-1);
}

void cameraEffectSystem::stepEffect(int step) {
    if (!acceptChange() || cameraEffectInfoList.count() == 0) return;
    if (cameraEffectInfoList.hasIndex(currentCameraEffectIndex))
        cameraEffectInfoList[currentCameraEffectIndex].eventToDisableEffect();
    const int count = cameraEffectInfoList.count();
    // Wraps at both ends; count is added because % keeps the sign in C++. With 3 entries, index 0
    // and step -1 give (-1 + 3) % 3 = 2, and index 2 and step 1 give 0.
    currentCameraEffectIndex = ((currentCameraEffectIndex + step) % count + count) % count;
    cameraEffectInfo& entry = cameraEffectInfoList[currentCameraEffectIndex];
    currentCameraEffect = entry.mainCameraEffect;
    entry.eventToEnableEffect();
    if (!cameraEffectActive) setCameraEffectActiveState(true);
}

void cameraEffectSystem::extraRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination,
                                          Ref<Camera>) {
    // The effect receives mainCamera, not the camera passed in, so anything it derives from a
    // camera follows the player's view.
    if (currentCameraEffect) currentCameraEffect->renderEffect(std::move(source), std::move(destination), mainCamera);
}

ScreenEffect cameraEffectSystem::currentScreenEffect() {
    if (!renderEffectActive || !cameraEffectActive || !currentCameraEffect || !currentCameraEffect->useRenderEffect)
        return {};
    return currentCameraEffect->screenEffect(mainCamera);
}

void cameraEffectSystem::onLateUpdate() {
    // Just before the picture is drawn, so that the camera finishes it through the current effect.
    const bool shown =
        renderEffectActive && cameraEffectActive && currentCameraEffect && currentCameraEffect->useRenderEffect;
    showOnCamera(shown);
}

// Showing requires a non-null currentCameraEffect, which onLateUpdate checks before it asks for
// it.
void cameraEffectSystem::showOnCamera(bool shown) {
    if (!mainCamera) return;
    if (shown) {
        // Saved on the first shown frame only. Later the camera already holds an effect from the
        // list, and saving that would lose the camera's own.
        if (!cameraEffectShown) cameraOwnEffect = mainCamera->effect;
        mainCamera->effect = currentCameraEffect->screenEffect(mainCamera);
        cameraEffectShown = true;
    } else if (cameraEffectShown) {
        mainCamera->effect = cameraOwnEffect;
        cameraEffectShown = false;
    }
}

}  // namespace Velmora

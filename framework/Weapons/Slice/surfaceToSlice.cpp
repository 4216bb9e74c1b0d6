/*
 * Decides whether a surface may be cut now and hands its cut settings on to the pieces of a cut.
 * The time of the last cut and the remaining cut count link the two: copying stamps the time and
 * passes on a reduced count, and the next check reads both. The rest fires the optional cut event
 * and slow motion, or reads and sets single fields.
 */
#include "framework/Weapons/Slice/surfaceToSlice.h"

#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Weapons/Slice/simpleSliceSystem.h"

namespace Velmora {

using namespace engine;

// A spent cut count refuses whatever the time. The delay comparison is strict: last cut at 10 with
// a delay of 0.5 refuses up to and including 10.5. Whether the surface is enabled is not tested
// here.
bool surfaceToSlice::sliceCanBeActivated(float minDelayToSliceSameObject) const {
    if (useLimitedNumberOfCuts && limitedNumberOfCuts < 1) return false;
    return Time::now() > lastTimeSliced + minDelayToSliceSameObject;
}

// Copies from this surface into the argument. The time is stamped before the null check, so a call
// without a target still starts this surface's delay.
void surfaceToSlice::copySurfaceInfo(Ref<surfaceToSlice> surfaceToCopy) {
    lastTimeSliced = Time::now();
    if (!surfaceToCopy) return;
    surfaceToCopy->crossSectionMaterial = crossSectionMaterial;
    surfaceToCopy->setNewTagOnCut = setNewTagOnCut;
    surfaceToCopy->newTagOnCut = newTagOnCut;
    surfaceToCopy->setNewLayerOnCut = setNewLayerOnCut;
    surfaceToCopy->newLayerOnCut = newLayerOnCut;
    surfaceToCopy->cutMultipleTimesActive = cutMultipleTimesActive;
    // The count drops on the receiver only: with 3 left here, each piece that is handed the
    // settings gets 2 of its own.
    if (useLimitedNumberOfCuts) {
        surfaceToCopy->useLimitedNumberOfCuts = true;
        surfaceToCopy->limitedNumberOfCuts = limitedNumberOfCuts - 1;
    }
    surfaceToCopy->useCustomForceAmount = useCustomForceAmount;
    surfaceToCopy->customForceAmount = customForceAmount;
    surfaceToCopy->useBoxCollider = useBoxCollider;
    // Makes a fresh piece wait out the delay too.
    surfaceToCopy->lastTimeSliced = lastTimeSliced;
}

void surfaceToSlice::checkEventOnCut() {
    if (useEventOnCut) eventOnCut();
}

void surfaceToSlice::checkTimeBulletOnCut() {
    if (useTimeBulletOnSliceEnabled) VLM_Utils::activateTimeBulletXSeconds(timeBulletDuration, timeScale);
}

void surfaceToSlice::setCutSurfaceEnabledState(bool state) {
    cutSurfaceEnabled = state;
    if (showDebugPrint) Log::debug("Set Cut Surface Enabled State {}", state ? "True" : "False");
}

void surfaceToSlice::setIgnoreRegularDamageIfCutSurfaceNotEnabledState(bool state) {
    ignoreRegularDamageIfCutSurfaceNotEnabled = state;
}

void surfaceToSlice::setUseTimeBulletValue(bool state) {
    useTimeBulletOnSliceEnabled = state;
}

void surfaceToSlice::setCrossSectionMaterial(Shared<Material> material) {
    crossSectionMaterial = std::move(material);
}

// A null object keeps the slice system set before.
void surfaceToSlice::setMainSimpleSliceSystem(Ref<SceneObject> newObject) {
    if (newObject) mainSimpleSliceSystem = newObject->getComponent<simpleSliceSystem>();
}

bool surfaceToSlice::isObjectCharacter() const {
    return objectIsCharacter;
}

bool surfaceToSlice::isCutSurfaceEnabled() const {
    return cutSurfaceEnabled;
}

bool surfaceToSlice::isIgnoreRegularDamageIfCutSurfaceNotEnabled() const {
    return ignoreRegularDamageIfCutSurfaceNotEnabled;
}

float surfaceToSlice::getLastTimeSliced() const {
    return lastTimeSliced;
}

Ref<simpleSliceSystem> surfaceToSlice::getMainSimpleSliceSystem() const {
    return mainSimpleSliceSystem;
}

Shared<Material> surfaceToSlice::getCrossSectionMaterial() const {
    return crossSectionMaterial;
}

void surfaceToSlice::setCutSurfaceEnabledStateFromEditor(bool state) {
    setCutSurfaceEnabledState(state);
    updateComponent();
}

void surfaceToSlice::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora

#include "framework/Player/characterStateIconSystem.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/WorldLabel.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Health/healthBarManagementSystem.h"
#include "framework/Health/playerHealthBarManagementSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {
/// The share of the icon's box that may come down over the health bar: the box is a line of text, taller than the
/// mark in it, so its edge overlaps the bar before the mark does.
constexpr float iconBoxOverBarShare = 0.25f;
}  // namespace

void characterStateIconSystem::onStart() {
    for (characterStateInfo& state : characterStateInfoList) {
        if (state.stateClip) state.stateClipAudioElement.clip = state.stateClip;
        if (mainAudioSource) state.stateClipAudioElement.audioSource = mainAudioSource;
    }
}

const characterStateInfo* characterStateIconSystem::currentCharacterState() const {
    if (currentCharacterStateIndex < 0 || currentCharacterStateIndex >= characterStateInfoList.count()) return nullptr;
    return &characterStateInfoList[currentCharacterStateIndex];
}

characterStateInfo* characterStateIconSystem::currentStateRecord() {
    if (currentCharacterStateIndex < 0 || currentCharacterStateIndex >= characterStateInfoList.count()) return nullptr;
    return &characterStateInfoList[currentCharacterStateIndex];
}

void characterStateIconSystem::setCharacterStateIcon(const std::string& stateName) {
    if (!statesEnabled || stateName == currentCharacterStateName) return;
    // A name of no state used to hide every icon and leave a self-hiding one's timer running on nothing.
    const int found = indexOfName(characterStateInfoList, stateName);
    if (found < 0) return;

    if (!playerControllerManagerLocated) playerControllerManagerLocated = static_cast<bool>(playerControllerManager);

    for (int index = 0; index < characterStateInfoList.count(); ++index) {
        characterStateInfo& state = characterStateInfoList[index];
        if (index != found) {
            enableOrDisableCharacterIcon(state, false);
            continue;
        }
        currentCharacterStateName = state.Name;
        currentCharacterStateIndex = index;
        makeIconCurrent(state);
        enableOrDisableCharacterIcon(state, true);
        hideAfterTime = state.hideAfterTime;
        if (state.hideAfterTime) state.lastTimeHidden = Time::now();
        if (state.useSound) Audio::AudioPlayer::PlayOneShot(&state.stateClipAudioElement, object(), 1);
    }
}

void characterStateIconSystem::makeIconCurrent(const characterStateInfo& state) {
    putIconBack();
    currentIconTransform = state.stateIcon ? Ref<Transform>(state.stateIcon->transform()) : nullptr;
    currentIconAssigned = static_cast<bool>(currentIconTransform);
    if (!healthBars) healthBars = findComponent<healthBarManagementSystem>();
    if (!currentIconAssigned) return;
    currentIconOwnPosition = currentIconTransform->localPosition();
    currentIconOwnScale = currentIconTransform->localScale();
}

void characterStateIconSystem::putIconBack() {
    currentIconPixelHeight = 0;
    if (!currentIconAssigned || !currentIconTransform) return;
    currentIconTransform->setLocalPosition(currentIconOwnPosition);
    currentIconTransform->setLocalScale(currentIconOwnScale);
}

void characterStateIconSystem::disableCharacterStateIcon() {
    for (characterStateInfo& state : characterStateInfoList) enableOrDisableCharacterIcon(state, false);
    currentCharacterStateName.clear();
    // Forgotten as well, or a change of view would show the hidden icon again.
    forgetCurrentState();
}

void characterStateIconSystem::checkCharacterStateIconForViewChange() {
    if (!currentIconAssigned) return;
    if (characterStateInfo* state = currentStateRecord()) enableOrDisableCharacterIcon(*state, true);
}

void characterStateIconSystem::locateCamera() {
    if (mainCameraTransformLocated) return;
    if (!mainCameraTransform) mainCameraTransform = VLM_Utils::findMainPlayerCameraTransformOnScene();
    mainCameraTransformLocated = static_cast<bool>(mainCameraTransform);
}

void characterStateIconSystem::enableOrDisableCharacterIcon(characterStateInfo& state, bool on) {
    if (!statesEnabled) return;
    locateCamera();

    if (!playerControllerManagerLocated) {
        setIconState(state.stateIconOnScreen, state.iconFirstPersonActiveState, on);
        setIconState(state.stateIcon, state.iconThirdPersonActiveState, on);
    } else if (playerControllerManager->isPlayerOnFirstPerson() || playerControllerManager->isUsingDevice() ||
               useIconsOnlyOnScreen) {
        setIconState(state.stateIcon, state.iconThirdPersonActiveState, false);
        setIconState(state.stateIconOnScreen, state.iconFirstPersonActiveState, on);
    } else {
        setIconState(state.stateIcon, state.iconThirdPersonActiveState, on);
        setIconState(state.stateIconOnScreen, state.iconFirstPersonActiveState, false);
    }
}

void characterStateIconSystem::setIconState(const Ref<SceneObject>& icon, bool& remembered, bool on) {
    if (!icon || remembered == on) return;
    remembered = on;
    icon->setActive(on);
}

void characterStateIconSystem::onUpdate() {
    hideCurrentStateAfterItsTime();
    keepIconAboveHealthBar();
    turnIconToCamera();
}

void characterStateIconSystem::hideCurrentStateAfterItsTime() {
    if (!hideAfterTime) return;
    characterStateInfo* state = currentStateRecord();
    if (!state) {
        hideAfterTime = false;
        return;
    }
    if (Time::now() <= state->lastTimeHidden + state->hideAfterTimeAmount) return;

    enableOrDisableCharacterIcon(*state, false);
    forgetCurrentState();
    currentCharacterStateName.clear();
}

void characterStateIconSystem::forgetCurrentState() {
    putIconBack();
    hideAfterTime = false;
    currentCharacterStateIndex = -1;
    currentIconTransform = nullptr;
    currentIconAssigned = false;
}

void characterStateIconSystem::turnIconToCamera() {
    if (!currentIconAssigned || !currentIconTransform || !mainCameraTransformLocated || !mainCameraTransform) return;
    if (playerControllerManagerLocated && (playerControllerManager->isPlayerOnFirstPerson() || useIconsOnlyOnScreen))
        return;

    directionToCamera = currentIconTransform->position() - mainCameraTransform->position();
    currentIconTransform->setRotation(Quat::lookRotation(directionToCamera));
}

void characterStateIconSystem::keepIconAboveHealthBar() {
    if (!currentIconAssigned || !currentIconTransform) return;
    putIconBack();
    if (!currentIconTransform->object().isActiveInHierarchy()) return;
    if (Camera* camera = iconCamera()) shrinkIconToPicture(*camera);

    // The bar is drawn on the screen over whatever stands behind it, so the icon is placed by the bar's pixels: the
    // same height in the world lies a few pixels from the bar far off and inside it up close.
    if (healthBars) {
        for (const Ref<playerHealthBarManagementSystem>& player : healthBars->playerHealthBarManagementSystemList) {
            if (!player || !player->mainCamera) continue;
            const std::optional<Rect> bar = player->shownBarScreenRect(transform());
            if (!bar) continue;
            placeIconByHealthBar(*player->mainCamera, *bar);
            return;
        }
    }
    if (Camera* camera = iconCamera()) keepIconInsidePicture(*camera);
}

Camera* characterStateIconSystem::iconCamera() const {
    if (!mainCameraTransform) return nullptr;
    return mainCameraTransform->getComponent<Camera>().get();
}

void characterStateIconSystem::shrinkIconToPicture(const Camera& camera) {
    const Vec3 own = camera.worldToScreen(currentIconTransform->position());
    if (own.z <= camera.nearClip) return;
    const iconReach reach = iconReachOnScreen(camera, own.z);
    const float height = reach.above + reach.below;
    const float tallest = camera.pixelRect().height * tallestIconShareOfPicture;
    currentIconPixelHeight = height;
    if (height <= tallest || height <= 0) return;
    // A mark of a fixed size in the world would take a fifth of the picture over a guard at arm's length.
    currentIconTransform->setLocalScale(currentIconOwnScale * (tallest / height));
    currentIconPixelHeight = tallest;
}

characterStateIconSystem::iconReach characterStateIconSystem::iconReachOnScreen(const Camera& camera,
                                                                                float depth) const {
    iconReach reach;
    const Ref<WorldLabel> label = currentIconTransform->object().getComponent<WorldLabel>();
    if (!label) return reach;
    const float pixelsPerMetre = camera.pixelRect().height / (2 * camera.halfSizeAt(depth).y);
    const float scale = currentIconTransform->worldScale().y * pixelsPerMetre;
    const Rect drawn = label->rect();
    reach.below = std::max(0.0f, -drawn.y) * scale;
    reach.above = std::max(0.0f, drawn.y + drawn.height) * scale;
    reach.left = std::max(0.0f, -drawn.x) * currentIconTransform->worldScale().x * pixelsPerMetre;
    return reach;
}

void characterStateIconSystem::placeIconByHealthBar(const Camera& camera, const Rect& bar) {
    const Vec3 own = camera.worldToScreen(currentIconTransform->position());
    if (own.z <= camera.nearClip) return;

    const iconReach reach = iconReachOnScreen(camera, own.z);
    const Rect picture = camera.pixelRect();
    const float pictureTop = picture.y + picture.height - iconPixelsInsidePicture;
    Vec2 origin = {bar.center().x, bar.y + bar.height + iconPixelsAboveHealthBar + reach.below};
    // A bar near the top of the picture, as over a guard close by while the camera looks up at him, leaves the icon
    // too little room above it: it comes down inside the edge, and where that would put it over the bar it stands
    // beside the bar's right end instead, rather than be cut off by the edge.
    const float shortOfRoom = origin.y + reach.above - pictureTop;
    if (shortOfRoom > iconPixelsAboveHealthBar + iconBoxOverBarShare * (reach.above + reach.below)) {
        origin.x = bar.x + bar.width + iconPixelsAboveHealthBar + reach.left;
        origin.y = bar.center().y + (reach.below - reach.above) / 2;
    }
    origin.y = std::min(origin.y, pictureTop - reach.above);
    currentIconTransform->setPosition(camera.screenToWorld({origin.x, origin.y, own.z}));
}

void characterStateIconSystem::keepIconInsidePicture(const Camera& camera) {
    const Vec3 own = camera.worldToScreen(currentIconTransform->position());
    if (own.z <= camera.nearClip) return;
    const Rect picture = camera.pixelRect();
    // Only an icon over a character in the picture is brought in: one beside or below it stays with him.
    if (own.x < picture.x || own.x > picture.x + picture.width || own.y < picture.y) return;

    const float highest = picture.y + picture.height - iconPixelsInsidePicture - iconReachOnScreen(camera, own.z).above;
    if (own.y <= highest) return;
    currentIconTransform->setPosition(camera.screenToWorld({own.x, highest, own.z}));
}

}  // namespace Velmora

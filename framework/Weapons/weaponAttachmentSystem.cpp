/*
 * Applies a weapon's attachments by raising their event lists, switching models and the parts they
 * replace, and playing sounds. Three flags describe an attachment: enabled means owned, active
 * means chosen, and currentlyActive means its effects are on, so a carry-only attachment can be
 * chosen while its effects are off. onStart wires the audio and the manager and starts a delayed
 * routine that turns the stored flags into events and visible parts. After that setAttachmentState
 * changes the choice of one place, while setAttachmentsState switches the carry-only effects on
 * drawing and keeping the weapon. Call assignWeaponToAttachment before the start unless the
 * references are already set, because onStart ends early without a manager.
 */
#include "framework/Weapons/weaponAttachmentSystem.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Widget.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponSystem.h"
#include "framework/Weapons/weaponsAttachmentUIManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Real seconds after the start before the authored attachments are applied, so that the weapon is wired first.
constexpr float initialStateDelay = 0.4f;

}  // namespace

void weaponAttachmentSystem::onStart() {
    // A clip or source is written only when one is set, so an element that was given its own clip
    // keeps it when the separate sound field is empty.
    const auto prepare = [this](Audio::AudioElement& element, const Shared<AudioClip>& clip) {
        if (clip) element.clip = clip;
        if (mainAudioSource) element.audioSource = mainAudioSource;
    };
    for (attachmentPlace& place : attachmentInfoList)
        for (attachmentInfo& attachment : place.attachmentPlaceInfoList)
            prepare(attachment.selectAttachmentAudioElement, attachment.selectAttachmentSound);
    prepare(removeAttachmentAudioElement, removeAttachmentSound);
    prepare(startEditWeaponAudioElement, startEditWeaponSound);
    prepare(stopEditWeaponAudioElement, stopEditWeaponSound);

    // Without a manager the sounds are ready, but the initial state is not applied and
    // weaponsManagerFound stays false, which keeps the editor's step and input loops idle.
    if (!weaponsManager) return;
    mainCamera = weaponsManager->getMainCamera();
    mainCameraTransform = weaponsManager->getMainCameraTransform();
    if (const Ref<playerCamera> rig = weaponsManager->playerCameraManager) {
        mainCanvasSizeDelta = rig->getMainCanvasSizeDelta();
        // Half the canvas moves the origin from a corner to the centre in toCanvas. A canvas of
        // 1920 by 1080 gives 960 by 540.
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
    }
    usingScreenSpaceCamera = weaponsManager->isUsingScreenSpaceCamera();
    touchPlatform = touchJoystick::checkTouchPlatform();
    weaponsManagerFound = true;
    restart(initialStateCoroutine, setInitialState());
}

Routine weaponAttachmentSystem::setInitialState() {
    // The flags are read only after this wait, so values restored meanwhile through
    // initializeAttachmentValues are still the ones that get applied.
    co_await realSeconds(initialStateDelay);
    applyInitialState();
}

// Derives currentlyActive, the selected index and the visible parts from the enabled and active
// flags, and plays no sound. If several entries of a place are active the last one sets the index:
// with the first and third active it ends at 3.
void weaponAttachmentSystem::applyInitialState() {
    for (attachmentPlace& place : attachmentInfoList) {
        // The grip of an earlier place belongs to that place; a place starts without one of its own.
        const attachmentInfo* lastApplied = nullptr;
        bool placeHasActiveAttachment = false;
        for (int i = 0; i < place.attachmentPlaceInfoList.count(); ++i) {
            attachmentInfo& attachment = place.attachmentPlaceInfoList[i];
            // A disabled place takes its attachments with it: each falls into the last branch
            // below, loses its active flag, and the place shows its replaced parts again.
            if (!place.attachmentPlaceEnabled) attachment.attachmentEnabled = false;
            if (attachment.attachmentEnabled) {
                recordWeaponForModifiers();
                // A carry-only attachment is never activated here, even with the weapon in hand.
                // Its choice is kept in the index and the active flag, and setAttachmentsState
                // applies the effects on the next draw.
                if (attachment.onlyEnabledWhileCarrying) {
                    if (!isWeaponCarried()) attachment.deactivateEvent();
                    if (attachment.attachmentActive) place.currentAttachmentSelectedIndex = i + 1;
                } else if (attachment.attachmentActive) {
                    attachment.currentlyActive = true;
                    attachment.activateEvent();
                    place.currentAttachmentSelectedIndex = i + 1;
                    lastApplied = &attachment;
                } else {
                    attachment.currentlyActive = false;
                    attachment.deactivateEvent();
                }
            } else {
                // An attachment that is not owned cannot stay chosen. Its flags are cleared
                // without raising the deactivate event, since nothing was applied for it here.
                attachment.attachmentActive = false;
                attachment.currentlyActive = false;
            }
            showPart(attachment.attachmentGameObject, attachment.attachmentActive);
            if (attachment.attachmentActive) placeHasActiveAttachment = true;
        }

        if (placeHasActiveAttachment) attachmentsActiveInWeapon = true;
        for (const Ref<SceneObject>& part : place.objectToReplace) showPart(part, !placeHasActiveAttachment);

        // The supporting hand can follow only one attachment, so the last one applied decides.
        // Carry-only attachments do not count, because lastApplied is set only in the branch that
        // activates at once.
        if (lastApplied && lastApplied->useEventHandPosition) {
            if (placeHasActiveAttachment)
                lastApplied->activateEventHandPosition();
            else
                lastApplied->deactivateEventHandPosition();
        }

        bool anyEnabled = false;
        for (const attachmentInfo& attachment : place.attachmentPlaceInfoList)
            anyEnabled = anyEnabled || attachment.attachmentEnabled;
        // A place without an owned attachment, or with an empty list, is switched off and drops
        // out of the menu. pickupAttachment switches it on again.
        if (!anyEnabled) place.attachmentPlaceEnabled = false;
    }
}

// The name decides what is chosen; attachmentPlaceListIndex serves only the sound and the second
// handling at the end. The whole place is walked so that choosing one entry removes the others:
// choosing the second of three owned attachments raises deactivate on the first and third,
// activate on the second, and sets the index to 2.
void weaponAttachmentSystem::setAttachmentState(bool state, int attachmentInfoListIndex, int attachmentPlaceListIndex,
                                                const std::string& attachmentName) {
    if (!attachmentInfoList.hasIndex(attachmentInfoListIndex)) return;
    attachmentPlace& place = attachmentInfoList[attachmentInfoListIndex];
    const bool carried = isWeaponCarried();
    bool nameMatched = false;

    for (int i = 0; i < place.attachmentPlaceInfoList.count(); ++i) {
        attachmentInfo& attachment = place.attachmentPlaceInfoList[i];
        // Attachments that are not owned raise no events. A name found only on such an entry
        // leaves nameMatched false, so the call ends like a removal, with the removal sound and
        // the replaced parts shown.
        if (!attachment.attachmentEnabled) continue;
        const bool matches = attachment.Name == attachmentName;
        const bool applied = state && matches;
        attachment.attachmentActive = applied;
        recordWeaponForModifiers();
        if (applied) {
            nameMatched = true;
            // A carry-only attachment chosen while the weapon is put away becomes active and its
            // model is shown, but its events wait until setAttachmentsState runs on the draw.
            const bool heldBack = attachment.onlyEnabledWhileCarrying && !carried;
            attachment.currentlyActive = !heldBack;
            if (!heldBack) {
                attachment.activateEvent();
                if (attachment.useEventHandPosition) attachment.activateEventHandPosition();
            }
            place.currentAttachmentSelectedIndex = i + 1;
        } else {
            attachment.currentlyActive = false;
            attachment.deactivateEvent();
            // Reached with a matching name only when state is false, that is when this very
            // attachment is taken off by name.
            if (matches) place.currentAttachmentSelectedIndex = 0;
            if (attachment.useEventHandPosition) attachment.deactivateEventHandPosition();
        }
        showPart(attachment.attachmentGameObject, applied);
        // The menu's no-attachment button passes an empty name, which does not equal any named
        // entry, so the test on the name above cannot reset the index and this line does it.
        if (attachmentName.empty()) place.currentAttachmentSelectedIndex = 0;
    }

    if (nameMatched && place.attachmentPlaceInfoList.hasIndex(attachmentPlaceListIndex))
        playSound(place.attachmentPlaceInfoList[attachmentPlaceListIndex].selectAttachmentAudioElement);
    else
        playSound(removeAttachmentAudioElement);

    // The replaced parts come back on a removal and also when the name belongs to no owned
    // attachment of the place.
    const bool noneChosen = !state || !nameMatched;
    for (const Ref<SceneObject>& part : place.objectToReplace) showPart(part, noneChosen);

    recordWeaponForModifiers();
    if (nameMatched && place.attachmentPlaceInfoList.hasIndex(attachmentPlaceListIndex)) {
        // As authored, the chosen attachment is handled once more: its events are raised a second time.
        attachmentInfo& chosen = place.attachmentPlaceInfoList[attachmentPlaceListIndex];
        // The loop above has already set the flag, so an index that points to the named entry
        // continues with activation. An index to another entry finds it inactive and raises that
        // entry's deactivate events again.
        if (!chosen.attachmentActive) {
            chosen.deactivateEvent();
            if (chosen.useEventHandPosition) chosen.deactivateEventHandPosition();
        } else if (!chosen.onlyEnabledWhileCarrying || carried) {
            chosen.activateEvent();
            if (chosen.useEventHandPosition) chosen.activateEventHandPosition();
            // A listener of the activate event may have switched the model off, so it is shown
            // again if it is not active by now.
            if (chosen.attachmentGameObject && !chosen.attachmentGameObject->active())
                showPart(chosen.attachmentGameObject, true);
        }
    }
}

// Passing false for changeCurrentState leaves choice and models alone, so drawing and keeping the
// weapon only switch effects on and off.
void weaponAttachmentSystem::checkAttachmentsOnDrawWeapon() {
    setAttachmentsState(true, false);
}

void weaponAttachmentSystem::checkAttachmentsOnKeepWeapon() {
    setAttachmentsState(false, false);
}

// Works on owned carry-only attachments in enabled places; the others are only looked at for the
// HUD. With changeCurrentState the choice and the model of each of them are overwritten with state
// first. Needs weaponsManager to be set.
void weaponAttachmentSystem::setAttachmentsState(bool state, bool changeCurrentState) {
    bool hudAttachmentFound = false;
    for (attachmentPlace& place : attachmentInfoList) {
        if (!place.attachmentPlaceEnabled) continue;
        bool carryOnlyApplied = false;
        for (attachmentInfo& attachment : place.attachmentPlaceInfoList) {
            if (!attachment.attachmentEnabled) continue;
            if (attachment.onlyEnabledWhileCarrying) {
                if (changeCurrentState) {
                    attachment.attachmentActive = state;
                    if (attachment.attachmentGameObject) attachment.attachmentGameObject->setActive(state);
                }
                recordWeaponForModifiers();
                // The active flag outlives the weapon being put away. A chosen laser goes to
                // currentlyActive false on keeping and, because it is still active, back to true
                // with its events on the next draw; entries that are not chosen raise nothing.
                if (attachment.attachmentActive) {
                    attachment.currentlyActive = state;
                    carryOnlyApplied = true;
                    if (state) {
                        attachment.activateEvent();
                        if (attachment.useEventHandPosition) attachment.activateEventHandPosition();
                        if (attachment.attachmentGameObject)
                            weaponsManager->setWeaponPartLayer(attachment.attachmentGameObject);
                    } else {
                        attachment.deactivateEvent();
                        if (attachment.useEventHandPosition) attachment.deactivateEventHandPosition();
                    }
                }
            }
            // Tested after the update above, so a carry-only attachment counts right after it was
            // applied and no longer counts right after it was removed.
            if (attachment.currentlyActive && attachment.attachmentUseHUD) {
                hudAttachmentFound = true;
                if (attachment.attachmentGameObject)
                    if (const Ref<Velmora::weaponSystem> second =
                            attachment.attachmentGameObject->getComponent<Velmora::weaponSystem>())
                        second->setUsingWeaponState(true);
            }
        }
        if (changeCurrentState && carryOnlyApplied)
            for (const Ref<SceneObject>& part : place.objectToReplace)
                if (part) part->setActive(false);
    }
    // This call only ever closes the panel. Opening it is left to checkAttachmentsHUD, which sends
    // the state both ways.
    if (!hudAttachmentFound) weaponsManager->setAttachmentPanelState(false);
}

void weaponAttachmentSystem::checkAttachmentsHUD() {
    bool hudAttachmentFound = false;
    for (const attachmentPlace& place : attachmentInfoList)
        for (const attachmentInfo& attachment : place.attachmentPlaceInfoList)
            if (attachment.currentlyActive && attachment.attachmentUseHUD) hudAttachmentFound = true;
    weaponsManager->setAttachmentPanelState(hudAttachmentFound);
}

// Looks at the choice, not at the effects, so a carry-only attachment on a weapon that is put away
// also counts.
bool weaponAttachmentSystem::isAttachmentAlreadyActiveOnWeapon(const std::string& attachmentName) {
    for (const attachmentPlace& place : attachmentInfoList)
        for (const attachmentInfo& attachment : place.attachmentPlaceInfoList)
            if (attachment.Name == attachmentName && attachment.attachmentActive) return true;
    return false;
}

// Entries already owned are passed over, so when two attachments share a name, the first call
// takes the first, the second call the other, and a third returns false.
bool weaponAttachmentSystem::pickupAttachment(const std::string& attachmentName) {
    for (int placeIndex = 0; placeIndex < attachmentInfoList.count(); ++placeIndex) {
        attachmentPlace& place = attachmentInfoList[placeIndex];
        for (int i = 0; i < place.attachmentPlaceInfoList.count(); ++i) {
            attachmentInfo& attachment = place.attachmentPlaceInfoList[i];
            if (attachment.attachmentEnabled || attachment.Name != attachmentName) continue;

            attachment.attachmentEnabled = true;
            attachment.attachmentActive = true;
            // The slot has no button until the menu is built. Nothing is lost then, because
            // createAttachmentMenu reads the flags set above.
            if (const Ref<Button> button = attachment.attachmentSlotManager.slotButton) {
                button->object().setActive(true);
                if (attachment.attachmentSlotManager.attachmentSelectedIcon)
                    attachment.attachmentSlotManager.attachmentSelectedIcon->setActive(true);
            }
            // The place may have been switched off for having nothing owned. Its panel returns,
            // and the no-attachment mark goes off because the new attachment is marked instead.
            if (!place.attachmentPlaceEnabled) {
                place.attachmentPlaceEnabled = true;
                if (const Ref<Widget> panel = place.attachmentIconManager.iconRectTransform)
                    panel->object().setActive(true);
                if (place.attachmentIconManager.notAttachmentButton.attachmentSelectedIcon)
                    place.attachmentIconManager.notAttachmentButton.attachmentSelectedIcon->setActive(false);
            }
            // setAttachmentState raises the events, plays the sound and removes the place's other
            // attachments. With setPickedAttachments off, only the flags and the menu objects
            // change.
            if (setPickedAttachments) setAttachmentState(true, placeIndex, i, attachment.Name);
            return true;
        }
    }
    return false;
}

// The names are gathered first, so listeners raised by a pickup cannot disturb the walk over the
// lists. A name is gathered once for each entry that has it, which gives duplicates their own
// call. With setPickedAttachments on, the last attachment newly picked up in a place remains the
// chosen one.
void weaponAttachmentSystem::enableAllAttachments() {
    List<std::string> names;
    for (const attachmentPlace& place : attachmentInfoList)
        for (const attachmentInfo& attachment : place.attachmentPlaceInfoList) names.add(attachment.Name);
    for (const std::string& name : names) pickupAttachment(name);
}

// Requiring currentlyActive keeps carry-only attachments silent while their weapon is put away,
// although they are still chosen.
void weaponAttachmentSystem::useEventOnPress() {
    for (const attachmentPlace& place : attachmentInfoList) {
        if (!place.attachmentPlaceEnabled) continue;
        for (const attachmentInfo& attachment : place.attachmentPlaceInfoList)
            if (attachment.attachmentEnabled && attachment.currentlyActive && attachment.useEventOnPress)
                attachment.eventOnPress();
    }
}

void weaponAttachmentSystem::useEventOnPressDown() {
    for (const attachmentPlace& place : attachmentInfoList) {
        if (!place.attachmentPlaceEnabled) continue;
        for (const attachmentInfo& attachment : place.attachmentPlaceInfoList)
            if (attachment.attachmentEnabled && attachment.currentlyActive && attachment.useEventOnPressDown)
                attachment.eventOnPressDown();
    }
}

void weaponAttachmentSystem::useEventOnPressUp() {
    for (const attachmentPlace& place : attachmentInfoList) {
        if (!place.attachmentPlaceEnabled) continue;
        for (const attachmentInfo& attachment : place.attachmentPlaceInfoList)
            if (attachment.attachmentEnabled && attachment.currentlyActive && attachment.useEventOnPressUp)
                attachment.eventOnPressUp();
    }
}

// An empty argument logs a warning and leaves the earlier references in place.
void weaponAttachmentSystem::assignWeaponToAttachment(Ref<IKWeaponSystem> IKWeapon) {
    if (!IKWeapon) {
        Log::warning(
            "WARNING: there is no player weapon system component configured in the component IK Weapon System of the "
            "weapon called :{}",
            object().name());
        return;
    }
    IKWeaponManager = IKWeapon;
    weaponsManager = IKWeapon->weaponsManager;
    weaponSystem = IKWeapon->weaponSystemManager;
    // The returns here and below keep the weapon references but leave the editor templates as they
    // were. If they are unset, createAttachmentMenu builds nothing and the editor runs without
    // panels.
    if (!weaponsManager) return;
    const Ref<playerComponentsManager> hub = weaponsManager->getComponent<playerComponentsManager>();
    const Ref<weaponsAttachmentUIManager> menus = hub ? hub->getWeaponsAttachmentUIManager() : nullptr;
    if (!menus) return;
    attachmentInfoGameObject = menus->attachmentInfoGameObject;
    attachmentSlotGameObject = menus->attachmentSlotGameObject;
    weaponAttachmentsMenu = menus->weaponAttachmentsMenu;
    attachmentHoverInfoPanelGameObject = menus->attachmentHoverInfoPanelGameObject;
    attachmentHoverInfoText = menus->attachmentHoverInfoText;
    weaponsCamera = menus->weaponsCamera;
}

// The manager is kept on purpose of later calls: isWeaponCarried then answers false, and
// recordWeaponForModifiers hands over an empty weapon.
void weaponAttachmentSystem::removeWeaponFromAttachment() {
    IKWeaponManager = {};
    weaponSystem = {};
}

// Entries carry no names, so their order is their identity: reordering places or attachments makes
// saved states land on the wrong ones. currentlyActive and the selected index are not saved, since
// applyInitialState derives them.
List<weaponAttachmentSystem::persistanceWeaponAttachmentPlaceInfo>
weaponAttachmentSystem::getPersistanceAttachmentWeaponInfoList() {
    List<persistanceWeaponAttachmentPlaceInfo> saved;
    for (const attachmentPlace& place : attachmentInfoList) {
        persistanceWeaponAttachmentPlaceInfo savedPlace;
        savedPlace.attachmentPlaceEnabled = place.attachmentPlaceEnabled;
        for (const attachmentInfo& attachment : place.attachmentPlaceInfoList)
            savedPlace.attachmentList.add({attachment.attachmentEnabled, attachment.attachmentActive});
        saved.add(std::move(savedPlace));
    }
    return saved;
}

// Only flags are written, with no events and no change to the models. With three places and two
// saved ones, the third keeps its own flags.
void weaponAttachmentSystem::initializeAttachmentValues(const List<persistanceWeaponAttachmentPlaceInfo>& savedPlaces) {
    for (int p = 0; p < attachmentInfoList.count() && p < savedPlaces.count(); ++p) {
        attachmentPlace& place = attachmentInfoList[p];
        const persistanceWeaponAttachmentPlaceInfo& savedPlace = savedPlaces[p];
        place.attachmentPlaceEnabled = savedPlace.attachmentPlaceEnabled;
        for (int i = 0; i < place.attachmentPlaceInfoList.count() && i < savedPlace.attachmentList.count(); ++i) {
            place.attachmentPlaceInfoList[i].attachmentEnabled = savedPlace.attachmentList[i].attachmentEnabled;
            place.attachmentPlaceInfoList[i].attachmentActive = savedPlace.attachmentList[i].attachmentActive;
        }
    }
}

// Changes the flag alone; events, models and an open menu are not touched.
void weaponAttachmentSystem::enableOrDisableAllAttachmentPlaces(bool state) {
    for (attachmentPlace& place : attachmentInfoList) place.attachmentPlaceEnabled = state;
}

void weaponAttachmentSystem::enableOrDisableAllAttachment(bool state, int attachmentPlaceIndex) {
    if (!attachmentInfoList.hasIndex(attachmentPlaceIndex)) return;
    for (attachmentInfo& attachment : attachmentInfoList[attachmentPlaceIndex].attachmentPlaceInfoList)
        attachment.attachmentEnabled = state;
}

// Does nothing without a manager, so callers may still go on and raise their events.
void weaponAttachmentSystem::recordWeaponForModifiers() {
    if (weaponsManager) weaponsManager->setCurrentWeaponSystemWithAttachment(weaponSystem);
}

bool weaponAttachmentSystem::isWeaponCarried() {
    return IKWeaponManager && IKWeaponManager->isPlayerCarringWeapon();
}

// The layer is set after the part is switched on and only when it is shown; hiding a part leaves
// its layer alone.
void weaponAttachmentSystem::showPart(Ref<SceneObject> part, bool shown) {
    if (!part) return;
    part->setActive(shown);
    if (shown && weaponsManager) weaponsManager->setWeaponPartLayer(part);
}

void weaponAttachmentSystem::playSound(Audio::AudioElement& element) {
    if (element.clip) Audio::AudioPlayer::PlayOneShot(&element, Ref(object()), 1);
}

}  // namespace Velmora

/*
 * Turns a projectile's hit into a slow on what it touched. The trigger handler plays the impact
 * sound, resolves the collider to a target, looks for a slow state there and starts it with the
 * projectile's own colour, factor and duration. The projectile is marked used and disabled whether
 * or not a slow state was found.
 */
#include "framework/Powers/slowDownTarget.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Health/characterDamageReceiver.h"
#include "framework/Player/characterPropertiesSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Powers/slowObject.h"
#include "framework/Projectiles/projectileInfo.h"

namespace Velmora {

using namespace engine;

void slowDownTarget::onTriggerEnter(Collider& other) {
    if (!canActivateEffect(Ref(other))) return;

    // Dereferenced without a check, so the projectile's info must be set before a hit gets this
    // far.
    projectileInfo& info = *currentProjectileInfo;
    if (info.impactAudioElement.clip) {
        info.impactAudioElement.audioSource = getComponent<AudioSource>();
        Audio::AudioPlayer::PlayOneShot(&info.impactAudioElement, Ref(object()), 1);
    }
    projectileUsed = true;

    if (const Ref<slowObject> slowState = slowStateOf(targetOf(other), characterStateAffectedName))
        slowState->startSlowOn(useSlowObjectColor, slowObjectsColor, slowValue, slowDownDuration);
    disableBullet(info.impactDisableTimer);
}

Ref<SceneObject> slowDownTarget::targetOf(Collider& collider) {
    // A body part stands for its character.
    if (const Ref<characterDamageReceiver> part = collider.object().getComponent<characterDamageReceiver>())
        if (part->character) return part->character;
    return Ref(collider.object());
}

// A `slowObject` directly on the target wins; only without one is the character's state of that
// name looked up. Null means the target cannot be slowed.
Ref<slowObject> slowDownTarget::slowStateOf(const Ref<SceneObject>& target, const std::string& stateName) {
    if (const Ref<slowObject> own = target->getComponent<slowObject>()) return own;
    const Ref<playerComponentsManager> hub = target->getComponent<playerComponentsManager>();
    if (!hub) return nullptr;
    const Ref<characterPropertiesSystem> states = hub->getCharacterPropertiesSystem();
    if (!states) return nullptr;
    return states->getCharacterStateAffectedInfoByName(stateName).as<slowObject>();
}

}  // namespace Velmora

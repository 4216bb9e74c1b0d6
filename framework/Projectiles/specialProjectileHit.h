#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Projectiles/projectileSystem.h"

namespace Velmora {

/// What every special shot's hit handler does first: passes the hit gate, plays the impact sound through the shot's
/// own audio source, counts the shot as used, notes the object hit and stops the body. False when the gate says no.
/// The body's velocity is handed back before it stops, for the spear.
inline bool startSpecialProjectileHit(projectileSystem& shot, Ref<engine::Collider> collider,
                                      Vec3* velocityBeforeImpact = nullptr) {
    if (!shot.canActivateEffect(collider)) return false;
    projectileInfo& info = *shot.currentProjectileInfo;
    if (info.impactAudioElement.clip) {
        info.impactAudioElement.audioSource = shot.getComponent<engine::AudioSource>();
        Audio::AudioPlayer::PlayOneShot(&info.impactAudioElement, Ref(shot.object()), 1);
    }
    shot.projectileUsed = true;
    shot.objectToDamage = Ref(collider->object());
    if (const Ref<engine::Rigidbody> body = shot.getProjectileRigibody()) {
        if (velocityBeforeImpact) *velocityBeforeImpact = body->velocity();
        body->setKinematic(true);
    }
    return true;
}

}  // namespace Velmora

/*
 * Gives the impact sound element its source clip, or leaves the element's own clip when no source
 * is set.
 */
#include "framework/Projectiles/projectileInfo.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

void projectileInfo::InitializeAudioElements() {
    if (impactSoundEffect) impactAudioElement.clip = impactSoundEffect;
}

}  // namespace Velmora

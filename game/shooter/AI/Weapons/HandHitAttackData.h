#pragma once

#include "game/Game.h"

namespace Brackwater {

/// The numbers of a hand-to-hand attack.
struct HandHitAttackData {
    float damage = 10;  ///< Hit points for each strike.
    float distanceAttack = 1;  ///< The NPC strikes when its target is at most this many metres away.
    float attackSphereRadius = 0.45f;
    Vec3 attackSphereOffset = {0, 0.5f, 0.75f};  ///< The centre of the strike, in the attacker's own frame.
    float intervalAttack = 1;  ///< Seconds between strikes.
    float intervalAttackRandomLimit = 0.2f;  ///< Seconds by which the interval may vary either way.
    int indexAnimation = 0;
    float timeWaitOneAttack = 0.25f;  ///< Seconds from the start of a swing to its hit.
    Shared<engine::AudioClip> voiceAudioClip;
    Shared<engine::AudioClip> hitAudioClip;
};

}  // namespace Brackwater

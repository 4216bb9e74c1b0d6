/*
 * Shows the remaining fuse on the optional displays at each update, and passes a blast on to each
 * collider it is given, by the kind of victim found there.
 */
#include "game/shooter/Grenade/PlayerGrenade.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

void PlayerGrenade::onUpdate() {
    // Rounded up, so 2.1 seconds left reads "03s" and "00s" appears only once nothing is left.
    if (infoText) infoText->text = fmt::format("{:02}s", ceilToInt(currentDelay));
    if (fillImage) fillImage->setFill(currentDelay / delay);
}

void PlayerGrenade::AbstractImpact(const List<Ref<Collider>>& colliders) {
    for (const Ref<Collider>& collider : colliders) {
        // Player and NPC get the grenade itself, from which they can read blast centre and owner;
        // anything else takes the flat damage, whatever its distance.
        if (const Ref<PlayerBehaviour> player = collider->getComponent<PlayerBehaviour>())
            player->OnGrenadeHit(this);
        else if (const Ref<ZombieBehaviour> npc = collider->getComponent<ZombieBehaviour>())
            npc->OnGrenadeHit(this);
        else
            ObjectHealth::OnHealth(collider->transform(), damage);
    }
}

}  // namespace Brackwater

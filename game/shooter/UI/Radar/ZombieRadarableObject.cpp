/*
 * Takes the blip away as soon as this object's own zombie is reported killed, rather than only on
 * destruction.
 */
#include "game/shooter/UI/Radar/ZombieRadarableObject.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Framework/Events/Events.h"

using namespace engine;

namespace Brackwater::UI {

void ZombieRadarableObject::onCreate() {
    zombie = getComponent<ZombieBehaviour>();
    Events::ZobmieKilled.Add(this, &ZombieRadarableObject::onZombieKilled);
}

void ZombieRadarableObject::onZombieKilled(Ref<ZombieBehaviour> killed) {
    // The event carries whichever zombie was killed, so others' deaths are passed over.
    if (killed == zombie) DestroyRadarableObject();
}

}  // namespace Brackwater::UI

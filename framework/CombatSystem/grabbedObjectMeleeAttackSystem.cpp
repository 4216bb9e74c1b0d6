/*
 * At start, prepares the surface sounds that the weapon's blows later play.
 */
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void grabbedObjectMeleeAttackSystem::onStart() {
    InitializeAudioElements();
}

}  // namespace Velmora

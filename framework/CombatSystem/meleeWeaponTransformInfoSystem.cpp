#include "framework/CombatSystem/meleeWeaponTransformInfoSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void meleeWeaponTransformInfoSystem::toggleEditWeaponTransformValuesIngameStateState() {
    notBuilt();
}
void meleeWeaponTransformInfoSystem::setEditWeaponTransformValuesIngameState(bool) {
    notBuilt();
}
void meleeWeaponTransformInfoSystem::selectCurrentWeaponObjectInGame() {
    notBuilt();
}
void meleeWeaponTransformInfoSystem::toggleShowHandleGizmo() {
    notBuilt();
}
void meleeWeaponTransformInfoSystem::copyTransformValuesToBuffer() {
    notBuilt();
}
void meleeWeaponTransformInfoSystem::pasteTransformValuesToBuffer() {
    notBuilt();
}
void meleeWeaponTransformInfoSystem::cleanPositionsOnScriptable() {
    notBuilt();
}
void meleeWeaponTransformInfoSystem::onUpdate() {
    notBuilt();
}
void meleeWeaponTransformInfoSystem::forgetTarget() {
    notBuilt();
}
void meleeWeaponTransformInfoSystem::takeTarget() {
    notBuilt();
}

}  // namespace Velmora

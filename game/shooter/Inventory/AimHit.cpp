/*
 * Colours the material; the reset makes the shared colour white until `onStart` clears its alpha
 * again.
 */
#include "game/shooter/Inventory/AimHit.h"

#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

const StateReset AimHit::reset([] { colorTransp = Color::white; });

void AimHit::SetActive(bool isActive) {
    mat->color = isActive ? color : colorTransp;
}

}  // namespace Brackwater

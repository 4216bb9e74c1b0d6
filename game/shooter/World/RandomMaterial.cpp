/*
 * Picks from the shared setting's list; without a setting or materials the renderer keeps the
 * material it has.
 */
#include "game/shooter/World/RandomMaterial.h"

#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void RandomMaterial::SetRandomMaterial() {
    if (!setting || setting->Materials().empty()) return;

    const List<Shared<Material>>& materials = setting->Materials();
    rend->setMaterial(materials[Random::range(0, materials.count())]);
}

}  // namespace Brackwater

/*
 * Plays a random clip for the ground under the character each time a step is asked for, at most
 * once per cooldown. A ray down finds the ground, whose texture comes from the mesh's material or
 * from the strongest terrain layer there. playFor then looks that texture up in the shared list of
 * ground kinds; a texture that no kind names stays silent.
 */
#include "game/shooter/Player/FootstepSounds.h"

#include "engine/Assets/Image.h"
#include "engine/Assets/TerrainData.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/Terrain.h"
#include "engine/Rendering/Texture.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float coolDownTime = 0.15f;  ///< Seconds.
constexpr float probeLength = 1.3f;  ///< From a metre above the feet.
constexpr float lowestPitch = 0.9f;
constexpr float highestMeshPitch = 1;
constexpr float highestTerrainPitch = 1.1f;

/// A terrain layer loads its file as an asset of its own, so the paths count too.
bool isSameTexture(const Asset* first, const Asset* second) {
    // Two nulls count as the same, which is how ground without a texture finds the kind that has
    // an unset one.
    if (first == second) return true;
    return first && second && !first->assetPath.empty() && first->assetPath == second->assetPath;
}

Shared<Image> dominantTexture(const Terrain& terrain, Vec3 point) {
    const Vec3 local = terrain.transform().pointToLocal(point);
    const int layer = terrain.data->dominantLayerAt({local.x, local.z});
    // A negative layer means that none was found, and is passed on as plain ground.
    return layer < 0 ? nullptr : terrain.data->layers[layer].texture;
}

}  // namespace

void FootstepSounds::PlayFootstepSound() {
    if (!canPlaySound) return;
    // Started before the ray is cast, so a step that meets no ground uses up the pause too.
    startTask(coolDown());

    // Upright, the ray starts 1 m above the feet and so reaches 0.3 m below them.
    const auto ground =
        Physics::castRay(transform().position() + transform().up(), Vec3::down, probeLength, footstepLayers);
    if (!ground) return;

    if (const auto mesh = ground->collider->getComponent<MeshRenderer>())
        playFor(mesh->material()->texture.get(), highestMeshPitch);
    else if (const auto terrain = ground->collider->getComponent<Terrain>())
        playFor(dominantTexture(*terrain, ground->point).get(), highestTerrainPitch);
}

Routine FootstepSounds::coolDown() {
    canPlaySound = false;
    co_await seconds(coolDownTime);
    canPlaySound = true;
}

void FootstepSounds::playFor(const Asset* texture, float highestPitch) {
    for (const TextureType& type : footsetpData->textureTypes) {
        if (type.footstepSounds.empty()) return;
        if (!type.textures.find([&](const Shared<Texture>& known) { return isSameTexture(known.get(), texture); }))
            continue;

        audioSource->clip = type.footstepSounds[Random::range(0, type.footstepSounds.count())];
        audioSource->pitch = Random::range(lowestPitch, highestPitch);
        audioSource->play();
        // The first kind that matches wins, even if a later one lists the same texture.
        return;
    }
}

}  // namespace Brackwater

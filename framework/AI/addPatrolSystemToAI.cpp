/*
 * Creates a patrol walker from the template and links it both ways with the character's decision
 * loop. The checks come before the creation, so a refused call leaves the scene unchanged.
 */
#include "framework/AI/addPatrolSystemToAI.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/AIPatrolSystem.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float distanceAhead = 6;  ///< Metres along world forward from the decision loop's object.
}  // namespace

void addPatrolSystemToAI::addPatrolSystem() {
    if (!patrolSystemPrefab) {
        Log::warning("WARNING: patrol system template not configured");
        return;
    }
    const Ref<findObjectivesSystem> loop = object().getComponentInChildren<findObjectivesSystem>(Inactive::Include);
    // Stops both when no loop is found and when the loop already has a walker, so a repeated call
    // never adds a second one.
    if (!loop || loop->AIPatrolManager) {
        Log::warning("WARNING: patrol system already configured on this AI");
        return;
    }

    // The offset follows the world's forward axis, so the way the character faces does not change
    // where the walker appears.
    const Vec3 place = loop->transform().position() + Vec3::forward * distanceAhead;
    const Ref<SceneObject> walkerObject = instantiate(patrolSystemPrefab, place, Quat::identity);
    walkerObject->setName("AI Waypoint Patrol");
    const Ref<AIPatrolSystem> walker = walkerObject->getComponentInChildren<AIPatrolSystem>(Inactive::Include);
    walker->AICharacter = Ref(loop->transform());
    walker->mainAINavmesh = object().getComponentInChildren<AINavMesh>(Inactive::Include);
    // Filling this field is also what makes a later call stop at the check above.
    loop->AIPatrolManager = walker;

    VLM_Utils::updateDirtyScene("Adding patrol to AI", Ref(object()));
    Log::info("Patrol system added to AI");
}

}  // namespace Velmora

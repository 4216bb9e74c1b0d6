/*
 * Extends a chain of hiding places: each new one is made a child of this object, set a fixed step
 * ahead of the last and added to the list.
 */
#include "framework/AI/AIHidePositionsManager.h"

#include <string>

#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float distanceToNextPlace = 1;  ///< Metres in front of the last place.
}  // namespace

void AIHidePositionsManager::addNewWayPoint() {
    // An empty list or a null last entry puts the place at this object.
    const Ref<Transform> last = hidePositionList.empty() ? nullptr : hidePositionList.back();
    const Vec3 place = last ? last->position() + last->forward() * distanceToNextPlace : transform().position();
    SceneObject& hidePlace = SceneObject::create(std::to_string(hidePositionList.count() + 1), Ref(transform()));
    hidePlace.transform().setPosition(place);
    hidePositionList.add(Ref(hidePlace.transform()));
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

}  // namespace Velmora

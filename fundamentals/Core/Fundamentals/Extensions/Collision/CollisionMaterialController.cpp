/*
 * Reduces a contact record to a material name, then looks that name up in an index built once at
 * creation. Entries added to `MaterialEvents` later are not found.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Collision/CollisionMaterialController.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Extensions/Collision/CollisionData.h"

using namespace engine;

namespace Fundamentals {

void CollisionMaterialController::onCreate() {
    // `emplace` keeps the first of several entries with the same name.
    for (int index = 0; index < MaterialEvents.count(); ++index)
        eventsByName.emplace(MaterialEvents[index].name, index);
}

void CollisionMaterialController::SetMaterial(std::string name) {
    if (!InvokeEveryCollision && name == material) return;
    if (const auto entry = eventsByName.find(name); entry != eventsByName.end())
        MaterialEvents[entry->second].OnCollide();
    // Stored after the event, so a listener that asks for `Material` still gets the previous name.
    material = std::move(name);
}

void CollisionMaterialController::UpdateMaterial(Shared<CollisionData> data) {
    const Collider& collider = *data->OtherCollider;
    // A collider without a material goes by the name of a default-made one.
    std::string name = collider.material ? collider.material->name : PhysicsMaterial().name;
    // "Ice (Instance)" is reported as "Ice", so copies share the event of their material.
    if (name.ends_with(instanceSuffix)) name.resize(name.size() - instanceSuffix.size());
    SetMaterial(std::move(name));
}

}  // namespace Fundamentals

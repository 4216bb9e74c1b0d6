/*
 * Casts a ray through the middle of the view on each late update and recolours the reticle when
 * the answer to "is this a living enemy" changes. The collider's faction is searched up the
 * hierarchy and compared with the holder's own.
 */
#include "framework/Weapons/reticleFoeMarker.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Ui/Picture.h"
#include "framework/AI/characterFactionManager.h"
#include "framework/Health/applyDamage.h"

namespace Velmora {

using namespace engine;

namespace {

/// The faction of the character or vehicle that a collider belongs to: its own object or the nearest one above it
/// that has one.
Ref<characterFactionManager> factionOf(Ref<SceneObject> object) {
    for (Ref<Transform> place = Ref(object->transform()); place; place = place->parent())
        if (const Ref<characterFactionManager> faction = place->object().getComponent<characterFactionManager>())
            return faction;
    return nullptr;
}

}  // namespace

void reticleFoeMarker::onStart() {
    ownColors.clear();
    // A missing picture still adds an entry, so the index of a colour always matches the index of
    // its picture.
    for (const Ref<Picture>& picture : pictures) ownColors.add(picture ? picture->color : Color::white);
}

void reticleFoeMarker::onLateUpdate() {
    const bool foe = lookingAtFoe();
    // Colours are written only on a change, not every frame.
    if (foe != foeUnderReticle) showFoe(foe);
}

bool reticleFoeMarker::lookingAtFoe() const {
    if (!mainCamera || !factionManager) return false;
    const Ray look = mainCamera->viewportRay(Vec2(0.5f, 0.5f));
    const std::optional<RayHit> hit = Physics::castRay(look, maxDistance, layer, Triggers::Ignore);
    if (!hit) return false;

    const Ref<SceneObject> target = Ref(hit->collider->object());
    const Ref<characterFactionManager> faction = factionOf(target);
    // Things without a faction, such as walls, and the holder himself never count as foes.
    if (!faction || faction == factionManager) return false;
    if (!factionManager->isCharacterEnemy(faction->getFactionName())) return false;
    // Death is asked of the object that carries the faction, not of the collider that was hit,
    // which may be a child.
    return !applyDamage::checkIfDead(Ref(faction->object()));
}

void reticleFoeMarker::showFoe(bool state) {
    foeUnderReticle = state;
    for (int index = 0; index < pictures.count(); ++index) {
        if (!pictures[index]) continue;
        pictures[index]->color = state ? foeColor : ownColors[index];
    }
}

}  // namespace Velmora

/*
 * Makes a friend drop the weapon it holds, throws it toward the order owner and, if so configured,
 * has the owner pick it up at once. Each step depends on the one before: only a weapon confirmed
 * as dropped is thrown, and the pickup works on that same object. The friend needs a decision
 * loop, which does the dropping, and a weapons manager, which tells firearms from melee weapons.
 */
#include "framework/AI/customOrderBehaviorToBorrowWeapon.h"

#include "engine/Scene/Scene.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/EventSystem/simpleActionButton.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

void customOrderBehaviorToBorrowWeapon::activateOrder(Ref<Transform> character, Ref<Transform> orderOwner) {
    if (!orderEnabled || !character) return;
    const Ref<playerComponentsManager> friendComponents = character->getComponent<playerComponentsManager>();
    if (!friendComponents || !friendComponents->mainFindObjectivesSystem || !friendComponents->mainPlayerWeaponsManager)
        return;

    const Ref<SceneObject> weapon = dropWeaponInHands(*friendComponents);
    if (!weapon) return;
    if (showDebugPrint) Log::info("weapon dropped located");
    if (!orderOwner) return;

    // The throw comes first, and the pickup is tried even when the weapon has no body to throw.
    throwToOwner(*weapon, *character, *orderOwner);
    if (pickWeaponDirectlyOnPlayer) pickUpOnOwner(*weapon, *orderOwner);
}

Ref<SceneObject> customOrderBehaviorToBorrowWeapon::dropWeaponInHands(playerComponentsManager& friendComponents) {
    findObjectivesSystem& brain = *friendComponents.mainFindObjectivesSystem;
    playerWeaponsManager& weapons = *friendComponents.mainPlayerWeaponsManager;

    if (!weapons.weaponsModeActive) {
        const Ref<meleeWeaponsGrabbedManager> melee = friendComponents.mainMeleeWeaponsGrabbedManager;
        // Remembered before the drop, since afterwards the manager may no longer point to the
        // weapon; it is also what shows whether the drop happened.
        const Ref<Transform> carried = melee ? melee->getCurrentGrabbedObjectTransform() : nullptr;
        if (!carried) return nullptr;
        brain.dropWeapon();
        if (showDebugPrint) Log::info("dropping melee weapon");
        // A weapon still in the hands was not let go of.
        return melee->getCurrentGrabbedObjectTransform() == carried ? nullptr : Ref(carried->object());
    }

    if (!weapons.isUsingWeapons()) return nullptr;
    // The manager keeps the last weapon that it ever dropped: only one dropped now is handed over, and a drop that
    // it refuses (while reloading, or within a second of the last) leaves that record as it was.
    const Ref<SceneObject> droppedBefore = weapons.lastWeaponDroppedObject;
    // Emptied so that whatever stands here after the drop must come from this drop. If weapon A
    // was dropped earlier and the drop of B is refused, the field stays empty and A is not handed
    // over by mistake.
    weapons.lastWeaponDroppedObject = nullptr;
    brain.dropWeapon();
    if (showDebugPrint) Log::info("dropping fire weapon");
    const Ref<SceneObject> dropped = weapons.lastWeaponDroppedObject;
    // Puts the earlier record back after a refused drop, so that other readers of the field see no
    // change.
    if (!dropped) weapons.lastWeaponDroppedObject = droppedBefore;
    return dropped;
}

void customOrderBehaviorToBorrowWeapon::throwToOwner(SceneObject& weapon, Transform& character,
                                                     Transform& orderOwner) const {
    const Ref<Rigidbody> body = weapon.getComponent<Rigidbody>();
    if (!body) return;
    const Vec3 from = weapon.transform().position();
    const Vec3 to = orderOwner.position();
    if (useParableSpeed) {
        Vec3 velocity = VLM_Utils::getParableSpeed(from, to, character.forward(), Ref(character), true, false, 0);
        // The value (-1, -1, -1) is taken as a sign that no arc was found. The throw then goes
        // straight along the friend's forward direction at speed 100, not toward the owner.
        if (velocity == Vec3(-1, -1, -1)) velocity = character.forward() * 100;
        // VelocityChange ignores the body's mass, so the computed speed holds for light and heavy
        // weapons alike.
        body->addForce(velocity, ForceMode::VelocityChange);
        return;
    }
    // Normalizing leaves only the direction, so distance does not change the strength. From (0, 0,
    // 0) to (3, 0, 4) with an amount of 10, the push is (6, 0, 8).
    body->addForce((to - from).normalized() * extraForceAmount, dropForceMode);
}

void customOrderBehaviorToBorrowWeapon::pickUpOnOwner(SceneObject& weapon, Transform& orderOwner) {
    const Ref<playerController> owner = orderOwner.getComponent<playerController>();
    // A busy owner, or one without a player controller, picks nothing up; the weapon stays in the
    // scene where the throw takes it.
    if (!owner || owner->playerIsBusy()) return;
    const Ref<simpleActionButton> button = weapon.getComponentInChildren<simpleActionButton>();
    // The action button may sit on a child object, and that child is then the one to use; without
    // a button, the weapon itself is.
    const Ref<SceneObject> toUse = button ? Ref(button->object()) : Ref(weapon);
    VLM_Utils::useObjectExternally(Ref(orderOwner.object()), toUse);
}

}  // namespace Velmora

/*
 * Checks the weapon manager on a hero assembled in code, mostly by putting entries straight into
 * its lists instead of grabbing anything. The fixture creates the components, links them through
 * the hub and runs a frame, and the helpers then add owned weapons and shields in a chosen state.
 * From there the tests call the manager and look at the copies on the back, hiding and showing,
 * durability answers, loading and saving, new templates and lookup by name. Entries are shared
 * pointers, so a test and the manager see the same object.
 */
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeShieldObjectSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/CraftingSystem/durabilityInfo.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/bodyMountPointsSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;
using Manager = meleeWeaponsGrabbedManager;

/// A character with a back mount point, its melee side and grabber, and the manager with three templates: Sword,
/// Axe and Spear. Each weapon has a mesh to copy and a pose for the copy on the back.
class MeleeWeaponsManagerTest : public EngineTest {
protected:
    // Members are built in the order of declaration, and later ones use earlier ones: the mount
    // list needs the back, and the manager needs the grabber and the melee side. Reordering them
    // would hand out references to things not yet made.
    SceneObject& hero = SceneObject::create("Hero");
    Transform& back = SceneObject::create("Back", hero.transform()).transform();
    playerComponentsManager& hub = hero.addComponent<playerComponentsManager>();
    bodyMountPointsSystem& mounts = hero.addComponent<bodyMountPointsSystem>([&](bodyMountPointsSystem& made) {
        // The name has to match mountPointTokeepObjectName in weaponTemplate, which is how a
        // sheathed copy finds its way to this transform.
        made.bodyMountPointInfoList.add({.Name = "Back", .objectPointInfoList = {{.objectTransform = Ref(back)}}});
    });
    grabObjects& grabber = hero.addComponent<grabObjects>();
    grabbedObjectMeleeAttackSystem& melee = hero.addComponent<grabbedObjectMeleeAttackSystem>();
    Manager& manager = hero.addComponent<Manager>([&](Manager& made) {
        made.mainGrabObjects = grabber;
        made.mainGrabbedObjectMeleeAttackSystem = melee;
        for (const char* name : {"Sword", "Axe", "Spear"}) {
            const Shared<Manager::meleeWeaponPrefabInfo> prefab = makeShared<Manager::meleeWeaponPrefabInfo>();
            prefab->Name = name;
            // weaponTemplate is static and touches no members, so it can be called while the
            // fixture is still being constructed.
            prefab->weaponPrefab = weaponTemplate(name);
            // Read before the record is added, so the count equals the record's own position:
            // Sword 0, Axe 1, Spear 2. The loading test relies on these numbers.
            prefab->weaponPrefabIndex = made.meleeWeaponPrefabInfoList.count();
            made.meleeWeaponPrefabInfoList.add(prefab);
        }
    });

    MeleeWeaponsManagerTest() {
        // The hub is filled in once all components exist, and before the first frame, so that the
        // links are in place when the components first run.
        hub.mainBodyMountPointsSystem = mounts;
        hub.mainGrabObjects = grabber;
        hub.mainGrabbedObjectMeleeAttackSystem = melee;
        hub.mainMeleeWeaponsGrabbedManager = manager;
        runFrames(1);
    }

    static Ref<SceneObject> weaponTemplate(const std::string& name) {
        SceneObject& made = SceneObject::createTemplate(name);
        SceneObject& mesh = SceneObject::create("Mesh", made.transform());
        // A scale other than one makes it visible whether the copy on the back takes over the
        // mesh's scale or is set back to one.
        mesh.transform().setLocalScale({2, 2, 2});
        Transform& keep = SceneObject::create("Keep", made.transform()).transform();
        // The pose in which the copy should hang on the mount point; the first test expects
        // exactly this position.
        keep.setLocalPose({0.1f, 0.2f, -0.3f}, Quat::euler(0, 90, 0));
        grabPhysicalObjectSystem& grabObject =
            made.addComponent<grabPhysicalObjectSystem>([](grabPhysicalObjectSystem& g) {
                g.useMountPointToKeepObject = true;
                g.mountPointTokeepObjectName = "Back";
            });
        made.addComponent<grabPhysicalObjectMeleeAttackSystem>([&](grabPhysicalObjectMeleeAttackSystem& weapon) {
            weapon.weaponName = name;
            weapon.weaponMesh = mesh;
            weapon.referencePositionToKeepObjectMesh = keep;
            weapon.mainGrabPhysicalObjectSystem = grabObject;
        });
        // Added but not connected to the weapon: mainDurabilityInfo stays unset until the
        // durability test links it.
        made.addComponent<durabilityInfoOnMeleeWeapons>();
        return made;
    }

    /// An entry that owns a weapon made from its template, sheathed.
    Shared<Manager::meleeWeaponGrabbedInfo> carried(const std::string& name, bool current = false) {
        const Shared<Manager::meleeWeaponGrabbedInfo> entry = makeShared<Manager::meleeWeaponGrabbedInfo>();
        entry->Name = name;
        entry->carryingWeapon = true;
        entry->isCurrentWeapon = current;
        entry->weaponInstantiated = true;
        // The name must be one of the templates, since the lookup is not checked. A height of 1000
        // keeps the object well away from the hero. It is not deactivated here, so sheathed refers
        // to the entry and not to a hidden object.
        entry->weaponStored = instantiate(manager.getWeaponPrefabByName(name)->weaponPrefab, Vec3{0, 1000, 0}, Quat{});
        // The list and the caller share this entry, so flags a test sets later are what the
        // manager reads.
        manager.meleeWeaponGrabbedInfoList.add(entry);
        return entry;
    }
    // Needs an entry whose object still exists and carries the melee component; both are
    // dereferenced without a check.
    static grabPhysicalObjectMeleeAttackSystem& weaponOf(const Manager::meleeWeaponGrabbedInfo& entry) {
        return *entry.weaponStored->getComponent<grabPhysicalObjectMeleeAttackSystem>();
    }
    Shared<Manager::shieldGrabbedInfo> shield(const std::string& name, bool current, bool visible) {
        const Shared<Manager::shieldGrabbedInfo> record = makeShared<Manager::shieldGrabbedInfo>();
        record->Name = name;
        record->carryingShield = true;
        // Whether the shield is in use and whether it is visible are set separately, so a test can
        // set up a spare that is already hidden. The object is bare, without any shield component.
        record->isCurrentShield = current;
        record->shieldStored = SceneObject::create(name);
        record->shieldStored->setActive(visible);
        manager.shieldGrabbedInfoList.add(record);
        return record;
    }
};

TEST_F(MeleeWeaponsManagerTest, TheSheathedCopyRidesOnTheMountPointInTheWeaponsPose) {
    const Shared<Manager::meleeWeaponGrabbedInfo> sword = carried("Sword");
    // No copy exists yet, so this first call has to make one as well as show it.
    manager.checkObjectMeshToEnableOrDisable(true, sword);
    runFrames(1);

    ASSERT_TRUE(sword->weaponMesh);
    Transform& copy = sword->weaponMesh->transform();
    EXPECT_EQ(copy.parent(), Ref(back));
    EXPECT_TRUE(isNear(copy.localPosition(), {0.1f, 0.2f, -0.3f}));
    // The mesh in the template is scaled by 2, so a scale of one shows that the copy does not
    // inherit it.
    EXPECT_TRUE(isNear(copy.localScale(), {1, 1, 1}));
    EXPECT_TRUE(sword->weaponMesh->active());

    manager.checkObjectMeshToEnableOrDisable(false, sword);
    EXPECT_FALSE(sword->weaponMesh->active());
    manager.checkObjectMeshToEnableOrDisable(true, sword);
    EXPECT_TRUE(sword->weaponMesh->active()) << "The same copy is shown again; no second one is made.";
}

TEST_F(MeleeWeaponsManagerTest, AThrownWeaponsCopyLiesWhereTheWeaponLies) {
    const Shared<Manager::meleeWeaponGrabbedInfo> axe = carried("Axe");
    SceneObject& wall = SceneObject::create("Wall");
    wall.transform().setPosition({5, 1, 8});
    // The flag is set on the weapon's component. The call below carries it over into the entry,
    // which is checked afterwards.
    weaponOf(*axe).objectThrown = true;
    axe->weaponStored->transform().setParent(Ref(wall.transform()));
    // The wall is at z = 8 and unrotated, so the weapon ends up at (5, 1, 7.5), and its mesh,
    // which has no offset of its own, at the same place.
    axe->weaponStored->transform().setLocalPosition({0, 0, -0.5f});

    manager.checkObjectMeshToEnableOrDisable(true, axe);
    runFrames(1);
    Transform& copy = axe->weaponMesh->transform();
    EXPECT_TRUE(axe->objectThrown);
    // Hung on the wall and not on the back, the copy would move along if the wall did.
    EXPECT_EQ(copy.parent(), Ref(wall.transform()));
    EXPECT_TRUE(isNear(copy.position(), weaponOf(*axe).weaponMesh->transform().position()));
}

TEST_F(MeleeWeaponsManagerTest, ASeatHidesEverySheathedCopyAndShieldAndGivesBackWhatWasShown) {
    const Shared<Manager::meleeWeaponGrabbedInfo> sword = carried("Sword", true);
    const Shared<Manager::meleeWeaponGrabbedInfo> axe = carried("Axe");
    for (const auto& entry : {sword, axe}) manager.checkObjectMeshToEnableOrDisable(true, entry);
    // Puts the Sword in the state of a drawn weapon: its copy exists but is hidden, while the
    // Axe's copy stays visible. The two must come back differently.
    manager.checkObjectMeshToEnableOrDisable(false, sword);
    const Shared<Manager::shieldGrabbedInfo> round = shield("Round Shield", true, true);
    const Shared<Manager::shieldGrabbedInfo> kite = shield("Kite Shield", false, false);

    // A seat and then its camera view both hide them; one showing again gives them back.
    for (int hiding = 0; hiding < 2; hiding++) {
        manager.enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(false);
        manager.enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(false);
    }
    EXPECT_FALSE(axe->weaponMesh->active());
    EXPECT_FALSE(round->shieldStored->active());

    manager.enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(true);
    manager.enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(true);
    EXPECT_TRUE(axe->weaponMesh->active());
    EXPECT_FALSE(sword->weaponMesh->active()) << "The weapon in the hands has no copy on the body.";
    EXPECT_TRUE(round->shieldStored->active()) << "The shield in use comes back.";
    EXPECT_FALSE(kite->shieldStored->active()) << "A spare shield stays put away.";
}

TEST_F(MeleeWeaponsManagerTest, AWeaponJustDroppedIntoTheInventoryAnswersItsDurabilityOnce) {
    const Shared<Manager::meleeWeaponGrabbedInfo> sword = carried("Sword");
    weaponOf(*sword).useObjectDurabilityOnAttack = true;
    weaponOf(*sword).mainDurabilityInfo = sword->weaponStored->getComponent<durabilityInfoOnMeleeWeapons>();
    // The weapon itself says 80 and the value remembered from the drop says 37, so each answer
    // reveals where it came from.
    weaponOf(*sword).mainDurabilityInfo->durabilityAmount = 80;
    manager.lastDroppeWeaponDurabilityStored = true;
    manager.lastDroppedWeaponName = "Sword";
    manager.lastDroppedWeaponDurabilityValue = 37;

    EXPECT_EQ(manager.getDurabilityAmountStateOnObjectByName("Sword"), -1) << "Nobody checks durability yet.";
    melee.checkDurabilityOnAttackEnabled = true;
    // Set again so that the next answer does not depend on whether the refused question above has
    // used up the remembered value.
    manager.lastDroppeWeaponDurabilityStored = true;
    // The first question gets the remembered 37 and uses it up; the same question then falls
    // through to the weapon's own 80. A name without an entry gives -1, the same answer as when
    // durability is not checked.
    EXPECT_EQ(manager.getDurabilityAmountStateOnObjectByName("Sword"), 37);
    EXPECT_EQ(manager.getDurabilityAmountStateOnObjectByName("Sword"), 80);
    EXPECT_EQ(manager.getDurabilityAmountStateOnObjectByName("Mace"), -1);

    manager.initializeDurabilityValue(12, "Sword");
    EXPECT_EQ(manager.getDurabilityAmountStateOnObjectByName("Sword"), 12);
    melee.checkDurabilityOnAttackEnabled = false;
    manager.initializeDurabilityValue(50, "Sword");
    // Read from the component directly, because with checking switched off the query would give -1
    // whatever value is stored.
    EXPECT_EQ(weaponOf(*sword).mainDurabilityInfo->durabilityAmount, 12) << "Requests are ignored while unchecked.";
}

TEST_F(MeleeWeaponsManagerTest, ALoadedListRebuildsSheathedWeaponsAndKeepsTheCurrentOnesPosition) {
    grabber.grabObjectsEnabled = true;
    // The current weapon was saved second, and its template is the first: its template index is no list position.
    manager.loadWeaponList({{.weaponPrefabIndex = 2}, {.weaponPrefabIndex = 0, .isCurrentWeapon = true}});
    runFrames(1);

    ASSERT_EQ(manager.meleeWeaponGrabbedInfoList.count(), 2);
    EXPECT_EQ(manager.meleeWeaponGrabbedInfoList[0]->Name, "Spear");
    EXPECT_EQ(manager.meleeWeaponGrabbedInfoList[1]->Name, "Sword");
    // The saved order is kept, Spear then Sword, so the current weapon is at position 1. Using its
    // template index 0 as a position would select the Spear.
    EXPECT_EQ(manager.currentWeaponIndex, 1);
    EXPECT_EQ(manager.getCurrentWeaponActiveName(), "Sword");
    EXPECT_TRUE(manager.isLoadingGame);
    for (const auto& entry : manager.meleeWeaponGrabbedInfoList) {
        EXPECT_TRUE(entry->weaponInstantiated);
        // This holds for the current weapon too: loading leaves both weapons sheathed, with the
        // real object hidden and a copy on the back.
        EXPECT_FALSE(entry->weaponStored->active());
        ASSERT_TRUE(entry->weaponMesh);
        EXPECT_EQ(entry->weaponMesh->transform().parent(), Ref(back));
    }
    // Saving gives back the template index and not the list position: the second record is the
    // Sword, whose template is number 0.
    EXPECT_EQ(manager.getWeaponListToSave()[1].weaponPrefabIndex, 0);
}

TEST_F(MeleeWeaponsManagerTest, NewTemplatesAreAddedOnceAndFillOnlyAnEmptySlot) {
    const Ref<SceneObject> mace = weaponTemplate("Mace");
    manager.addNewMeleeWeaponPrefab(mace, "Mace");
    // A name already taken is refused even with a different object, and the first Mace stays. The
    // null template below is refused as well, so three templates grow to four and not to six.
    manager.addNewMeleeWeaponPrefab(weaponTemplate("Other Mace"), "Mace");
    manager.addNewMeleeWeaponPrefab(nullptr, "Flail");
    ASSERT_EQ(manager.meleeWeaponPrefabInfoList.count(), 4);
    EXPECT_EQ(manager.getWeaponPrefabByName("Mace")->weaponPrefab, mace);
    // The new index continues the numbering after Sword 0, Axe 1 and Spear 2, so it is again the
    // template's own position.
    EXPECT_EQ(manager.getWeaponPrefabByName("Mace")->weaponPrefabIndex, 3);
    EXPECT_FALSE(manager.checkIfCanUseMeleeWeaponPrefabByName("Flail"));

    manager.shieldPrefabInfoList.add(makeShared<Manager::shieldPrefabInfo>());
    // The first shield record has nothing but this mount reference, so finding the same reference
    // in the second record shows that it was copied from there.
    manager.shieldPrefabInfoList[0]->shieldHandMountPointTransformReference = back;
    manager.addNewMeleeShieldPrefab(weaponTemplate("Buckler"), "Buckler");
    ASSERT_EQ(manager.shieldPrefabInfoList.count(), 2);
    EXPECT_EQ(manager.shieldPrefabInfoList[1]->shieldHandMountPointTransformReference, Ref(back))
        << "A new shield template borrows the mount poses of the first.";
}

TEST_F(MeleeWeaponsManagerTest, OtherAreasFindAWeaponObjectByItsName) {
    // This entry comes first and has no object. A lookup that stopped at the first matching name
    // would return nothing, although the second Axe has a weapon.
    manager.meleeWeaponGrabbedInfoList.add(makeShared<Manager::meleeWeaponGrabbedInfo>());
    manager.meleeWeaponGrabbedInfoList[0]->Name = "Axe";
    const Shared<Manager::meleeWeaponGrabbedInfo> axe = carried("Axe");
    EXPECT_EQ(VLM_Utils::getMeleeWeaponObjectInfo("Axe", manager), axe->weaponStored)
        << "An entry whose object is gone is passed over.";
    // Spear has a template but no entry; the lookup searches owned weapons and does not fall back
    // on templates.
    EXPECT_FALSE(VLM_Utils::getMeleeWeaponObjectInfo("Spear", manager));
}

}  // namespace
}  // namespace Velmora

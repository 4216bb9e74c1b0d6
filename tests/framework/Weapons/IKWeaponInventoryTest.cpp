/*
 * Checks what a rifle split into a handling component and a firing component on its child reports
 * and changes when inventory, prefab and pose-copy requests reach it. The fixture spawns the
 * hierarchy from text, finds both parts by type and hands the manager a pose buffer. The tests
 * then call the handling part and read the outcome from either part, from the buffer or from the
 * number of logged messages. Members are initialised in declaration order, so the scene has to be
 * spawned before the lookups that follow it.
 */
#include "engine/Content/Content.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponTransformInfoSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A soldier's rifle: the handling part on "Rifle", the firing part on "Rifle/Body" with its mesh, the manager's pose
/// buffer, and an empty pickup template with its interaction text.
class IKWeaponInventoryTest : public EngineTest {
protected:
    // References are paths relative to the object that holds them: ".." on Rifle and "../.." on
    // Body both lead to the Soldier.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Soldier:
    playerCamera: {enabled: false}
    playerWeaponsManager: {}
    children:
      Rifle:
        IKWeaponSystem: {enabled: false, weaponsManager: .., weaponGameObject: ./Body, weaponSystemManager: ./Body,
                         weaponName: Carbine, weaponAmmoMesh: ./Body/Mesh}
        children:
          Body:
            playerWeaponSystem: {weaponsManager: ../.., playerControllerGameObject: ../.., IKWeaponManager: .., weaponSettings: {Name: Rifle, weaponMesh: ./Mesh}}
            children:
              Mesh: {}
          Source: {position: [1, 2, 3], rotation: [0, 45, 0]}
          Target: {}
)");
    // The rifle is spawned with enabled: false, so the search has to include inactive components;
    // the result is dereferenced at once and must exist.
    IKWeaponSystem& rifle = *findComponent<IKWeaponSystem>(Inactive::Include);
    playerWeaponSystem& firing = *findComponent<playerWeaponSystem>();
    Shared<objectTransformData> buffer = giveBuffer();

    // The manager and the test share one buffer object, so a pose the rifle copies through the
    // manager can be read here.
    Shared<objectTransformData> giveBuffer() {
        auto data = std::make_shared<objectTransformData>();
        findComponent<playerWeaponsManager>()->mainObjectTransformData = data;
        return data;
    }
};

TEST_F(IKWeaponInventoryTest, AnswersAsAFireWeaponAndWithoutDurabilityNone) {
    // Durability is switched on for the handling part alone, so the amount comes back as -1 rather
    // than as a real value.
    rifle.useDurability = true;
    EXPECT_TRUE(rifle.isFireWeapon());
    EXPECT_FALSE(rifle.isMeleeWeapon());
    // The handling part was spawned as Carbine and the firing part as Rifle, so this shows which
    // of the two names is given out.
    EXPECT_EQ(rifle.getWeaponName(), "Rifle");
    EXPECT_EQ(rifle.getDurabilityAmount(), -1);  // The firing part does not wear.
    rifle.repairObjectFully();
    rifle.updateDurabilityAmountState();
}

TEST_F(IKWeaponInventoryTest, PastesTheLastCopiedPoseAndWarnsBeforeAnyCopy) {
    Transform& target = findObject("Target")->transform();
    // The buffer exists but its list is still empty, so the target keeps its spawn position of
    // zero.
    rifle.pasteTransformValuesToBuffer(Ref(target));
    EXPECT_EQ(timesLogged("WARNING: there is no previous transform info saved"), 1);
    EXPECT_EQ(target.localPosition(), Vec3::zero);

    rifle.copyTransformValuesToBuffer(Ref(findObject("Source")->transform()));
    EXPECT_EQ(buffer->objectTransformInfoList.count(), 1);
    // The expected text stops at "_(", which leaves the rest of the message unchecked; the angles
    // are compared with a tolerance on the target instead.
    EXPECT_EQ(timesLogged("Copied transform values of Source: (1.0000000, 2.0000000, 3.0000000)_("), 1);
    rifle.pasteTransformValuesToBuffer(Ref(target));
    EXPECT_TRUE(isNear(target.localPosition(), {1, 2, 3}));
    EXPECT_TRUE(isNear(target.localEulerAngles(), {0, 45, 0}));
    EXPECT_EQ(timesLogged("Pasted transform values to Target: (1.0000000, 2.0000000, 3.0000000)_("), 1);
}

TEST_F(IKWeaponInventoryTest, ThePickupTemplateNeedsAModelAndIsStoredOnlyByAnEditor) {
    spawnFromText(R"(
objects:
  Empty Pickup: {deviceStringAction: {}}
)");
    rifle.emtpyWeaponPrefab = findObject("Empty Pickup");
    rifle.createWeaponPrefab();
    EXPECT_FALSE(rifle.weaponPrefabModel);
    EXPECT_EQ(rifle.relativePathWeaponsPickups, "Assets/Velmora/Prefabs/Weapons/Weapons Pickups");
    // The search includes inactive objects and the template itself counts as one, so a leftover
    // copy would make it two.
    EXPECT_EQ(findComponents<deviceStringAction>(Inactive::Include).count(), 1);  // The working copy is gone.

    firing.weaponSettings.weaponMesh = nullptr;
    rifle.createWeaponPrefab();
    EXPECT_EQ(timesLogged("WARNING: No mesh parts configured in the player weapon system inspector"), 1);
}

TEST_F(IKWeaponInventoryTest, TheInventoryEntryRenamesTheFiringPartAndTheAmmunitionNeedsAModel) {
    // The values of the call are split between the parts: 2 lands in the firing part's use per
    // attack, while the maximum of 50 and the price of 100 land on the handling part.
    firing.useObjectDurability = true;
    rifle.createInventoryWeaponExternally("Marksman", "Long barrel", nullptr, true, 40, 50, 2, 3.5f, false, 100, 200);
    EXPECT_EQ(firing.getWeaponSystemName(), "Marksman");
    EXPECT_EQ(firing.durabilityUsedOnAttack, 2);
    EXPECT_EQ(rifle.maxDurabilityAmount, 50);
    EXPECT_EQ(rifle.sellPrice, 100);
    EXPECT_EQ(rifle.relativePathWeaponsMesh, "Assets/Velmora/Prefabs/Inventory/Mesh/Weapons");

    // The name and the description are taken over even though the count of 25 is not.
    rifle.createInventoryWeaponAmmoExternally("Marksman Ammo", 25, nullptr, nullptr, "Heavy rounds");
    EXPECT_EQ(firing.getWeaponSystemAmmoName(), "Marksman Ammo");
    EXPECT_EQ(rifle.customAmmoDescription, "Heavy rounds");
    EXPECT_EQ(rifle.ammoAmountPerPickup, 10);  // Nothing was stored, so the count stays.

    // Without the mesh the ammunition is still renamed, and the warning uses the weapon's new
    // name, Marksman, from the call above.
    rifle.weaponAmmoMesh = nullptr;
    rifle.createInventoryWeaponAmmoExternally("Other Ammo", 25, nullptr, nullptr, "");
    EXPECT_EQ(firing.getWeaponSystemAmmoName(), "Other Ammo");
    EXPECT_EQ(timesLogged("WARNING: the weapon ammo mesh prefab is not assigned in the ammo settings of IK Weapon "
                          "System component for the weapon Marksman"),
              1);
}

}  // namespace
}  // namespace Velmora

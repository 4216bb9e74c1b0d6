/*
 * Builds a new weapon out of an authored copy of a rifle and checks what the build leaves behind.
 * The fixture spawns the copy once for each test; a test then adjusts the builder's fields and
 * runs the build, or one step of it, and looks at the hierarchy, the firing part's settings, the
 * log messages and the recorder. Templates and switches that a step has used up are cleared, so
 * their state afterwards tells whether the step was carried out.
 */
#include "engine/Content/Content.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/weaponBuilder.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// A copy of a rifle to turn into a new weapon: its handling part and builder on "Rifle", the model parts under
/// "Rifle/Meshes" (a stock with the left hand's grip on it, and a scope with a lens beside it), and the templates of a
/// new stock and of arms.
class WeaponBuilderTest : public EngineTest {
protected:
    // This member has to stay first. Members are initialised in the order they are declared, and
    // the references below search the scene that this one spawns.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  New Stock: {active: false, position: [5, 5, 5]}
  New Arms: {active: false}
  Rifle:
    IKWeaponSystem: {enabled: false, weaponGameObject: ./Body, weaponSystemManager: ./Body}
    weaponBuilder:
      weaponName: Rifle
      mainIKWeaponSystem: .
      mainPlayerWeaponSystem: ./Body
      weaponMeshParent: Meshes
      weaponPartInfoList:
        - {Name: Stock, weaponMeshParent: Meshes, currentWeaponMesh: Meshes/Stock, newWeaponMesh: /New Stock,
           IKPositionsListOnMesh: [Meshes/Stock/Grip], useEventOnUseWeaponPartEnabled: true,
           eventOnUseWeaponPartEnabled: Log:Recorder.ping}
        - {Name: Scope, removeWeaponPartIfNoNewMesh: true, currentWeaponMesh: Meshes/Scope,
           newWeaponMesh: /New Stock, extraWeaponPartMeshesList: [Meshes/Lens],
           IKPositionsListOnMesh: [Meshes/Scope/Eye], useEventOnUseWeaponPartDisabled: true,
           eventOnUseWeaponPartDisabled: Log:Recorder.ping}
      weaponSettingsInfoList:
        - {Name: Automatic, useBoolState: true, boolState: true, eventToSetBoolState: Body:playerWeaponSystem.setAutomaticFireMode}
        - {Name: Rate, useFloatValue: true, floatValue: 0.25, eventToSetFloatValue: Body:playerWeaponSystem.setFireRate}
    children:
      Body: {playerWeaponSystem: {weaponSettings: {Name: Rifle}}}
      Meshes:
        children:
          Stock: {children: {Grip: {position: [0, 0, -0.2]}}}
          Scope: {children: {Eye: {position: [0, 0.1, 0]}}}
          Lens: {}
)");
    weaponBuilder& builder = *findComponent<weaponBuilder>();
    playerWeaponSystem& firing = *findComponent<playerWeaponSystem>(Inactive::Include);
    Recorder& log = *findComponent<Recorder>();
};

// Runs a complete build with one part to swap and one to remove. Hand points sit on the old meshes
// as children, so they have to be moved before those meshes are destroyed, or they would be lost
// with them.
TEST_F(WeaponBuilderTest, SwapsThePartsKeepsTheHandPointsOnThemAndAppliesTheSettings) {
    builder.setNewWeaponName("Carbine");
    builder.buildWeapon();

    const weaponBuilder::partInfo& stock = builder.weaponPartInfoList[0];
    ASSERT_TRUE(stock.currentWeaponMesh);
    EXPECT_EQ(stock.currentWeaponMesh->name(), "New Stock");
    // The template lies at 5, 5, 5, so a zero local position shows that the new part is placed at
    // its mesh parent's origin rather than keeping the template's position.
    EXPECT_TRUE(isNear(stock.currentWeaponMesh->transform().localPosition(), Vec3::zero));
    EXPECT_EQ(findObject("Grip", Inactive::Include)->transform().parent(), Ref(stock.currentWeaponMesh->transform()));
    // The template reference is emptied once used, leaving the new mesh recorded only as the
    // current one.
    EXPECT_FALSE(stock.newWeaponMesh);
    EXPECT_FALSE(findObject("Meshes/Stock", Inactive::Include));

    // Removed although a new model was given; its hand point stays on the mesh parent.
    const weaponBuilder::partInfo& scope = builder.weaponPartInfoList[1];
    EXPECT_FALSE(scope.currentWeaponMesh);
    EXPECT_FALSE(findObject("Meshes/Lens", Inactive::Include));
    EXPECT_TRUE(scope.extraWeaponPartMeshesList.empty());
    EXPECT_EQ(findObject("Eye", Inactive::Include)->transform().parent(), Ref(findObject("Meshes")->transform()));
    // One ping comes from the stock's event for a part in use and one from the scope's event for a
    // removed part. Both write the same note, so the total of two covers the pair.
    EXPECT_EQ(log.count("ping"), 2);

    // The listed settings reach the firing part through their events: the boolean entry turns
    // automatic fire on and the number entry sets the rate to 0.25.
    EXPECT_TRUE(firing.weaponSettings.automatic);
    EXPECT_EQ(firing.weaponSettings.fireRate, 0.25f);
    EXPECT_EQ(firing.getWeaponSystemName(), "Carbine");
    EXPECT_EQ(builder.object().name(), "Carbine");
    EXPECT_EQ(builder.previousWeaponName, "Rifle");
    EXPECT_EQ(timesLogged("New Weapon Built: Carbine"), 1);
}

// A missing arms model skips only that step. The request stays set, unlike after a successful
// replacement, and the build still finishes under the old name. The reference to the usable prefab
// is dropped because creating one is switched off.
TEST_F(WeaponBuilderTest, WithoutNewArmsItWarnsKeepsTheArmsAndBuildsTheRest) {
    builder.replaceArmsModel = true;
    builder.createUsableWeaponPrefabActive = false;
    builder.usableWeaponPrefab = findObject("New Arms", Inactive::Include);
    builder.buildWeapon();
    EXPECT_EQ(timesLogged("WARNING: no new arms were found"), 1);
    EXPECT_TRUE(builder.replaceArmsModel);
    EXPECT_FALSE(builder.usableWeaponPrefab);
    EXPECT_EQ(timesLogged("New Weapon Built: Rifle"), 1);
}

// Calls the arms step alone, without a build. The new arms are placed below the mesh parent, and
// both the request and the template are cleared, so a second call would not add another pair.
TEST_F(WeaponBuilderTest, NewArmsReplaceTheOldOnes) {
    builder.replaceArmsModel = true;
    builder.newArmsModel = findObject("New Arms", Inactive::Include);
    builder.checkArmsToReplace();
    ASSERT_TRUE(builder.currentArmsModel);
    EXPECT_EQ(builder.currentArmsModel->transform().parent(), Ref(findObject("Meshes")->transform()));
    EXPECT_FALSE(builder.replaceArmsModel);
    EXPECT_FALSE(builder.newArmsModel);
    builder.toogleArmsMeshActiveState();
    EXPECT_TRUE(builder.currentArmsModel->active());  // The copy of an inactive template starts hidden.
}

// The name is set directly on the field here. The build derives the ammunition name from it by
// adding " Ammo", so "Carbine" gives "Carbine Ammo".
TEST_F(WeaponBuilderTest, TheAmmunitionEntryIsNamedAfterTheWeapon) {
    builder.weaponName = "Carbine";
    builder.createWeaponAmmoInventoryActive = true;
    builder.buildWeapon();
    EXPECT_EQ(firing.getWeaponSystemAmmoName(), "Carbine Ammo");
}

}  // namespace
}  // namespace Velmora

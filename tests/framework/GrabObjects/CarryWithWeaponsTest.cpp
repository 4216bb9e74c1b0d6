/*
 * Checks that carrying a physical object and holding a drawn weapon exclude each other. One scene
 * text supplies the armed character, its grabber and the battery; the test then follows two flags
 * of the weapons manager through a draw, a grab and a release.
 */
#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Weapons/ArmedCharacter.h"

namespace Velmora {
namespace {

using namespace engine;

// An armed character with a grabber, and a battery to carry in its hands a metre ahead.
std::string scene() {
    return armedCharacter(armedWeapon("Rifle", 1), "", R"(
  Battery:
    tag: Crate
    position: [0, 0.5, 1]
    Rigidbody: {mass: 2}
    BoxCollider: {size: [0.3, 0.5, 0.3]}
    grabPhysicalObjectSystem: {layerForUsers: [Default], grabObjectTrigger: Reach, mainCollider: ., IKSystemEnabled: false}
    children:
      Reach: {SphereCollider: {trigger: true, radius: 1.5}})",
                          R"(
    grabObjects: {ableToGrabTags: [Crate], grabObjectsEnabled: true, placeToCarryPhysicalObjectsThirdPerson: .,
                  placeToCarryPhysicalObjectsFirstPerson: .})");
}

class CarryWithWeaponsTest : public EngineTest {
protected:
    // The scene has to be spawned before the two lookups below. Members initialise in declaration
    // order, and each lookup result is dereferenced at once.
    Ref<SceneObject> stage = spawnFromText(scene());
    playerWeaponsManager& weapons = *findComponent<playerWeaponsManager>();
    grabObjects& grabber = *findComponent<grabObjects>();
};

TEST_F(CarryWithWeaponsTest, ACarryPutsTheDrawnWeaponAwayAndItComesBackHalfASecondAfterTheRelease) {
    run(0.6s);
    grabber.IKManager = nullptr;  // This body has no animator for the grabbing hands.
    weapons.drawOrKeepWeapon(true);
    ASSERT_TRUE(weapons.carryingWeaponInThirdPerson);
    grabber.inputGrabObject();
    ASSERT_TRUE(grabber.isCarryingPhysicalObject());
    EXPECT_TRUE(weapons.carryingPhysicalObject);
    // Half a second covers both putting the weapon away and the settling of the carry, without
    // which the drop below would be ignored.
    run(0.5s);
    EXPECT_FALSE(weapons.carryingWeaponInThirdPerson);
    grabber.dropObject();
    EXPECT_FALSE(weapons.carryingPhysicalObject);
    // The weapon is still away 0.3 s after the release and is back by 0.3 + 0.6 = 0.9 s, which
    // brackets the half-second delay.
    run(0.3s);
    EXPECT_FALSE(weapons.carryingWeaponInThirdPerson);
    run(0.6s);
    EXPECT_TRUE(weapons.carryingWeaponInThirdPerson);
}

}  // namespace
}  // namespace Velmora

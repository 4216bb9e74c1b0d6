/*
 * Hands made-up collisions to a vehicle hub, checks who is told and who loses health, then wrecks
 * the vehicle and checks what remains. The fixture spawns a car and a crate, adds the hub and a
 * counting controller to the car, and has the hub gather the car's parts before a test body runs.
 * A crash goes straight into the hub's collision handler, so its relative speed is independent of
 * the velocity a test gives the rigidbody. Tests of damage windows, countdowns and wreck removal
 * advance time with run.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/ParticleSystem.h"
#include "framework/Devices/updateRigidbodyStateInsideRigidbodySystem.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/health.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleDamageReceiver.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// Lets a test hand the hub a collision as the physics would.
class crashableHub : public vehicleHUDManager {
public:
    using vehicleHUDManager::onCollisionEnter;
};

/// Counts the collisions that reach the vehicle kind.
class countingKind : public vehicleController {
public:
    // Counts what the hub passes on. An ignored collision leaves it unchanged, which is how the
    // tests tell ignored from harmless.
    int collisions = 0;
    void setCollisionDetected(const Collision&) override { ++collisions; }
};

// A vehicle whose seats hold the car, and a car whose body and pieces the assembly finds: a solid part with a mesh, a
// bare bumper, a trigger and a damage receiver. Crate stands in for what the car runs into.
constexpr const char* carScene = R"(
objects:
  Vehicle:
    IKDrivingSystem: {}
    children:
      Car:
        Rigidbody: {mass: 800, useGravity: false}
        children:
          Body: {BoxCollider: {size: [2, 1, 4]}, MeshSource: , MeshRenderer: , vehicleDamageReceiver: {damageMultiplier: 2}}
          Bumper: {position: [0, 0, 2], BoxCollider: {size: [2, 0.3, 0.2]}}
          Door: {BoxCollider: {trigger: true, size: [3, 2, 3]}}
          Smoke:
            children:
              Plume: {ParticleSystem: {playOnEnable: false}}
  Crate: {position: [0, 0, 6], BoxCollider: {}, health: {healthAmount: 100}}
)";

class VehicleHubCrashTest : public EngineTest {
protected:
    // Members initialise in declaration order, so the scene must be spawned first for the lookups
    // below to find anything.
    Ref<SceneObject> stage = spawnFromText(carScene);
    Ref<SceneObject> car = findObject("Vehicle/Car");
    Ref<SceneObject> crate = findObject("Crate");
    Rigidbody& body = *car->getComponent<Rigidbody>();
    crashableHub& hub = car->addComponent<crashableHub>([&](crashableHub& made) {
        made.healthAmount = 100;
        made.mainRigidbody = Ref(body);
        made.IKDrivingManager = findComponent<IKDrivingSystem>();
        made.damageParticles = findObject("Smoke");
        made.vehiclePartsToIgnore = {findObject("Plume")};  // a particle system draws too
        made.useDamageParticles = false;
    });
    countingKind& kind = car->addComponent<countingKind>();

    VehicleHubCrashTest() {
        // Runs once the controller member exists, so that the gathered lists and the link between
        // hub and controller are there for each test.
        hub.setVehicleParts();
        runFrames(1);
    }

    /// A collision with the crate at that relative speed, touching the front of the car.
    void crash(float relativeSpeed) {
        // The point at z = 2.2 lies 0.1 ahead of the bumper, whose front face is at 2 + 0.2 / 2 =
        // 2.1. The body's own velocity is left alone.
        Collision collision;
        collision.collider = crate->getComponent<Collider>();
        collision.relativeVelocity = {0, 0, -relativeSpeed};
        collision.contacts.add(Contact{.point = {0, 0, 2.2f}, .normal = {0, 0, -1}});
        hub.onCollisionEnter(collision);
    }
    float crateHealth() const { return crate->getComponent<health>()->healthAmount; }
};

// Body and Bumper are the two solid colliders. Body has a mesh and becomes a vehicle part, Bumper
// has none and goes to the bare list, and the layer list holds one entry for each solid collider.
TEST_F(VehicleHubCrashTest, AssemblyListsTheSolidPartsThePiecesAndTheReceivers) {
    EXPECT_EQ(hub.colliderParts.count(), 2) << "the trigger is left out";
    EXPECT_EQ(hub.colliderWithoutMeshesParts, (List<Ref<Collider>>{findObject("Bumper")->getComponent<Collider>()}));
    EXPECT_EQ(hub.colliderLayerIndexParts, (List<int>{0, 0}));
    ASSERT_EQ(hub.vehiclePartInfoList.count(), 1);
    EXPECT_EQ(hub.vehiclePartInfoList[0].vehiclePartGameObject, findObject("Body"));
    EXPECT_EQ(hub.fireParticles.count(), 1);
    ASSERT_EQ(hub.vehicleDamageReceiverList.count(), 1);
    EXPECT_EQ(hub.vehicleDamageReceiverList[0]->hudManager, Ref<vehicleHUDManager>(hub));
    EXPECT_EQ(hub.getVehicleCollider(), findObject("Body")->getComponent<Collider>());
    EXPECT_EQ(hub.mainVehicleController, Ref<vehicleController>(kind));
    EXPECT_EQ(kind.mainVehicleHUDManager, Ref<vehicleHUDManager>(hub));
    EXPECT_EQ(timesLogged("Vehicle list for damage receivers, colliders, renderer,  particles, input and vehicle "
                          "weapons have been updated"),
              1);

    // Turns the receiver on Body into a damage spot that carries its authored multiplier of 2.
    hub.getAllDamageReceivers();
    ASSERT_EQ(hub.advancedSettings.damageReceiverList.count(), 1);
    EXPECT_EQ(hub.advancedSettings.damageReceiverList[0].name, "Spot 1");
    EXPECT_FLOAT_EQ(hub.advancedSettings.damageReceiverList[0].damageMultiplier, 2);
}

TEST_F(VehicleHubCrashTest, ACrashDamagesWhatItHitsOnlyWhenBothSpeedsAreHigh) {
    struct Case {
        float ownSpeed;
        float crateLeft;
    };
    // The relative speed stays at 25, so the vehicle's own speed decides: at 19 the crate is
    // untouched, at 21 it loses 25 and keeps 75. The controller hears of both.
    for (const Case& given : {Case{19, 100}, Case{21, 75}}) {
        body.setVelocity({0, 0, given.ownSpeed});
        crash(25);
        EXPECT_FLOAT_EQ(crateHealth(), given.crateLeft) << given.ownSpeed;
    }
    EXPECT_EQ(kind.collisions, 2);
}

TEST_F(VehicleHubCrashTest, WhatTheVehicleRunsIntoHearsItsRemoteEventsAtAnySpeed) {
    remoteEventSystem& events = crate->addComponent<remoteEventSystem>();
    events.eventInfoList.add({.Name = "Bumped"});
    int bumps = 0;
    events.eventInfoList[0].eventToActive.subscribe(&events, [&] { ++bumps; });
    hub.useRemoteEventOnObjectsFound = true;
    // A name listed twice fires its event twice, hence two bumps per crash.
    hub.remoteEventNameList = {"Bumped", "Bumped"};

    body.setVelocity({0, 0, 2});
    crash(3);
    EXPECT_EQ(bumps, 2) << "a slow bump damages nothing, yet the events go out";
    EXPECT_FLOAT_EQ(crateHealth(), 100);

    body.setVelocity({0, 0, 30});
    crash(30);
    EXPECT_EQ(bumps, 4);
    EXPECT_FLOAT_EQ(crateHealth(), 70);

    hub.damageObjectsOnCollision = false;
    crash(30);
    EXPECT_EQ(bumps, 4) << "they go with the damage to others, which is switched off";
}

TEST_F(VehicleHubCrashTest, SelfDamageIsTheSpeedScaledByItsMultiplierAndCountsOnceAWindow) {
    hub.receiveDamageFromCollision = true;
    hub.useCurrentVelocityAsDamage = true;
    hub.damageObjectsOnCollision = false;
    // The first crash costs 10 and the second, 0.2 s later, is dropped. The third comes 0.7 s
    // after the accepted one and costs 10 x 0.5 = 5, so 85 remains.
    crash(10);
    EXPECT_FLOAT_EQ(hub.healthAmount, 90);
    run(0.2s);
    crash(10);
    EXPECT_FLOAT_EQ(hub.healthAmount, 90) << "within the 0.4 s window";
    run(0.5s);
    hub.collisionDamageMultiplier = 0.5f;
    crash(10);
    EXPECT_FLOAT_EQ(hub.healthAmount, 85);
}

TEST_F(VehicleHubCrashTest, IgnoredObjectsHaveNoEffectAtAll) {
    hub.receiveDamageFromCollision = true;
    hub.defaultDamageCollision = 10;
    hub.addObjectToIgnoreCollision(crate);
    body.setVelocity({0, 0, 30});
    crash(30);
    EXPECT_EQ(kind.collisions, 0);
    EXPECT_FLOAT_EQ(hub.healthAmount, 100);
    EXPECT_FLOAT_EQ(crateHealth(), 100);

    hub.removeObjectToIgnoreCollision(crate);
    EXPECT_FALSE(hub.objectsToIgnoreOnCollisionsActive);
    // No time passes between the two crashes, so this also shows that an ignored one does not
    // start the self-damage window: the fixed 10 is taken at once.
    crash(30);
    EXPECT_EQ(kind.collisions, 1);
    EXPECT_FLOAT_EQ(hub.healthAmount, 90);
}

TEST_F(VehicleHubCrashTest, WhatTheVehiclesMovingPlatformCarriesHasNoEffectAtAll) {
    hub.receiveDamageFromCollision = true;
    hub.defaultDamageCollision = 10;
    updateRigidbodyStateInsideRigidbodySystem& deck = car->addComponent<updateRigidbodyStateInsideRigidbodySystem>();
    deck.gameObjectList = {crate};
    hub.mainUpdateRigidbodyStateInsideRigidbodySystem = Ref(deck);
    crash(30);
    EXPECT_EQ(kind.collisions, 1) << "Without the switch the platform is not asked.";

    hub.useMainUpdateRigidbodyStateInsideRigidbodySystem = true;
    // This crash falls in the same instant as the first, so the damage window alone would keep the
    // health at 90. The collision count is what shows that the hub dropped it.
    crash(30);
    EXPECT_EQ(kind.collisions, 1);
    EXPECT_FLOAT_EQ(hub.healthAmount, 90);
}

TEST_F(VehicleHubCrashTest, DestructionStopsTheBodyAndSwitchesOffTheBareColliders) {
    hub.removePiecesWhenDestroyed = false;
    hub.setColliderWithoutMeshesPartsToIgnore({});
    // The two solid parts fare differently: Body has a mesh and lives on as a loose piece with a
    // rigidbody of its own, while Bumper has nothing to show and gets its collider switched off.
    hub.destroyVehicle();
    EXPECT_TRUE(body.isKinematic());
    EXPECT_FALSE(findObject("Bumper")->getComponent<Collider>()->enabled());
    EXPECT_TRUE(findObject("Body")->getComponent<Collider>()->enabled());
    EXPECT_EQ(findObject("Body")->layer(), Layers::ignoreRaycast);
    EXPECT_EQ(hub.colliderWithMeshesParts.count(), 1);
    EXPECT_TRUE(findObject("Body")->getComponent<Rigidbody>()) << "the visible part became a loose piece";
    runFrames(1);
    EXPECT_TRUE(hub.vehicleDisabled) << "the wreck stays";
}

TEST_F(VehicleHubCrashTest, TheWreckFadesWithTheShaderItIsGivenOrElseByAlpha) {
    MeshRenderer& bodyMesh = *findObject("Body")->getComponent<MeshRenderer>();
    for (const std::optional<Shading> given : {std::optional<Shading>{}, std::optional{Shading::Transparent}}) {
        // One vehicle is wrecked twice, so the first pass is undone here. Clearing the renderer
        // list makes the count of 1 belong to this pass alone.
        hub.destroyed = false;
        hub.healthAmount = 10;
        hub.rendererParts.clear();
        hub.destroyedMeshShader = given;
        // Read before the destruction touches the material: the pass without a shader must keep
        // this shading and change the blend.
        const Shading before = bodyMesh.ownMaterials()[0]->shading;
        hub.destroyVehicle();
        ASSERT_EQ(hub.rendererParts.count(), 1);
        EXPECT_EQ(hub.rendererParts[0], bodyMesh.ownMaterials()[0]);
        EXPECT_EQ(hub.rendererParts[0]->blend, Blend::Alpha);
        EXPECT_EQ(hub.rendererParts[0]->shading, given.value_or(before));
    }
}

TEST_F(VehicleHubCrashTest, ABareColliderOnTheIgnoreListStaysOnAtDestruction) {
    hub.removePiecesWhenDestroyed = false;
    // Door is a trigger and not among the gathered colliders, yet it still counts in the ignore
    // list.
    hub.setColliderWithoutMeshesPartsToIgnore({findObject("Bumper")->transform(), findObject("Door")->transform()});
    EXPECT_EQ(hub.colliderWithoutMeshesPartsToIgnore.count(), 2);
    hub.destroyVehicle();
    EXPECT_TRUE(findObject("Bumper")->getComponent<Collider>()->enabled());
}

TEST_F(VehicleHubCrashTest, ACancelledSelfDestructionDestroysNothingAndAnExternalOneCannotBeCancelled) {
    hub.IKDrivingManager = nullptr;  // no seats to sway while driven
    hub.canUseSelfDestruct = true;
    hub.selfDestructDelay = 2;
    hub.isBeingDriven = true;
    // The first press starts the 2 s countdown and the press a second later cancels it. The wait
    // after that reaches 3 s, past the moment it would have gone off.
    hub.inputSelfDestruct();
    run(1s);
    hub.inputSelfDestruct();
    EXPECT_FALSE(hub.selfDestructionActivated);
    run(2s);
    EXPECT_FALSE(hub.destroyed);

    hub.activateSelfDestructionOnVehicleExternally(1);
    hub.inputSelfDestruct();
    EXPECT_TRUE(hub.selfDestructionActivated) << "the driver cannot cancel it";
    hub.removePiecesWhenDestroyed = false;
    run(1.2s);
    EXPECT_TRUE(hub.destroyed);
}

TEST_F(VehicleHubCrashTest, TheWreckGoesAfterItsDelayAndAFiveSecondFade) {
    for (const bool fade : {false, true}) {
        hub.destroyed = false;
        hub.vehicleDisabled = false;
        hub.healthAmount = 10;
        hub.timeToFadePieces = 3;
        hub.fadeVehiclePiecesOnDestroyed = fade;
        hub.IKDrivingManager = nullptr;  // the seats' own removal is theirs to test
        hub.destroyVehicle();
        // The wreck goes after 3 s, or after 3 + 5 = 8 s when it fades. The checks sit 0.1 s
        // either side of that moment, for example at 7.9 and 8.1 s.
        const auto removal = fade ? 8s : 3s;
        run(removal - 0.1s);
        EXPECT_FALSE(hub.vehicleDisabled) << fade;
        run(0.2s);
        EXPECT_TRUE(hub.vehicleDisabled) << fade;
    }
}

}  // namespace
}  // namespace Velmora

/*
 * Checks how a vehicle is put together, in two ways. The first fixture adds a vehicleBuilder to a
 * small kit, fills in its part and setting records in code and calls buildVehicle(), then looks at
 * the renamed hierarchy, the hub and the events raised. The second spawns the framework's armed
 * car from its template, runs a frame and checks the lists that the hub and the weapons hold by
 * then, including those of a copy made from a live car.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/carController.h"
#include "framework/Vehicles/vehicleBuilder.h"
#include "framework/Vehicles/vehicleDamageReceiver.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A vehicle being put together: a body to swap for a new one, a roof rack that is left off, and a damage receiver the
// hub should collect.
constexpr const char* kitScene = R"(
objects:
  Kit:
    IKDrivingSystem: {}
    children:
      Chassis:
        vehicleHUDManager: {healthAmount: 100}
        children:
          BodyMount:
            children:
              Old Body: {}
          Rack: {}
          Rack Bolts: {}
          Panel: {BoxCollider: {}, vehicleDamageReceiver: {}}
      Rig: {}
)";

// Members initialise in the order they are declared, and the builder's callback uses the kit, the
// hub and the sport body, so builder has to stay last. The two counters stand before it as well,
// since its listeners write to them.
class VehicleBuilderTest : public EngineTest {
protected:
    Ref<SceneObject> kit = spawnFromText(kitScene);
    vehicleHUDManager& hub = *findComponent<vehicleHUDManager>();
    // A template to copy from: the build places an instance of it under BodyMount.
    SceneObject& sportBody = SceneObject::createTemplate("Sport Body");
    int rackEvents = 0;
    float tunedMass = 0;
    vehicleBuilder& builder = kit->addComponent<vehicleBuilder>([&](vehicleBuilder& made) {
        made.vehicleName = "Rover";
        made.vehicle = findObject("Kit/Chassis");
        made.vehicleCamera = findObject("Kit/Rig");
        made.mainVehicleHUDManager = Ref(hub);
        // The body record describes a swap: the old mesh, the template that replaces it and the
        // parent the new instance goes under.
        vehicleBuilder::vehiclePartInfo body;
        body.Name = "Body";
        body.vehicleMeshParent = Ref(findObject("Kit/Chassis/BodyMount")->transform());
        body.currentVehicleMesh = findObject("Kit/Chassis/BodyMount/Old Body");
        body.newVehicleMesh = Ref(sportBody);
        vehicleBuilder::vehiclePartInfo rack;
        rack.Name = "Rack";
        // With the part switched off, building destroys its mesh and its extra meshes and raises
        // the disabled event.
        rack.useVehiclePart = false;
        rack.currentVehicleMesh = findObject("Kit/Chassis/Rack");
        rack.extraVehiclePartMeshesList = {findObject("Kit/Chassis/Rack Bolts")};
        rack.useEventOnUseVehiclePartDisabled = true;
        made.vehiclePartInfoList = {body, rack};
        vehicleBuilder::vehicleSettingsInfo mass;
        mass.Name = "Mass";
        // The flag selects which kind of value the setting carries; building then sends 1200
        // through eventToSetFloatValue.
        mass.useFloatValue = true;
        mass.floatValue = 1200;
        made.vehicleSettingsInfoList = {mass};
        // Listeners go on the stored records: a copy does not take them along.
        made.vehiclePartInfoList[1].eventOnUseVehiclePartDisabled.subscribe(&made, [this] { ++rackEvents; });
        made.vehicleSettingsInfoList[0].eventToSetFloatValue.subscribe(&made,
                                                                       [this](float value) { tunedMass = value; });
    });

    // The kit's text does not link the hub to the driving system, so it is done here, before a
    // test can build.
    VehicleBuilderTest() { hub.IKDrivingManager = findComponent<IKDrivingSystem>(); }
};

TEST_F(VehicleBuilderTest, BuildingSwapsAndDropsPartsNamesTheVehicleCollectsItsPartsAndAppliesTheSettings) {
    builder.buildVehicle();
    EXPECT_FALSE(findObject("Kit/Chassis/BodyMount/Old Body"));
    // The record now points at the spawned instance, which later builds treat as the current body.
    const Ref<SceneObject> newBody = builder.vehiclePartInfoList[0].currentVehicleMesh;
    ASSERT_TRUE(newBody);
    // Building renames the hierarchy after vehicleName: Kit becomes "Rover", Chassis "Rover
    // Controller" and Rig "Rover Camera". Lookups after a build therefore need the new paths.
    EXPECT_EQ(newBody->transform().parent(), Ref(findObject("Rover/Rover Controller/BodyMount")->transform()));
    EXPECT_FALSE(builder.vehiclePartInfoList[0].newVehicleMesh) << "The template is used once.";
    EXPECT_FALSE(findObject("Rover/Rover Controller/Rack"));
    EXPECT_FALSE(findObject("Rover/Rover Controller/Rack Bolts")) << "A part left off loses its extras too.";
    EXPECT_EQ(rackEvents, 1);
    EXPECT_TRUE(findObject("Rover/Rover Camera"));
    EXPECT_EQ(hub.getVehicleName(), "Rover");
    // The one receiver sits on Panel. The kit's text never lists it on the hub, so it can only
    // have been found during the build.
    EXPECT_EQ(hub.vehicleDamageReceiverList.count(), 1) << "The hub collected its parts.";
    EXPECT_FLOAT_EQ(tunedMass, 1200);
    EXPECT_EQ(timesLogged("New Vehicle Build: Rover"), 1);
}

TEST_F(VehicleBuilderTest, BuildingAgainOnlyRenamesRecollectsAndReappliesTheSettings) {
    builder.buildVehicle();
    const Ref<SceneObject> newBody = builder.vehiclePartInfoList[0].currentVehicleMesh;
    builder.vehicleName = "Rover Mk2";
    // Cleared so that the 1200 expected below must come from the second build and not from the
    // first.
    tunedMass = 0;
    builder.buildVehicle();
    // The first build emptied newVehicleMesh, so the second has nothing to swap in and keeps the
    // same instance.
    EXPECT_EQ(builder.vehiclePartInfoList[0].currentVehicleMesh, newBody) << "No new template: the body stays.";
    EXPECT_TRUE(findObject("Rover Mk2/Rover Mk2 Controller"));
    EXPECT_FLOAT_EQ(tunedMass, 1200);

    builder.removeTemporalVehicleParts();
    // The rack was set up with this flag off; the call turns it back on, though its mesh is
    // already gone.
    EXPECT_TRUE(builder.vehiclePartInfoList[1].useVehiclePart);
    EXPECT_FALSE(findObject("Rover Mk2/Rover Mk2 Controller/Rack")) << "A destroyed part does not come back.";
}

TEST_F(VehicleBuilderTest, WithoutASceneViewTheVehicleStaysWhereItIs) {
    // Asks the build to move the vehicle, which needs a scene view to take the position from; none
    // exists in a test run.
    builder.placeVehicleInScene = true;
    kit->transform().setPosition({5, 0, 5});
    builder.buildVehicle();
    EXPECT_EQ(kit->transform().position(), Vec3(5, 0, 5));
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

// The framework's armed car, built from its template as a scene builds it: nothing calls the assembly by hand.
class VehicleTemplateAssemblyTest : public EngineTest {
protected:
    VehicleTemplateAssemblyTest() {
        loadProject();
        spawnFromText(R"(
objects:
  Input: framework/input/input-bindings.yaml
  Floor: {layer: Earth, position: [0, -0.5, 0], scale: [200, 1, 200], BoxCollider: }
  Skid Marks: {skidsManager: {originalMesh: Marks}, children: {Marks: {MeshRenderer: {}}}}
  Car: {from: framework/vehicles/armedCar.yaml, with: {skids: /Skid Marks}}
)");
        // Gives the components of the spawned car a frame to assemble themselves before a test
        // reads their lists.
        runFrames(1);
    }
    static vehicleHUDManager& hub() { return *findObject("Car/Car Controller")->getComponent<vehicleHUDManager>(); }
    // Looks the weapons up by path on each call, so the same helper serves the original car and a
    // renamed copy.
    static vehicleWeaponSystem& guns(const std::string& car = "Car") {
        return *findObject(car + "/Car Controller/Weapons")->getComponent<vehicleWeaponSystem>();
    }
};

TEST_F(VehicleTemplateAssemblyTest, BuildingTheTemplateFillsThePartListsAndTheMagazineSizes) {
    // The body's two boxes, not the trigger that a character gets in by.
    EXPECT_EQ(hub().colliderParts.count(), 2);
    EXPECT_GT(hub().vehicleRendererList.count(), 20);
    // The hub keeps one part record for each renderer it found, so the two lists must stay the
    // same length.
    EXPECT_EQ(hub().vehiclePartInfoList.count(), hub().vehicleRendererList.count());
    EXPECT_EQ(hub().mainVehicleController.get(), findObject("Car/Car Controller")->getComponent<carController>().get());
    // Expected magazine sizes in the order of the weapon list; inserting or reordering weapons in
    // the template shifts them.
    const List<int> magazines{30, 6, 4, 50};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(guns().weapons[i].ammoPerClip, magazines[i]) << guns().weapons[i].Name;
        EXPECT_EQ(guns().weapons[i].auxRemainAmmo, guns().weapons[i].remainAmmo) << guns().weapons[i].Name;
    }
}

TEST_F(VehicleTemplateAssemblyTest, ACopyOfALiveCarKeepsItsMagazineSizeAndItsOwnParts) {
    // Now clipSize (7) and ammoPerClip (30) differ, so a copy that took its magazine size from the
    // rounds left would show 7.
    guns().weapons[0].clipSize = 7;  // rounds fired from the gun's magazine
    const Ref<SceneObject> copy = instantiate(findObject("Car"), Vec3{10, 0, 0}, Quat::identity);
    // Renamed before any lookup, because findObject("Car") could not tell two cars of the same
    // name apart.
    copy->setName("Copy");
    runFrames(1);
    EXPECT_EQ(guns("Copy").weapons[0].ammoPerClip, 30) << "not the 7 rounds left in the magazine";
    const vehicleHUDManager& copied = *findObject("Copy/Car Controller")->getComponent<vehicleHUDManager>();
    // Stops here on a wrong count, as the next line indexes the list.
    ASSERT_EQ(copied.colliderParts.count(), 2);
    // The collider must belong to the copy's own hierarchy; a reference left on the original would
    // have the first car as its root.
    EXPECT_EQ(&copied.colliderParts[0]->transform().root().object(), copy.get());
}

}  // namespace
}  // namespace Velmora

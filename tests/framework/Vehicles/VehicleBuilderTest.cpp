#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/vehicleBuilder.h"
#include "framework/Vehicles/vehicleDamageReceiver.h"
#include "framework/Vehicles/vehicleHUDManager.h"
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

class VehicleBuilderTest : public EngineTest {
protected:
    Ref<SceneObject> kit = spawnFromText(kitScene);
    vehicleHUDManager& hub = *findComponent<vehicleHUDManager>();
    SceneObject& sportBody = SceneObject::createTemplate("Sport Body");
    int rackEvents = 0;
    float tunedMass = 0;
    vehicleBuilder& builder = kit->addComponent<vehicleBuilder>([&](vehicleBuilder& made) {
        made.vehicleName = "Rover";
        made.vehicle = findObject("Kit/Chassis");
        made.vehicleCamera = findObject("Kit/Rig");
        made.mainVehicleHUDManager = Ref(hub);
        vehicleBuilder::vehiclePartInfo body;
        body.Name = "Body";
        body.vehicleMeshParent = Ref(findObject("Kit/Chassis/BodyMount")->transform());
        body.currentVehicleMesh = findObject("Kit/Chassis/BodyMount/Old Body");
        body.newVehicleMesh = Ref(sportBody);
        vehicleBuilder::vehiclePartInfo rack;
        rack.Name = "Rack";
        rack.useVehiclePart = false;
        rack.currentVehicleMesh = findObject("Kit/Chassis/Rack");
        rack.extraVehiclePartMeshesList = {findObject("Kit/Chassis/Rack Bolts")};
        rack.useEventOnUseVehiclePartDisabled = true;
        made.vehiclePartInfoList = {body, rack};
        vehicleBuilder::vehicleSettingsInfo mass;
        mass.Name = "Mass";
        mass.useFloatValue = true;
        mass.floatValue = 1200;
        made.vehicleSettingsInfoList = {mass};
        // Listeners go on the stored records: a copy does not take them along.
        made.vehiclePartInfoList[1].eventOnUseVehiclePartDisabled.subscribe(&made, [this] { ++rackEvents; });
        made.vehicleSettingsInfoList[0].eventToSetFloatValue.subscribe(&made, [this](float value) { tunedMass = value; });
    });

    VehicleBuilderTest() { hub.IKDrivingManager = findComponent<IKDrivingSystem>(); }
};

TEST_F(VehicleBuilderTest, BuildingSwapsAndDropsPartsNamesTheVehicleCollectsItsPartsAndAppliesTheSettings) {
    builder.buildVehicle();
    EXPECT_FALSE(findObject("Kit/Chassis/BodyMount/Old Body"));
    const Ref<SceneObject> newBody = builder.vehiclePartInfoList[0].currentVehicleMesh;
    ASSERT_TRUE(newBody);
    EXPECT_EQ(newBody->transform().parent(), Ref(findObject("Rover/Rover Controller/BodyMount")->transform()));
    EXPECT_FALSE(builder.vehiclePartInfoList[0].newVehicleMesh) << "The template is used once.";
    EXPECT_FALSE(findObject("Rover/Rover Controller/Rack"));
    EXPECT_FALSE(findObject("Rover/Rover Controller/Rack Bolts")) << "A part left off loses its extras too.";
    EXPECT_EQ(rackEvents, 1);
    EXPECT_TRUE(findObject("Rover/Rover Camera"));
    EXPECT_EQ(hub.getVehicleName(), "Rover");
    EXPECT_EQ(hub.vehicleDamageReceiverList.count(), 1) << "The hub collected its parts.";
    EXPECT_FLOAT_EQ(tunedMass, 1200);
    EXPECT_EQ(timesLogged("New Vehicle Build: Rover"), 1);
}

TEST_F(VehicleBuilderTest, BuildingAgainOnlyRenamesRecollectsAndReappliesTheSettings) {
    builder.buildVehicle();
    const Ref<SceneObject> newBody = builder.vehiclePartInfoList[0].currentVehicleMesh;
    builder.vehicleName = "Rover Mk2";
    tunedMass = 0;
    builder.buildVehicle();
    EXPECT_EQ(builder.vehiclePartInfoList[0].currentVehicleMesh, newBody) << "No new template: the body stays.";
    EXPECT_TRUE(findObject("Rover Mk2/Rover Mk2 Controller"));
    EXPECT_FLOAT_EQ(tunedMass, 1200);

    builder.removeTemporalVehicleParts();
    EXPECT_TRUE(builder.vehiclePartInfoList[1].useVehiclePart);
    EXPECT_FALSE(findObject("Rover Mk2/Rover Mk2 Controller/Rack")) << "A destroyed part does not come back.";
}

TEST_F(VehicleBuilderTest, WithoutASceneViewTheVehicleStaysWhereItIs) {
    builder.placeVehicleInScene = true;
    kit->transform().setPosition({5, 0, 5});
    builder.buildVehicle();
    EXPECT_EQ(kit->transform().position(), Vec3(5, 0, 5));
}

}  // namespace
}  // namespace Velmora

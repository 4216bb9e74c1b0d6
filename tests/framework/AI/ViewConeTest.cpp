#include <cmath>

#include "engine/Assets/Mesh.h"
#include "engine/Assets/MeshSource.h"
#include "engine/Content/Content.h"
#include "engine/Physics/Collider.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AIViewTriggerSystem.h"
#include "framework/AI/fieldOfViewMeshSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// A cone at the eyes of an AI that looks along z, 10 m deep and 90 degrees wide at a ray every 2 degrees, and a wall
// 4.75 m ahead that covers its left side up to 6 degrees left of the middle.
constexpr const char* scene = R"(
objects:
  Wall: {position: [-3.25, 0, 5], BoxCollider: {size: [5.5, 4, 0.5]}}
  Cone:
    position: [0, 0, 0]
    MeshSource:
    MeshRenderer:
    fieldOfViewMeshSystem:
      fieldOfViewActive: true
      viewRadius: 10
      viewAngle: 90
      meshResolution: 0.5
      edgeResolveIterations: 6
      edgeDstThreshold: 0.5
      maskCutawayDst: 0.1
      obstacleMask: [Default]
      useObstacleRaycast: true
      viewMeshFilter: .
      mainMeshRenderer: .
)";

class ViewConeTest : public EngineTest {
protected:
    ViewConeTest() { runFrames(); }

    Ref<SceneObject> stage = spawnFromText(scene);
    fieldOfViewMeshSystem& cone = *findComponent<fieldOfViewMeshSystem>();
    const Mesh& mesh() const { return *findComponent<MeshSource>()->mesh; }

    static Vec3 rayEnd(float degrees, float length) {
        const float radians = degrees * degreesToRadians;
        return Vec3(std::sin(radians), 0, std::cos(radians)) * length;
    }
};

TEST_F(ViewConeTest, AWallCutsTheFanAndItsBorderIsFound) {
    EXPECT_EQ(cone.stepCount, 45);
    EXPECT_FLOAT_EQ(cone.stepAngleSize, 2);
    ASSERT_GE(cone.viewPoints.count(), 47) << "46 rays and the edge";
    ASSERT_LE(cone.viewPoints.count(), 48);

    EXPECT_TRUE(isNear(cone.viewPoints.front(), Vec3(-4.75f, 0, 4.75f))) << "the leftmost ray stops at the wall";
    EXPECT_TRUE(isNear(cone.viewPoints.back(), rayEnd(45, 10))) << "the rightmost runs its length";
    int nearer = 0;
    for (const Vec3& point : cone.viewPoints) nearer += point.length() < 9.99f ? 1 : 0;
    EXPECT_GE(nearer, 20) << "rays from 46 to 8 degrees left, and the edge's side on the wall";

    // The border lies on the wall's end, 0.5 m left of the middle, and beside it the fan runs its length again.
    bool borderFound = false;
    for (const Vec3& point : cone.viewPoints)
        borderFound |= point.x > -0.56f && point.x < -0.499f && point.z > 4.74f && point.z < 5.26f;
    EXPECT_TRUE(borderFound);

    EXPECT_EQ(mesh().vertexCount(), cone.viewPoints.count() + 1);
    EXPECT_EQ(mesh().triangleCount(), cone.viewPoints.count() - 1);
    EXPECT_EQ(mesh().name, "View Mesh");
    EXPECT_TRUE(isNear(mesh().positions[0], Vec3::zero));
    EXPECT_TRUE(isNear(mesh().positions.back(), rayEnd(45, 10) + Vec3(0, 0, 0.1f))) << "pushed forward";
}

TEST_F(ViewConeTest, WithoutObstacleRaysTheFanIsWhole) {
    cone.useObstacleRaycast = false;
    findObject("Cone")->transform().setRotation(Quat::euler(0, 30, 0));
    runFrames();
    ASSERT_EQ(cone.viewPoints.count(), 46);
    EXPECT_TRUE(isNear(cone.viewPoints.front(), rayEnd(-15, 10)));
    EXPECT_TRUE(isNear(cone.viewPoints.back(), rayEnd(75, 10)));
}

// Standing on a floor whose bank drops into a ditch 3 m ahead, the fan lies on the floor and ends at the bank: drawn on
// over the drop it hangs in the air, and from down in the ditch it is seen across the sky.
TEST_F(ViewConeTest, AFanOnTheGroundEndsWhereTheGroundFallsAway) {
    spawnFromText(R"(
objects:
  Near Bank: {position: [0, -0.5, 1], BoxCollider: {size: [30, 1, 4]}}
  Far Bank: {position: [0, -0.5, 8.5], BoxCollider: {size: [30, 1, 7]}}
)");
    findObject("Cone")->transform().setPosition({0, 0.05f, 0});
    runFrames();
    ASSERT_GE(cone.viewPoints.count(), 46);
    for (const Vec3& point : cone.viewPoints) {
        EXPECT_LE(point.z, 3.01f) << "over the ditch at " << point.x;
        EXPECT_GE(point.z, 2.4f) << "short of the bank at " << point.x;
    }

    // Without obstacle rays the fan is whole, over the ditch too, and has no edge to look for.
    cone.useObstacleRaycast = false;
    runFrames();
    ASSERT_EQ(cone.viewPoints.count(), 46);
    EXPECT_TRUE(isNear(cone.viewPoints.front(), rayEnd(-45, 10) + Vec3(0, 0.05f, 0)));
    EXPECT_TRUE(isNear(cone.viewPoints.back(), rayEnd(45, 10) + Vec3(0, 0.05f, 0)));
    cone.useObstacleRaycast = true;

    // Lifted clear of any ground, the fan follows none and runs to the wall and its length as before.
    findObject("Cone")->transform().setPosition({0, 3, 0});
    runFrames();
    EXPECT_TRUE(isNear(cone.viewPoints.back(), rayEnd(45, 10) + Vec3(0, 3, 0)));
}

// The edge found is reused for a while, where it lies in the world: a guard who walks up to the bank at a run keeps his
// fan on it in every frame, rather than carry it out over the ditch by as far as he went since it was looked for.
TEST_F(ViewConeTest, AFanWalkedUpToTheGroundsEdgeStaysOnIt) {
    spawnFromText(R"(
objects:
  Near Bank: {position: [0, -0.5, 1], BoxCollider: {size: [30, 1, 4]}}
  Far Bank: {position: [0, -0.5, 8.5], BoxCollider: {size: [30, 1, 7]}}
)");
    for (int frame = 0; frame < 40; ++frame) {
        const float walked = 0.05f * static_cast<float>(frame);
        findObject("Cone")->transform().setPosition({0, 0.05f, walked});
        runFrames(1);
        for (const Vec3& point : cone.viewPoints) ASSERT_LE(point.z, 3.01f) << "after " << walked << " m";
    }
}

// A trigger is no ground to stand on: the top of one that fills the ditch up to near the banks, as another guard's view
// zone below a roof's edge does, carries no fan across.
TEST_F(ViewConeTest, ATriggerOverTheDropIsNoGround) {
    spawnFromText(R"(
objects:
  Near Bank: {position: [0, -0.5, 1], BoxCollider: {size: [30, 1, 4]}}
  Far Bank: {position: [0, -0.5, 8.5], BoxCollider: {size: [30, 1, 7]}}
  Zone: {position: [0, -1.2, 4], BoxCollider: {size: [30, 2, 2], trigger: true}}
)");
    findObject("Cone")->transform().setPosition({0, 0.05f, 0});
    runFrames();
    ASSERT_GE(cone.viewPoints.count(), 46);
    for (const Vec3& point : cone.viewPoints) EXPECT_LE(point.z, 3.01f) << "over the ditch at " << point.x;
}

// Down a ramp, or a flight of stairs, the ground falls away by so little from one step to the next that it goes on: the
// fan runs on down it, to the wall and its full length, and ends only at a drop.
TEST_F(ViewConeTest, AFanRunsOnDownARamp) {
    spawnFromText(R"(
objects:
  Ramp: {position: [0, -2.04, 6], rotation: [10, 0, 0], BoxCollider: {size: [30, 2, 14]}}
)");
    findObject("Cone")->transform().setPosition({0, 0.05f, 0});
    runFrames();
    ASSERT_GE(cone.viewPoints.count(), 46);
    for (const Vec3& point : cone.viewPoints) EXPECT_GE(point.z, 4.7f) << "short of the wall at " << point.x;
    EXPECT_TRUE(isNear(cone.viewPoints.back(), rayEnd(45, 10) + Vec3(0, 0.05f, 0)));
}

TEST_F(ViewConeTest, StepsRoundHalvesToEvenAndNoStepDrawsNothing) {
    cone.useObstacleRaycast = false;
    struct Case {
        float angle, resolution;
        int steps;
    };
    for (const Case c : {Case{5, 0.5f, 2}, Case{7, 0.5f, 4}, Case{0, 0.5f, 0}, Case{90, 0, 0}}) {
        cone.viewAngle = c.angle;
        cone.meshResolution = c.resolution;
        runFrames();
        EXPECT_EQ(cone.stepCount, c.steps) << c.angle << " x " << c.resolution;
        EXPECT_EQ(mesh().vertexCount(), c.steps > 0 ? c.steps + 2 : 0);
    }
}

TEST_F(ViewConeTest, ColoursAndActivityFollowTheirSwitch) {
    const Ref<MeshRenderer> renderer = findComponent<MeshRenderer>();
    cone.setAlertColor();
    EXPECT_EQ(renderer->material()->color, Color::red);
    cone.setRegularColor();
    EXPECT_EQ(renderer->material()->color, Color::white);

    cone.setActiveState(false);
    EXPECT_FALSE(findObject("Cone", Inactive::Include)->active());
    cone.fieldOfViewActive = false;
    cone.setActiveState(true);
    EXPECT_FALSE(findObject("Cone", Inactive::Include)->active()) << "only an active cone is switched";
}

TEST_F(ViewConeTest, AnInactiveConeSwitchesItselfOff) {
    Ref<SceneObject> off = spawnFromText("objects: {Off: {fieldOfViewMeshSystem: {fieldOfViewActive: false}}}");
    runFrames();
    EXPECT_FALSE(off->active());
}

// A view zone ahead of an AI, and a visitor that walks into it and out again.
constexpr const char* viewZone = R"(
objects:
  Log: {Recorder: }
  Zone:
    SphereCollider: {radius: 1, trigger: true}
    Rigidbody: {kinematic: true}
    AIViewTriggerSystem:
      useEvents: true
      onTriggerEnterEvent: {Log.note: entered}
      onTriggerExitEvent: {Log.note: left}
      useOnTriggerEnterEventWithObject: true
      onTriggerEnterEventWithObject: {Log.noteObject: }
  Visitor: {position: [5, 0, 0], SphereCollider: {radius: 0.3}, Rigidbody: {kinematic: true}}
)";

class ViewTriggerTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(viewZone);
    AIViewTriggerSystem& zone = *findComponent<AIViewTriggerSystem>();
    Recorder& log = *findComponent<Recorder>();

    void walkInAndOut() {
        findObject("Visitor")->transform().setPosition(Vec3::zero);
        runFrames(3);
        findObject("Visitor")->transform().setPosition({5, 0, 0});
        runFrames(3);
    }
};

TEST_F(ViewTriggerTest, OnlyAZoneThatReactsToEnteringAnnouncesAVisitor) {
    walkInAndOut();
    EXPECT_TRUE(log.heard.empty());

    zone.setOnTriggerEnter(true);
    zone.setCheckTriggerEnabledState(false);
    walkInAndOut();
    EXPECT_TRUE(log.heard.empty()) << "switched off";

    // Switched on, it announces the visitor and then hands it to the AI's decision loop, which this zone lacks.
    zone.setCheckTriggerEnabledState(true);
    expectError("a reference is unset");
    walkInAndOut();
    EXPECT_EQ(log.heard, (List<std::string>{"entered", "Visitor"}));
}

}  // namespace
}  // namespace Velmora

/*
 * Checks how a strike finds the surface it meets and what is reported for it.
 * searchMeleeSurfaceSystem probes the scene and passes what it finds to the striker's melee
 * component, which looks up the record of that name, notes its index and raises its bounce event;
 * the listener writes the name down. Tests place their blocks, run a frame where colliders are
 * involved, call a check by hand and compare the names heard. Material zones and the surface
 * component's own switches are tested directly, without the listener.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/hiddenMeleeSurface.h"
#include "framework/CombatSystem/meleeAttackSurfaceInfo.h"
#include "framework/CombatSystem/searchMeleeSurfaceSystem.h"
#include "framework/CraftingSystem/materialsZoneSystem.h"
#include "framework/Player/playerController.h"
#include "tests/framework/CombatSystem/axeThrower.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::hitTarget;
using testing::surfaceListener;

/// A striker at the origin whose melee attack component plays the surfaces "Swing On Air", "Stone" and "Metal", and
/// bounces on each it finds, which the listener writes down.
class MeleeSurfaceTest : public EngineTest {
protected:
    Ref<searchMeleeSurfaceSystem> search;
    Ref<grabbedObjectMeleeAttackSystem> melee;
    Ref<surfaceListener> heard;

    MeleeSurfaceTest() {
        spawnFromText(R"(
objects:
  Striker:
    CapsuleCollider: {height: 1.8, radius: 0.3, center: [0, 0.9, 0]}
    playerController: {}
    surfaceListener: {}
    grabbedObjectMeleeAttackSystem:
      mainPlayerController: .
      surfaceInfoOnMeleeAttackList:
        - {surfaceName: Swing On Air, surfaceActivatesBounceOnCharacter: true,
           eventOnBounceCharacter: {.:surfaceListener.heardSurface: Swing On Air}}
        - {surfaceName: Stone, surfaceActivatesBounceOnCharacter: true,
           eventOnBounceCharacter: {.:surfaceListener.heardSurface: Stone}}
        - {surfaceName: Metal, surfaceActivatesBounceOnCharacter: true,
           eventOnBounceCharacter: {.:surfaceListener.heardSurface: Metal}}
    searchMeleeSurfaceSystem:
      playerTransform: .
      layerToCheck: [Default]
      raycastDistance: 4
      mainGrabbedObjectMeleeAttackSystem: .
)");
        search = findComponent<searchMeleeSurfaceSystem>();
        melee = search->getComponent<grabbedObjectMeleeAttackSystem>();
        heard = search->getComponent<surfaceListener>();
        // Set by hand because the striker never takes up a weapon here, and the melee component is
        // to behave as if one were in use.
        melee->grabbedObjectMeleeAttackActive = true;
        runFrames(1);
    }

    // The default size suits a floor: centred at y -0.1 and 0.2 thick, its top is exactly at y 0,
    // the height of the striker's feet.
    static SceneObject& block(const std::string& name, Vec3 position, Vec3 size = {4, 0.2f, 4}) {
        SceneObject& object = SceneObject::create(name);
        object.transform().setPosition(position);
        object.addComponent<BoxCollider>([&](BoxCollider& box) { box.setSize(size); });
        return object;
    }

    // The name is set in the callback, not afterwards, so that the component already has it when
    // it records its original name; the last test relies on that. The enabled state can follow
    // later.
    static meleeAttackSurfaceInfo& named(SceneObject& object, const std::string& name, bool enabled = true) {
        meleeAttackSurfaceInfo& info =
            object.addComponent<meleeAttackSurfaceInfo>([&](meleeAttackSurfaceInfo& made) { made.surfaceName = name; });
        info.surfaceEnabled = enabled;
        return info;
    }
};

TEST_F(MeleeSurfaceTest, AStrikeAtTheGroundReportsWhatLiesBelowTheCharacter) {
    struct Case {
        const char* what;
        void (*build)(MeleeSurfaceTest&);
        List<std::string> bounces;  ///< Only a located surface bounces.
        int recordPlayed;  ///< The record whose sound was chosen; -1 for no report at all.
        bool hitGround;
    };
    // Record numbers follow the striker's list: 0 is "Swing On Air", 1 "Stone", 2 "Metal". Empty
    // space gives record 0 with its bounce, while a disabled surface falls back to record 0
    // without one. A character's part whose owner has its surface switched off gives no report,
    // though the ground itself is still hit.
    const Case cases[] = {
        {"empty space", [](MeleeSurfaceTest&) {}, {"Swing On Air"}, 0, false},
        {"named ground",
         [](MeleeSurfaceTest&) {
             named(block("Ground", {0, -0.1f, 0}), "Stone");
         },
         {"Stone"},
         1,
         true},
        {"ground with a disabled surface",
         [](MeleeSurfaceTest&) {
             named(block("Ground", {0, -0.1f, 0}), "Stone", false);
         },
         {},
         0,
         true},
        {"part of a character whose own surface is off",
         [](MeleeSurfaceTest&) {
             SceneObject& body = SceneObject::create("Body");
             named(body, "Metal", false);
             // The block has no surface of its own. The search has to go from the part that was
             // hit to the character it belongs to, where it finds the disabled "Metal".
             block("Ground", {0, -0.1f, 0}).addComponent<hitTarget>().belongsTo = Ref(body);
         },
         {},
         -1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.build(*this);
        // Lets the new blocks take their place in the scene before the probe. The list is cleared
        // after this frame, so it holds only what the check below adds.
        runFrames(1);
        heard->heard.clear();
        // No record has this index, so a case without a report can be told from one that chose
        // record 0.
        melee->lastSurfaceDetecetedIndex = -1;

        search->checkSurfaceDown();
        EXPECT_EQ(heard->heard, c.bounces);
        EXPECT_EQ(melee->lastSurfaceDetecetedIndex, c.recordPlayed);
        if (c.hitGround)
            EXPECT_NEAR(search->attackPosition.y, 0, 0.01f);
        else
            EXPECT_EQ(search->attackPosition, Vec3::zero);

        // The cases share one scene and reuse these names, so each must clear its blocks before
        // the next. "Body" exists only in the last case, hence the test for null.
        for (const char* name : {"Ground", "Body"})
            if (const Ref<SceneObject> left = findObject(name)) destroyNow(left);
        runFrames(1);
    }
}

TEST_F(MeleeSurfaceTest, TheFirstHitOfTheDownwardProbeOnTheCharacterItselfIsLookedThrough) {
    // A box of the character's own below its waist, which the probe from a metre up meets first.
    search->object().addComponent<BoxCollider>([](BoxCollider& box) {
        box.setSize({0.8f, 0.2f, 0.8f});
        // The box spans y 0.4 to 0.6, between the start of the probe at 1 and the ground at 0.
        // Taking the first hit as the answer would report the striker instead of the ground.
        box.setCenter({0, 0.5f, 0});
    });
    SceneObject& ground = block("Ground", {0, -0.1f, 0});
    named(ground, "Stone");
    runFrames(1);
    search->checkSurfaceDown();
    EXPECT_EQ(search->lastSurfaceDetected, Ref(ground));
    EXPECT_EQ(heard->heard, List<std::string>{"Stone"});
}

TEST_F(MeleeSurfaceTest, HiddenSurfacesInReachEachReportAndOneExactlyAtTheEdgeIsSkipped) {
    struct Marker {
        const char* name;
        Vec3 position;
        bool enabled = true;
    };
    // The first two lie about 2.24 m and 2.69 m from the striker, and the third exactly 3 m away,
    // on the edge. The fourth is nearest, at about 1.41 m, but disabled. A single "Stone" in the
    // result shows that the third was skipped.
    for (const Marker& marker : {Marker{"Stone", {2, 1, 0}}, Marker{"Metal", {0, 1, -2.5f}}, Marker{"Stone", {3, 0, 0}},
                                 Marker{"Metal", {-1, 1, 0}, false}}) {
        SceneObject& object = block(marker.name, marker.position, {0.4f, 0.4f, 0.4f});
        named(object, marker.name);
        // Only the hidden state differs between the markers; the surface component beneath it is
        // enabled on each, so the fourth stays silent because of this switch alone.
        object.addComponent<hiddenMeleeSurface>().setHiddenSurfaceEnabledState(marker.enabled);
    }
    runFrames(1);
    search->checkHiddenSurfacesDown();
    EXPECT_EQ(heard->heard, (List<std::string>{"Stone", "Metal"}));
}

TEST_F(MeleeSurfaceTest, AtMostTheCappedNumberOfMaterialZonesInReachAreTaken) {
    search->checkForMaterialsZoneToExtract = true;
    search->useMaxMaterialZonesToExtractAtSameTime = true;
    search->maxMaterialZonesToExtractAtSameTime = 2;
    List<Ref<materialsZoneSystem>> zones;
    for (const float x : {20.0f, 2.0f, 4.0f, 6.0f, 8.0f}) {
        SceneObject& zone = SceneObject::create("Zone");
        zone.transform().setPosition({x, 0, 0});
        zones.add(Ref(zone.addComponent<materialsZoneSystem>()));
    }
    // This is the zone at x 4. With the one at 20 out of reach, those at 2, 6 and 8 remain, and
    // the cap of two keeps 2 and 6. Neither the far zone nor the disabled one uses up a place,
    // although both come earlier in the list than the zone at 6.
    zones[2]->materialsZoneEnabled = false;
    search->checkSurfaceDown();
    EXPECT_EQ(search->materialsZoneSystemLocatedList, (List<Ref<materialsZoneSystem>>{zones[1], zones[3]}));
}

TEST_F(MeleeSurfaceTest, ASurfaceCanBeMutedRenamedAndRestoredAndRaisesOnlyItsEnabledEvents) {
    SceneObject& wall = block("Wall", {0, 0, 5});
    meleeAttackSurfaceInfo& info = named(wall, "Stone");
    // Already filled in although no frame has run since the component was added.
    EXPECT_EQ(info.originalSurfaceName, "Stone");
    info.setNewSurfaceName("Metal");
    // Muting only changes what isSurfaceEnabled answers. The new name is still there once the mute
    // is lifted, and the original is kept apart from it for restoring later.
    info.setIgnoreSurfaceActiveState(true);
    EXPECT_FALSE(info.isSurfaceEnabled());
    info.setIgnoreSurfaceActiveState(false);
    EXPECT_TRUE(info.isSurfaceEnabled());
    EXPECT_EQ(info.getSurfaceName(), "Metal");
    info.setOriginalSurfaceName();
    EXPECT_EQ(info.getSurfaceName(), "Stone");

    List<std::string> raised;
    // The connections are kept in locals so that the handlers stay attached through both rounds of
    // calls.
    const Connection thrown = info.eventOnThrowWeapon.connect([&] { raised.add("throw"); });
    const Connection returned = info.eventOnReturnWeapon.connect([&] { raised.add("return"); });
    const Connection detected = info.eventOnSurfaceDeteceted.connect([&] { raised.add("detected"); });
    info.checkEventOnThrowWeapon();
    info.checkEventOnReturnWeapon();
    info.checkEventOnSurfaceDetected();
    // The first round runs with the three switches off, so the check methods must stay silent even
    // with listeners attached. The same calls are repeated once the switches are on, and each then
    // raises its own event once, in the order of the calls.
    EXPECT_TRUE(raised.empty());
    info.useEventOnThrowWeapon = info.useEventOnReturnWeapon = info.useEventOnSurfaceDetected = true;
    info.checkEventOnThrowWeapon();
    info.checkEventOnReturnWeapon();
    info.checkEventOnSurfaceDetected();
    EXPECT_EQ(raised, (List<std::string>{"throw", "return", "detected"}));
}

}  // namespace
}  // namespace Velmora

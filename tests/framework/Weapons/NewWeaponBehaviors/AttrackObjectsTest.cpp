/*
 * Checks a weapon that pulls tagged bodies to a point in front of its character and then drops or
 * throws them, depending on the charge built up. The fixture builds the whole scene in its member
 * initialisers, so each test starts with the weapon ready. Tests gather the crates, hold or set
 * the charge, release, and compare tag, layer, gravity and ignored collisions with what they were
 * before. The event counters tell whether an attraction really began or ended.
 */
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/GrabObjects/grabbedObjectState.h"
#include "framework/Powers/launchedObjects.h"
#include "framework/Weapons/NewWeaponBehaviors/attrackObjectsSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// An attraction weapon on a character at the origin looking along z, with its point 2 m ahead; around it a crate
/// of two colliders, a plain crate, an untagged ball and, 20 m ahead, a wall.
class AttrackObjectsTest : public EngineTest {
protected:
    // The order of these members matters, as they are initialised from top to bottom: the point
    // needs the character, and the weapon's setup needs both.
    SceneObject& character = []() -> SceneObject& {
        SceneObject& made = SceneObject::create("Character");
        made.addComponent<CapsuleCollider>();
        return made;
    }();
    SceneObject& point = SceneObject::create("Attraction Point", Ref(character.transform()));
    Ref<SceneObject> doubleCrate = crate("Double Crate", {3, 0.5f, 3}, 2);
    Ref<SceneObject> plainCrate = crate("Crate", {-3, 0.5f, 2}, 1);
    // The ball is as near as the crates and differs from them by its tag, so it tests the tag
    // filter and not the range.
    Ref<SceneObject> ball = crate("Ball", {0, 0.5f, -3}, 1, "Untagged");
    // The wall is 1 deep around z = 20, so its near face, where the aim ends, lies at z = 19.5.
    Ref<SceneObject> wall = [] {
        SceneObject& made = SceneObject::create("Wall");
        made.transform().setPosition({0, 1, 20});
        made.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({20, 10, 1}); });
        return Ref(made);
    }();
    attrackObjectsSystem& weapon = character.addComponent<attrackObjectsSystem>([&](attrackObjectsSystem& it) {
        it.attractionEnabled = true;
        it.layerToSearch = LayerMask::of(Layers::standard);
        it.layerToDamage = LayerMask::of(Layers::standard);
        it.tagToLocate = {"Crate"};
        it.attractionApplyForce = false;
        it.attractionPosition = Ref(point.transform());
        it.playerCollider = character.getComponent<CapsuleCollider>();
    });
    // The counters stand before the connections whose handlers change them.
    int activations = 0, deactivations = 0;
    Connection activated = weapon.eventsOnActivateAttraction.connect([this] { ++activations; });
    Connection deactivated = weapon.eventOnDeactivateAttraction.connect([this] { ++deactivations; });

    AttrackObjectsTest() {
        point.transform().setLocalPosition({0, 1, 2});
        Physics::setGravity(Vec3::zero);  // So that what falls and what is thrown is told apart by its path alone.
    }

    // Static, as it runs while the fixture's members are still being initialised and uses none of
    // them. The colliders are stacked 0.5 apart, so a second one is centred at (0, 0.5, 0).
    static Ref<SceneObject> crate(const char* name, Vec3 at, int colliders, const char* tag = "Crate") {
        SceneObject& made = SceneObject::create(name);
        made.setTag(tag);
        made.transform().setPosition(at);
        made.addComponent<Rigidbody>().setMass(2);
        for (int index = 0; index < colliders; ++index)
            made.addComponent<BoxCollider>([&](BoxCollider& box) { box.setCenter({0, index * 0.5f, 0}); });
        return Ref(made);
    }

    // One collider that still hits the character is enough for false. An object without colliders
    // would give true.
    bool ignoresCharacter(const Ref<SceneObject>& object) const {
        for (const Ref<Collider>& collider : object->getComponents<Collider>())
            if (!Physics::isCollisionIgnored(*collider, *character.getComponent<CapsuleCollider>())) return false;
        return true;
    }

    void gather() {
        runFrames();
        weapon.inputGrabObjects();
        run(0.1s);
    }
    // Repeats the hold input once a frame, as a held button would, so the charge grows with time.
    // The last frame may run slightly past the given time.
    void holdCharge(std::chrono::milliseconds time) {
        const float end = Time::now() + std::chrono::duration<float>(time).count();
        while (Time::now() < end) {
            weapon.inputHoldToLaunchObject();
            runFrames();
        }
    }
};

TEST_F(AttrackObjectsTest, GathersEachTaggedBodyOnceAndLetsItFallBackAsItWasOnAShortRelease) {
    gather();
    ASSERT_EQ(weapon.grabbedObjectList.count(), 2) << "one record for the crate of two colliders";
    EXPECT_TRUE(weapon.carryingObjects);
    EXPECT_EQ(activations, 1);
    // Tag and layer are changed while the crate is carried, so the weapon has to remember the old
    // values for the drop checked below.
    EXPECT_EQ(doubleCrate->tag(), "Untagged");
    EXPECT_EQ(doubleCrate->layer(), Layers::ignoreRaycast);
    EXPECT_TRUE(ignoresCharacter(doubleCrate));
    EXPECT_EQ(doubleCrate->getComponent<grabbedObjectState>()->currentHolder, Ref(character));
    EXPECT_FALSE(doubleCrate->getComponent<Rigidbody>()->usesGravity());

    weapon.inputReleaseToLaunchObject();
    EXPECT_TRUE(weapon.carryingObjects) << "a release at once is ignored";
    run(1s);
    // The two crates crowd each other a unit in front of the point.
    EXPECT_LT(distance(plainCrate->transform().position(), point.transform().position() + Vec3::forward), 1);
    // A tenth of a second keeps the charge below 300, the largest charge that still drops.
    holdCharge(100ms);
    EXPECT_LT(weapon.currentForceToLaunchObjects, 300);
    weapon.inputReleaseToLaunchObject();
    EXPECT_FALSE(weapon.carryingObjects);
    EXPECT_EQ(deactivations, 1);
    for (const Ref<SceneObject>& dropped : {doubleCrate, plainCrate}) {
        EXPECT_EQ(dropped->tag(), "Crate");
        EXPECT_EQ(dropped->layer(), Layers::standard);
        EXPECT_FALSE(ignoresCharacter(dropped));
        // World gravity is zero in this fixture, but the body's own flag is separate and must
        // still be restored.
        EXPECT_TRUE(dropped->getComponent<Rigidbody>()->usesGravity());
        EXPECT_FALSE(dropped->getComponent<launchedObjects>());
    }
    // The state component is checked a frame after the release, which gives its removal time to
    // take effect.
    runFrames();
    EXPECT_FALSE(doubleCrate->getComponent<grabbedObjectState>());
    EXPECT_EQ(ball->tag(), "Untagged");
}

TEST_F(AttrackObjectsTest, AChargeAtTheThresholdFallsAndOneAboveItThrowsAtTheAimedPoint) {
    struct Case {
        float charge;
        bool thrown;
    };
    // The drop has to come first, because the second pass gathers the same crates again and a
    // thrown one flies away. Exactly 300 still drops, so the comparison is strict.
    for (const Case c : {Case{300, false}, Case{1000, true}}) {
        gather();
        ASSERT_TRUE(weapon.carryingObjects);
        // A release right after the grab is ignored, so the test waits before it lets go.
        run(1s);
        weapon.currentForceToLaunchObjects = c.charge;
        // Taken before the release, as the throw's direction is judged from where the crate
        // started.
        const Vec3 from = doubleCrate->transform().position();
        weapon.inputReleaseToLaunchObject();
        EXPECT_EQ(bool(doubleCrate->getComponent<launchedObjects>()), c.thrown) << c.charge;
        EXPECT_EQ(ignoresCharacter(doubleCrate), c.thrown) << "a throw leaves the thrower's collisions to the flight";
        run(0.2s);
        if (c.thrown) {
            const Vec3 aimed = (Vec3{0, 0, 19.5f} - from).normalized();
            // A dot product above 0.95 allows about 18 degrees between the flight and the aimed
            // line.
            EXPECT_GT(dot(doubleCrate->getComponent<Rigidbody>()->velocity().normalized(), aimed), 0.95f);
            EXPECT_EQ(doubleCrate->getComponent<launchedObjects>()->currentPlayer, Ref(character));
        } else {
            EXPECT_LT(doubleCrate->getComponent<Rigidbody>()->velocity().length(), 5);
        }
    }
}

TEST_F(AttrackObjectsTest, NothingTaggedInRangeEndsTheAttractionAtOnceWithoutEvents) {
    weapon.tagToLocate = {"Barrel"};
    gather();
    EXPECT_FALSE(weapon.attractionActive);
    EXPECT_FALSE(weapon.carryingObjects);
    EXPECT_EQ(activations, 0);
    // The tag is put right again, so the disabled flag alone can keep the crates from being
    // gathered.
    weapon.attractionEnabled = false;
    weapon.tagToLocate = {"Crate"};
    gather();
    EXPECT_FALSE(weapon.carryingObjects) << "disabled";
}

}  // namespace
}  // namespace Velmora

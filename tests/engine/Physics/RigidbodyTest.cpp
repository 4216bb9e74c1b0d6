/*
 * Runs scenes with moving bodies and checks how they come to rest, collide, find their colliders,
 * follow transforms and cope with values that are not finite. Tests mostly advance time by hand in
 * steps of 0.02 s; a few run whole frames instead, where frames or components matter. Tests that
 * build a new scene for each case call restart first, so that bodies and settings of one case do
 * not reach the next. Expected values come from simple mechanics, and tolerances leave room for
 * settling.
 */
#include "engine/Assets/TerrainData.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/ConstantForce.h"
#include "engine/Physics/FixedJoint.h"
#include "engine/Physics/HingeJoint.h"
#include "engine/Physics/TerrainCollider.h"
#include "engine/Physics/WheelCollider.h"
#include "tests/engine/Physics/Private/PhysicsTest.h"

namespace engine {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, AStackOfTenCratesStandsStill) {
    const struct {
        const char* name;
        bool onMesh;  ///< Over a vertex where four cells of the mesh meet.
        float size;
        float turn;  ///< Degrees about y, more for each crate.
        float drift;  ///< Of the top crate, in crate sizes. Small ones rock a little before they settle.
    } cases[] = {{"crates", false, 1, 0, 0.08f},
                 {"on a mesh", true, 1, 0, 0.08f},
                 {"small crates", false, 0.3f, 0, 0.5f},
                 {"crates turned against each other", false, 1, 2, 0.08f}};
    for (const auto& [name, onMesh, size, turn, drift] : cases) {
        SCOPED_TRACE(name);
        restart();
        // The two helpers return references to different types, which have to be cast to void to
        // stand in one conditional.
        onMesh ? static_cast<void>(meshFloor()) : static_cast<void>(floor());
        Ref<Rigidbody> top;
        for (int level = 0; level < 10; ++level) {
            const float height = static_cast<float>(level);
            // The crates are shifted by 0, 0.02 and 0.04 of their size in turn, so they do not lie
            // exactly above one another.
            top = bodyOn(box(Vec3{0.02f * static_cast<float>(level % 3), 0.5f + height, 0} * size, Vec3::one * size));
            // With a turn of 2, each crate stands 2 degrees further round than the one below it,
            // and the top one at 18.
            top->transform().setEulerAngles({0, turn * height, 0});
        }
        // Ten seconds, long enough for a stack that rocks to settle and fall asleep.
        step(500);
        // The top crate is level 9, whose shift is 9 % 3 = 0, so it should end above the origin at
        // 9.5 crate sizes.
        EXPECT_TRUE(isNear(top->position(), Vec3{0, 9.5f, 0} * size, drift * size));
        // Small crates may drift sideways by half their size, but the height is held to 0.03,
        // which a stack that lost a crate would miss.
        EXPECT_NEAR(top->position().y, 9.5f * size, 0.03f) << "it stands";
        EXPECT_TRUE(top->isSleeping());
    }
}

TEST_F(RigidbodyTest, EveryShapeComesToRestOnEveryGround) {
    const std::pair<const char*, std::function<void()>> grounds[] = {
        {"box", [] { floor(); }},
        {"mesh", [] { meshFloor(); }},
        {"terrain",
         [] {
             const auto flat = makeShared<TerrainData>();
             // So small a height makes the terrain practically flat, and the same resting height
             // holds on all three grounds.
             flat->noise = {.height = 0.001f};
             flat->onLoaded();
             place<TerrainCollider>({}).setData(flat);
         }},
    };
    for (const auto& [ground, make] : grounds) {
        restart();
        make();
        const Ref<Collider> things[] = {box({0, 20, 0}), place<SphereCollider>({5, 20, 0}),
                                        place<CapsuleCollider>({10, 20, 0}), mesh({15, 20, 0}, Primitive::Cube),
                                        mesh({20, 20, 0}, Primitive::Cylinder, true)};
        for (const Ref<Collider> thing : things) {
            // Tilted like this, the things land on an edge or a corner and have to roll or tip
            // over before they rest.
            thing->transform().setEulerAngles({70, 20, 10});
            // Drag on the spin brings the round shapes to a halt; rolling on a flat ground could
            // otherwise go on and keep them awake.
            bodyOn(*thing).angularDrag = 1;
        }
        step(700);
        for (int index = 0; index < std::ssize(things); ++index) {
            SCOPED_TRACE(fmt::format("on the {}, thing {}", ground, index));
            // A cube on its face, a sphere, and a capsule on its side all have their middle 0.5
            // above the ground.
            EXPECT_NEAR(things[index]->transform().position().y, 0.5f, 0.04f);
            EXPECT_TRUE(things[index]->body()->isSleeping());
        }
    }
}

TEST_F(RigidbodyTest, AFastBodyDoesNotPassAThinWall) {
    // The wall is 2 cm thick, while a bullet covers 100 * 0.02 = 2 m in one step, so checking only
    // the places where steps end would miss it.
    box({0, 0, 11}, {50, 50, 0.02f});
    // The third bullet flies at a body instead of a fixed wall. The board stands at x = 100,
    // beyond the wall's edge at 25, and its great mass keeps the hit from pushing it away.
    Rigidbody& board = floating(bodyOn(box({100, 0, 11}, {5, 5, 0.02f})));
    board.setMass(1000);
    for (const Ref<Collider> bullet : {Ref<Collider>(place<SphereCollider>({})), Ref<Collider>(box({3, 0, 0})),
                                       Ref<Collider>(place<SphereCollider>({100, 0, 0}))}) {
        bullet->transform().setLocalScale(Vec3::one * 0.1f);
        Rigidbody& body = floating(bodyOn(*bullet));
        ContactLog& log = logOf(body);
        body.collisionDetection = CollisionDetection::Continuous;
        body.setVelocity({0, 0, 100});
        // Twelve steps would take a bullet 24 m if nothing stopped it, and the wall is met in the
        // sixth.
        step(12);
        EXPECT_LT(body.position().z, 11.1f);
        // The relative velocity is that of the other collider minus the body's own, from before
        // the hit: 0 - 100.
        EXPECT_NEAR(log.lastEnter.relativeVelocity.z, -100, 1);
    }
}

// A car built half inside a pile of crates that stands on the ground: the nearest way out of the pile is down.
TEST_F(RigidbodyTest, WhatIsPressedIntoATerrainNeverFallsThroughAndComesBackUp) {
    const std::pair<const char*, std::function<Collider&(Vec3)>> shapes[] = {
        {"box",
         [](Vec3 place) -> Collider& {
             return box(place, {2, 0.6f, 4});
         }},
        {"hull",
         [](Vec3 place) -> Collider& {
             MeshCollider& hull = mesh(place, Primitive::Cube, true);
             // The unit cube scaled to this size is as large as the box of the other case, so both
             // share the same expectations.
             hull.transform().setLocalScale({2, 0.6f, 4});
             return hull;
         }},
    };
    for (const auto& [shape, make] : shapes) {
        SCOPED_TRACE(shape);
        restart();
        const auto flat = makeShared<TerrainData>();
        flat->noise = {.height = 0.001f};
        flat->onLoaded();
        place<TerrainCollider>({}).setData(flat);
        // The pile spans x from -1.5 to 1.5 and stands at height 0. The car reaches from -0.2 to
        // 1.8 and up to 0.65, so it would have to move 1.7 sideways to get clear but only 0.65
        // down, into the ground.
        BoxCollider& pile = box({0, 1.5f, 0}, Vec3::one * 3, "Pile");
        Rigidbody& car = bodyOn(make({0.8f, 0.35f, 0}));
        car.setMass(1000);

        // Squeezed between the two, it sinks in part way, as into a solid floor.
        float lowest = infinity;
        // The lowest point is followed through every step, since a car that dipped through and
        // came back would look fine at the end.
        for (int count = 0; count < 200; ++count) {
            step();
            lowest = std::min(lowest, car.position().y);
        }
        EXPECT_GT(lowest, -0.5f);

        // With the pile gone nothing presses on the car, and it has to rise out of the ground
        // until its middle is at half its height of 0.6.
        pile.setEnabled(false);
        step(150);
        EXPECT_NEAR(car.position().y, 0.3f, 0.03f) << "it stands on the ground";
    }
}

// The plane of a face runs on beyond its edges, under what lies over the crest on the next face: that is not sunk in.
TEST_F(RigidbodyTest, WhatLiesOnACrestOfATerrainComesToRest) {
    // The plank is as long as a cell and the car nearly so, so both reach over a crest onto faces
    // that slope another way.
    const std::pair<const char*, Vec3> shapes[] = {{"plank", {5, 0.2f, 0.6f}}, {"car", {2, 0.6f, 4}}};
    for (const auto& [shape, size] : shapes)
        for (const float offCrest : {0.0f, 1.0f}) {
            SCOPED_TRACE(fmt::format("{} {} m off the crest", shape, offCrest));
            restart();
            // Cells of 5 m round a 2 m hill: a peak with four crests running down from it.
            const auto hill = makeShared<TerrainData>();
            hill->size = {20, 20};
            hill->resolution = 4;
            hill->shapes.add(TerrainShape{{.at = {0, 0}, .radius = 10}, 2});
            hill->onLoaded();
            place<TerrainCollider>({}).setData(hill);
            // Placed 0.3 off the middle in z, the body does not come down exactly balanced on the
            // peak.
            Rigidbody& body = bodyOn(box({offCrest, 3, 0.3f}, size));

            step(300);
            // The place after six seconds is compared with the place two seconds later, so a body
            // that creeps down the slope fails even if it is slow.
            const Vec3 settled = body.position();
            step(100);
            EXPECT_LT(distance(body.position(), settled), 0.01f);
            EXPECT_TRUE(body.isSleeping());
        }
}

TEST_F(RigidbodyTest, ForcesAddUpLastOneStepAndSurviveAVelocityWrite) {
    // The two calls add up to 10 and the mass is 4. A force gains 10 / 4 * 0.02 = 0.05 in a step,
    // an acceleration 10 * 0.02 = 0.2, an impulse 10 / 4 = 2.5, and a velocity change the full 10.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 2.5f},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, gain] : cases) {
        Rigidbody& body = floating(crate({}));
        body.setMass(4);
        body.addForce({4, 0, 0}, mode);
        body.addForce({6, 0, 0}, mode);
        // Written after the forces, this sets the velocity in x to 0 but must not drop what is
        // still waiting to be applied.
        body.setVelocity({0, 1, 0});
        // Three steps run, yet the gain is that of one, so the forces are used up by the first.
        step(3);
        EXPECT_TRUE(isNear(body.velocity(), {gain, 1, 0}));
        // The next case starts a crate at the same place.
        destroyNow(body.object());
    }
}

TEST_F(RigidbodyTest, OffCentreForcesTurnAndExplosionsFade) {
    Rigidbody& struck = floating(crate({0, 50, 0}));
    struck.angularDrag = 0;
    // The push along z acts 0.5 to the right of the centre and gives an angular impulse of -0.5
    // about y. A unit cube of mass 1 has an inertia of 1/6, so it spins at -0.5 * 6 = -3.
    struck.addForceAt({0, 0, 1}, {0.5f, 50, 0}, ForceMode::Impulse);
    Rigidbody& near = floating(crate({2.5f, 0, 0}));
    Rigidbody& lifted = floating(crate({-2.5f, 0, 0}));
    Rigidbody& far = floating(crate({0, 0, 6}));
    // The strength fades with the distance to the nearest surface: the crate's side is 2 away in a
    // radius of 4, which leaves half of 10.
    near.addExplosionForce(10, {}, 4, 0, ForceMode::Impulse);
    // The lift of 2.5 moves the origin of the push down and so tilts its direction to 45 degrees,
    // while the strength stays 5, as for the crate without lift.
    lifted.addExplosionForce(10, {}, 4, 2.5f, ForceMode::Impulse);
    // The nearest side is 5.5 away, outside the radius, so this crate must stay exactly at rest.
    far.addExplosionForce(10, {}, 4, 0, ForceMode::Impulse);
    step();
    EXPECT_TRUE(isNear(struck.angularVelocity(), {0, -3, 0}));
    EXPECT_TRUE(isNear(near.velocity(), {5, 0, 0}));
    EXPECT_TRUE(isNear(lifted.velocity(), Vec3{-1, 1, 0}.normalized() * 5));
    EXPECT_EQ(far.velocity(), Vec3::zero);
}

TEST_F(RigidbodyTest, FrozenAxesHoldAndAConstantForcePushes) {
    Rigidbody& body = crate({});
    // The frozen height has to hold against gravity, and the frozen rotation against the torque
    // below.
    body.setFrozen({.positionY = true, .rotationX = true});
    ConstantForce& push = body.object().addComponent<ConstantForce>();
    push.force = {2, 0, 0};
    push.torque = {1, 0, 0};
    run(1s);
    // A force of 2 on a mass of 1 for one second gives 2; one step more or less would change that
    // by 0.04, which the tolerance covers.
    EXPECT_TRUE(isNear(body.velocity(), {2, 0, 0}, 0.05f));
    // Compared exactly, since a frozen axis must not turn even by a rounding error.
    EXPECT_EQ(body.rotation(), Quat());
}

TEST_F(RigidbodyTest, AColliderThatHadNoBodyFindsTheOneThatComesLater) {
    using Arrive = std::function<Rigidbody&(BoxCollider&, Rigidbody&)>;
    const std::pair<const char*, Arrive> arrivals[] = {
        {"on its object", [](BoxCollider& collider, Rigidbody&) -> Rigidbody& { return bodyOn(collider); }},
        {"on its parent",
         [](BoxCollider& collider, Rigidbody&) -> Rigidbody& {
             return collider.transform().parent()->object().addComponent<Rigidbody>();
         }},
        {"on an inactive object",
         [](BoxCollider& collider, Rigidbody&) -> Rigidbody& {
             // The body is added while the object is off, and the collider still has to name it.
             collider.object().setActive(false);
             return bodyOn(collider);
         }},
        {"when it is moved below one",
         [](BoxCollider& collider, Rigidbody& elsewhere) -> Rigidbody& {
             collider.transform().setParent(elsewhere.transform());
             return elsewhere;
         }},
        {"when its parent is moved below one",
         [](BoxCollider& collider, Rigidbody& elsewhere) -> Rigidbody& {
             // Here neither the collider nor its own parent link changes; the change happens one
             // level further up.
             collider.transform().parent()->setParent(elsewhere.transform());
             return elsewhere;
         }},
    };
    for (const auto& [how, arrive] : arrivals) {
        SCOPED_TRACE(how);
        restart();
        Rigidbody& elsewhere = floating(place<Rigidbody>({0, 5, 0}, "Carrier"));
        BoxCollider& collider = place<BoxCollider>({}, "Box", SceneObject::create("Parent").transform());
        // Asked twice before any body exists, so that an answer of none that was kept would show
        // up after the arrival.
        EXPECT_FALSE(collider.body());
        EXPECT_FALSE(collider.body()) << "asked again";
        Rigidbody& body = arrive(collider, elsewhere);
        EXPECT_TRUE(collider.body() == body);
    }
}

TEST_F(RigidbodyTest, AMovedColliderLetsGoOfItsBodyWhenTheTreeChanges) {
    // Holds references into the scene of the current case, so it must not outlive the next
    // restart.
    struct Tree {
        Rigidbody& outer;  ///< Carries the nearest body.
        Rigidbody& nearest;
        Rigidbody& other;
        SceneObject& part;  ///< Below the nearest body, and above the collider.
        BoxCollider& collider;
    };
    using Change = std::function<Rigidbody&(Tree&)>;
    const std::pair<const char*, Change> changes[] = {
        {"moved below another body",
         [](Tree& tree) -> Rigidbody& {
             tree.collider.transform().setParent(tree.other.transform());
             return tree.other;
         }},
        {"its parent moved below another body",
         [](Tree& tree) -> Rigidbody& {
             tree.part.transform().setParent(tree.other.transform());
             return tree.other;
         }},
        {"a body on its object", [](Tree& tree) -> Rigidbody& { return bodyOn(tree.collider); }},
        {"a body on its parent", [](Tree& tree) -> Rigidbody& { return tree.part.addComponent<Rigidbody>(); }},
        {"the nearest body switched off",
         [](Tree& tree) -> Rigidbody& {
             // A body that is switched off no longer takes the collider, which falls to the next
             // body further up.
             tree.nearest.setEnabled(false);
             return tree.outer;
         }},
    };
    for (const auto& [how, change] : changes) {
        SCOPED_TRACE(how);
        restart();
        Rigidbody& outer = floating(place<Rigidbody>({0, 5, 0}, "Outer"));
        Rigidbody& nearest = floating(place<Rigidbody>({}, "Nearest", outer.transform()));
        Rigidbody& other = floating(place<Rigidbody>({9, 0, 0}, "Other"));
        SceneObject& part = SceneObject::create("Part", nearest.transform());
        // The collider is made last, once the part it hangs from and all the bodies exist.
        Tree tree{outer, nearest, other, part, place<BoxCollider>({}, "Box", part.transform())};
        step();
        // The local move leaves a change pending when the body is asked for its colliders, as no
        // step follows it. The same is done again after the tree has changed.
        tree.collider.transform().setLocalPosition({0, 1, 0});
        // Two bodies lie above the collider, and it belongs to the nearest.
        ASSERT_EQ(nearest.colliders().count(), 1);

        Rigidbody& expected = change(tree);
        step();
        tree.collider.transform().setLocalPosition({0, 2, 0});
        const List<Ref<Collider>> carried = expected.colliders();
        EXPECT_TRUE(carried.count() == 1 && carried[0] == tree.collider);
        EXPECT_TRUE(tree.collider.body() == expected);
        // The old body must have let go in all cases, or the collider would be counted for two
        // bodies.
        EXPECT_EQ(nearest.colliders().count(), 0);
    }
}

TEST_F(RigidbodyTest, TransformWritesTeleportAndParentsCarryButDynamicParentsDoNot) {
    SceneObject& platform = SceneObject::create("Platform");
    Rigidbody& parent = floating(bodyOn(place<BoxCollider>({}, "Parent", platform.transform())));
    Rigidbody& child = floating(bodyOn(place<BoxCollider>({0, 5, 0}, "Child", parent.transform())));
    // The child has to be asleep first, which shows later that the moving parent leaves even a
    // sleeping body where it is.
    step(60);
    ASSERT_TRUE(child.isSleeping());
    parent.setVelocity({1, 0, 0});
    // The parent drifts 1 m on its own velocity. The child is simulated itself, so it stays,
    // although its transform hangs below the parent's.
    step(50);
    EXPECT_TRUE(isNear(child.transform().position(), {0, 5, 0}));
    // The platform has no body, so writing its transform is a teleport that carries both bodies by
    // 7 in z.
    platform.transform().setPosition({0, 0, 7});
    step();
    // Fifty steps and the one after the teleport at 1 m/s make 1.02: the teleport kept both the
    // way covered and the velocity.
    EXPECT_TRUE(isNear(parent.position(), {1.02f, 0, 7}));
    EXPECT_TRUE(isNear(child.position(), {0, 5, 7}));
}

TEST_F(RigidbodyTest, ABodyMovedBelowAMovingDynamicBodyStaysWhereTheSimulationHasIt) {
    Rigidbody& lower = floating(crate({}));  // The older, which goes first among bodies of the same depth.
    Rigidbody& upper = floating(crate({5, 0, 0}));
    step(2);
    // The two keep their places 5 apart; only the tree changes, and now the younger body is the
    // parent of the older.
    lower.transform().setParent(upper.transform());
    upper.setVelocity({1, 0, 0});
    step(50);
    // The upper body covers 50 * 0.02 = 1 m, from 5 to 6.
    EXPECT_TRUE(isNear(upper.position(), {6, 0, 0}, 0.05f));
    // The world position of the transform is read here, since writing the parent's new pose could
    // drag it along.
    EXPECT_TRUE(isNear(lower.transform().position(), {}, 0.05f));
}

TEST_F(RigidbodyTest, SleepersWakeWhenTheirSupportChanges) {
    // Each change takes the support away by another route: the shelf vanishes, moves, becomes a
    // body that falls itself, stops meeting the crate, or becomes part of it. None of them sets
    // the crate's velocity, so a crate that is not woken hangs in the air.
    const std::function<void(BoxCollider&, Rigidbody&)> changes[] = {
        [](BoxCollider& shelf, Rigidbody&) { shelf.setEnabled(false); },
        [](BoxCollider& shelf, Rigidbody&) { destroyNow(shelf.object()); },
        [](BoxCollider& shelf, Rigidbody&) { shelf.setTrigger(true); },
        [](BoxCollider& shelf, Rigidbody&) {
            // Half widths of 0.5 each touch up to a distance of 1, so at 1.2 the crate has nothing
            // under it.
            shelf.transform().setPosition({1.2f, 0, 0});
        },
        [](BoxCollider& shelf, Rigidbody&) { shelf.transform().setLocalScale({}); },
        [](BoxCollider& shelf, Rigidbody&) { bodyOn(shelf).setMass(0); },
        [](BoxCollider& shelf, Rigidbody&) { shelf.object().setLayer(9); },
        [](BoxCollider&, Rigidbody&) { Physics::ignoreLayerCollision(0, 0); },
        [](BoxCollider&, Rigidbody& body) { body.setDetectCollisions(false); },
        [](BoxCollider& shelf, Rigidbody& body) { Physics::ignoreCollision(shelf, *body.colliders()[0]); },
        [](BoxCollider& shelf, Rigidbody& body) { shelf.transform().setParent(body.transform()); },
        [](BoxCollider& shelf, Rigidbody& body) {
            // Both colliders are given the same object as their ignore group, and from then on
            // they pass through each other.
            shelf.setIgnoreGroup(body.object());
            body.colliders()[0]->setIgnoreGroup(body.object());
        }};
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        restart();
        // Set up ahead for the case that moves the shelf to layer 9; in the others both objects
        // stay on layer 0.
        Physics::ignoreLayerCollision(0, 9);
        BoxCollider& shelf = box({});
        Rigidbody& body = crate({0, 1, 0});
        step(100);
        ASSERT_TRUE(body.isSleeping());
        change(shelf, body);
        // In 0.6 s the crate falls about 1.8 m from height 1, well past 0 if it woke at once.
        step(30);
        EXPECT_LT(body.position().y, 0);
    }
}

TEST_F(RigidbodyTest, AKinematicBodyStaysPutAndCarriesWhatLiesOnIt) {
    Rigidbody& platform = bodyOn(box({}, {4, 1, 4}));
    platform.setKinematic(true);
    Rigidbody& load = crate({0, 1, 0});
    step(100);
    for (int count = 1; count <= 100; ++count) {
        // The target moves on by 0.02 each step, which is 1 m/s and ends at x = 2 after 100 steps.
        platform.moveTo({0.02f * static_cast<float>(count), 0, 0});
        step();
    }
    // Time for the load to stop sliding once the platform stands still.
    step(50);
    EXPECT_TRUE(isNear(platform.position(), {2, 0, 0}));
    EXPECT_TRUE(isNear(load.position(), {2, 1, 0}, 0.1f));
    // Nothing lies below the platform, so as an ordinary body it falls, and the load must wake and
    // fall with it.
    platform.setKinematic(false);
    step(30);
    EXPECT_LT(load.position().y, 0);
}

TEST_F(RigidbodyTest, ABodyThatDetectsNoCollisionsStaysHiddenWhileItMovesUntilItDetectsThemAgain) {
    Rigidbody& body = crate({0, 5, 0});
    body.setKinematic(true);
    const auto isHitAt = [](float x) { return Physics::castRay({x, 10, 0}, Vec3::down, 20).has_value(); };
    EXPECT_TRUE(isHitAt(0));
    body.setDetectCollisions(false);
    EXPECT_FALSE(isHitAt(0));
    // Moved once before a step and once after one, the body must not come back into queries by
    // either way.
    body.transform().setPosition({3, 5, 0});
    EXPECT_FALSE(isHitAt(3));
    step();
    body.transform().setPosition({6, 5, 0});
    EXPECT_FALSE(isHitAt(6));
    body.setDetectCollisions(true);
    EXPECT_TRUE(isHitAt(6));
    // It comes back only where it is now, with nothing left at a place it passed while hidden.
    EXPECT_FALSE(isHitAt(3));
}

TEST_F(RigidbodyTest, MaterialsBounceAndSlide) {
    meshFloor();
    const auto material = makeShared<PhysicsMaterial>();
    material->bounciness = 0.8f;
    // The larger bounciness of the two materials counts, and below it the smaller friction, so the
    // floor's own material cannot weaken either value.
    material->bounceMix = MaterialMix::Maximum;
    material->staticFriction = material->dynamicFriction = 0;
    material->frictionMix = MaterialMix::Minimum;
    // The ball starts 0.1 above the floor and covers 0.2 in a step, so it has bounced within the
    // two steps below.
    Rigidbody& ball = bodyOn(place<SphereCollider>({0, 0.6f, 20}));
    Rigidbody& icy = crate({-9, 0.5f, 5});
    Rigidbody& rough = crate({0, 0.5f, -5});
    ball.colliders()[0]->material = icy.colliders()[0]->material = material;
    ball.setVelocity({0, -10, 0});
    icy.setVelocity({10, 0, 0});
    rough.setVelocity({3, 0, 0});
    step(2);
    // A bounciness of 0.8 sends the 10 m/s back as 8.
    EXPECT_NEAR(ball.velocity().y, 8, 0.5f);
    step(100);
    // The crate slides some 20 m across the cells of the mesh and must lose no speed at their
    // edges.
    EXPECT_TRUE(isNear(icy.velocity(), {10, 0, 0}, 0.05f)) << "and no seam of the mesh tripped it";
    // This is the way to a stop from 3 m/s at a friction of 0.6: 9 / (2 * 0.6 * 9.81) = 0.76.
    EXPECT_NEAR(rough.position().x, 0.76f, 0.15f);

    // The crate already lies on the floor, so the contact it has must take on the new friction.
    rough.colliders()[0]->material = material;
    rough.setVelocity({3, 0, 0});
    step(50);
    EXPECT_NEAR(rough.velocity().x, 3, 0.05f) << "a material given in play takes effect at once";
}

TEST_F(RigidbodyTest, InterpolationMovesEvenlyEvenWhileTheBodyIsTurned) {
    Rigidbody& body = floating(crate({}));
    body.interpolate = true;
    body.setVelocity({6, 0, 0});
    runFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = body.transform().position().x;
        // Turning the transform in every frame is a write from outside, and it must not make the
        // body jump to its last simulated place.
        body.transform().rotate({0, 1, 0});
        runFrames();
        // At 6 m/s a frame of 1/60 s covers 0.1, and each frame has to show just that.
        EXPECT_NEAR(body.transform().position().x - before, 0.1f, 1e-3f);
    }
    // Without automatic simulation, frames must leave the position of the body exactly as it was.
    Physics::setSimulatesAutomatically(false);
    const Vec3 stopped = body.position();
    runFrames(5);
    EXPECT_EQ(body.position(), stopped);
}

TEST_F(RigidbodyTest, WhatIsNotFiniteIsRefusedAndHarmsNobody) {
    floor();
    Rigidbody& body = crate({0, 0.5f, 0});
    Rigidbody& neighbour = crate({0, 1.5f, 0});
    CharacterController& walker = place<CharacterController>({5, 1.1f, 0});
    FixedJoint& joint = body.object().addComponent<FixedJoint>();
    Collider& shape = *body.colliders()[0];
    // Makes every call once with the given value in one component and leaves the other arguments
    // usable, so the report can only come from that value.
    const auto badCalls = [&](float bad) {
        const Vec3 vector{bad, 0, 0};
        const Quat turn{bad, 0, 0, 1};
        const std::pair<const char*, std::function<void()>> calls[] = {
            {"force", [&] { body.addForce(vector); }},
            {"local force", [&] { body.addLocalForce(vector, ForceMode::Impulse); }},
            {"force at a point", [&] { body.addForceAt(Vec3::up, vector); }},
            {"torque", [&] { body.addTorque(vector); }},
            {"local torque", [&] { body.addLocalTorque(vector); }},
            {"explosion", [&] { body.addExplosionForce(bad, {}, 5); }},
            {"explosion centre", [&] { body.addExplosionForce(10, vector, 5); }},
            {"velocity", [&] { body.setVelocity(vector); }},
            {"spin", [&] { body.setAngularVelocity(vector); }},
            {"position", [&] { body.setPosition(vector); }},
            {"rotation", [&] { body.setRotation(turn); }},
            {"move", [&] { body.moveTo(vector); }},
            {"turn", [&] { body.turnTo(turn); }},
            {"mass", [&] { body.setMass(bad); }},
            {"centre of mass", [&] { body.setCenterOfMass(vector); }},
            {"inertia", [&] { body.setInertia(vector); }},
            {"size", [&] { body.getComponent<BoxCollider>()->setSize(vector); }},
            {"anchor", [&] { joint.setAnchor(vector); }},
            {"gravity", [&] { Physics::setGravity(vector); }},
            {"step", [&] { Physics::simulate(bad); }},
            {"walk", [&] { walker.move(vector); }},
            {"sweep", [&] { EXPECT_FALSE(body.sweep(vector)); }},
            {"ray", [&] { EXPECT_FALSE(Physics::castRay(vector, Vec3::down)); }},
            {"ray way", [&] { EXPECT_FALSE(Physics::castRay({}, vector)); }},
            {"ray on one",
             [&] {
                 EXPECT_FALSE(shape.castRay({vector, Vec3::down}));
             }},
            {"sphere",
             [&] {
                 EXPECT_FALSE(Physics::castSphere({0, 5, 0}, bad, Vec3::down));
             }},
            {"capsule", [&] { EXPECT_TRUE(Physics::castCapsuleAll(vector, {}, 1, Vec3::down).empty()); }},
            {"box",
             [&] {
                 EXPECT_FALSE(Physics::castBox({0, 5, 0}, Vec3::one, turn, Vec3::down));
             }},
            {"overlap", [&] { EXPECT_TRUE(Physics::overlapSphere({}, bad).empty()); }},
            {"box overlap", [&] { EXPECT_TRUE(Physics::overlapBox(vector, Vec3::one).empty()); }},
            {"closest point", [&] { shape.closestPoint(vector); }},
            {"closest point of a pose", [&] { Physics::closestPoint({}, shape, vector, {}); }},
            {"penetration", [&] { EXPECT_FALSE(Physics::penetration(shape, vector, {}, shape, {}, {})); }},
        };
        for (const auto& [name, call] : calls) {
            SCOPED_TRACE(name);
            const int before = timesLogged("not finite");
            call();
            // Exactly one report for each call: a bad value that went unnoticed would give none,
            // and one that was passed on and checked again would give two.
            EXPECT_EQ(timesLogged("not finite"), before + 1);
        }
    };
    expectError("not finite");
    // Infinity in both signs is tried besides NaN, as a test for NaN alone would let it through.
    for (const float bad : {std::nanf(""), infinity, -infinity}) badCalls(bad);

    // Had any call left its value behind, the steps would spread it through the contacts to the
    // crate on top.
    step(50);
    EXPECT_TRUE(isNear(body.position(), {0, 0.5f, 0}, 0.02f));
    EXPECT_TRUE(isNear(neighbour.position(), {0, 1.5f, 0}, 0.02f));
    // The refused gravity leaves the one in force before, and the walker has not moved from its
    // place.
    EXPECT_TRUE(isNear(Physics::gravity(), {0, -9.81f, 0}));
    EXPECT_TRUE(isNear(walker.transform().position(), {5, 1.1f, 0}));
}

TEST_F(RigidbodyTest, SettingsThatAreNotFiniteHarmNoOtherBody) {
    floor();
    Rigidbody& body = crate({0, 0.5f, 0});
    Rigidbody& neighbour = crate({0, 1.5f, 0});
    // These are plain fields and not setters, so a bad value is in place until the simulation
    // comes to use it.
    body.drag = body.angularDrag = body.maxAngularSpeed = std::nanf("");
    HingeJoint& hinge = body.object().addComponent<HingeJoint>();
    // The hinge ties both crates together, which gives a bad limit, spring or motor a direct way
    // to the neighbour.
    hinge.setConnectedBody(neighbour);
    hinge.useLimits = true;
    hinge.minAngle = -infinity;
    hinge.maxAngle = std::nanf("");
    hinge.spring = {std::nanf(""), infinity};
    hinge.motorSpeed = infinity;
    hinge.motorTorque = std::nanf("");
    hinge.breakForce = std::nanf("");
    WheelCollider& wheel = place<WheelCollider>({0, -0.3f, 0}, "Wheel", body.transform());
    wheel.motorTorque = wheel.steerAngle = std::nanf("");
    wheel.brakeTorque = wheel.spring = infinity;
    expectError("that is not finite");
    step(100);
    // Both have to stay finite, and stay up as well: the lower crate rests at 0.5, so a height
    // above 0.4 means that it did not sink into the floor.
    for (const Ref<Rigidbody> one : {Ref(body), Ref(neighbour)}) {
        EXPECT_TRUE(one->position().isFinite() && one->velocity().isFinite() && one->rotation().isFinite());
        EXPECT_GT(one->position().y, 0.4f);
    }
}

TEST_F(RigidbodyTest, TheSameSceneRunsTheSameWayWhereverItLiesInMemory) {
    // Kept outside the lambda so that the blocks of the first run are still allocated in the
    // second, which pushes the second scene to other addresses.
    std::vector<std::unique_ptr<char[]>> clutter;
    const auto outcome = [&] {
        restart();
        // The same seed gives both runs the same starting places.
        RandomStream random(1);
        floor();
        List<Ref<Rigidbody>> bodies;
        for (int count = 0; count < 60; ++count) {
            const Vec3 position = random.insideUnitSphere() * 3 + Vec3::up * 4;
            // Odd counts make crates and even ones capsules, all within 3 of a point 4 above the
            // floor, so that they fall into one pile with many contacts.
            bodies.add(count % 2 ? crate(position) : bodyOn(place<CapsuleCollider>(position)));
            // The sizes go on from where the first run ended: it starts with 0, 37 and 74 bytes,
            // the second with 60 * 37 % 900 = 420.
            clutter.push_back(std::make_unique<char[]>(clutter.size() * 37 % 900));
        }
        step(150);
        std::vector<float> places;
        for (const Ref<Rigidbody> body : bodies) places.push_back(body->position().x);
        return places;
    };
    // Compared without a tolerance, as a single step that took the contacts in another order would
    // soon move the bodies apart.
    EXPECT_EQ(outcome(), outcome());
}

}  // namespace
}  // namespace engine

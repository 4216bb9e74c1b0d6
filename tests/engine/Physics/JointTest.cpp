/*
 * Joins bodies with each kind of joint, steps the world and checks where they come to rest, what
 * they carry and when they let go. join() adds a joint to a body and ties it to another one, or to
 * a fixed place in the world if none is given. limb() builds on it to make the nested capsules of
 * ragdoll(), and widestTear() measures how far such a skeleton has come apart. A step is 0.02 s,
 * so 50 of them make a second.
 */
#include "engine/Physics/ConfigurableJoint.h"
#include "engine/Physics/FixedJoint.h"
#include "engine/Physics/HingeJoint.h"
#include "engine/Physics/RagdollJoint.h"
#include "engine/Physics/SpringJoint.h"
#include "tests/engine/Physics/Private/PhysicsTest.h"

namespace engine {
namespace {

class JointTest : public PhysicsTest {
protected:
    template <class T>
    static T& join(Rigidbody& body, Ref<Rigidbody> other = nullptr) {
        T& joint = body.object().addComponent<T>();
        joint.setConnectedBody(other);
        return joint;
    }

    /// A capsule from `from` to `to`, nested below its parent as the bones of a skeleton are.
    static Rigidbody& limb(Ref<Rigidbody> parent, Vec3 from, Vec3 to, float radius, float mass, float swing = 45) {
        // The object's origin lies at `from`, where the limb meets its parent, and its up axis
        // points along the limb. widestTear() relies on this.
        CapsuleCollider& capsule = place<CapsuleCollider>(from, "Limb");
        capsule.transform().setUp(to - from);
        capsule.setCenter({0, distance(from, to) / 2, 0});
        capsule.setHeight(distance(from, to));
        capsule.setRadius(radius);
        Rigidbody& body = bodyOn(capsule);
        body.setMass(mass);
        // The root of a skeleton has nothing to hang from and gets no joint.
        if (!parent) return body;

        body.transform().setParent(parent->transform());
        RagdollJoint& joint = join<RagdollJoint>(body, parent);
        joint.swing1Limit = joint.swing2Limit = swing;
        return body;
    }

    // Eleven limbs of 64 kg in all, held by ten joints: hips, chest and head, and two parts for
    // each leg and arm. The lower parts may swing by just 3 degrees.
    static Rigidbody& ragdoll() {
        Rigidbody& hips = limb(nullptr, {0, 0.9f, 0}, {0, 1.15f, 0}, 0.15f, 12);
        Rigidbody& chest = limb(hips, {0, 1.15f, 0}, {0, 1.52f, 0}, 0.16f, 16, 20);
        limb(chest, {0, 1.55f, 0}, {0, 1.8f, 0}, 0.11f, 5, 30);
        for (const float side : {-1.0f, 1.0f}) {
            Rigidbody& thigh = limb(hips, {0.1f * side, 0.9f, 0}, {0.1f * side, 0.5f, 0}, 0.08f, 7);
            limb(thigh, {0.1f * side, 0.5f, 0}, {0.1f * side, 0.05f, 0}, 0.06f, 4, 3);
            Rigidbody& arm = limb(chest, {0.2f * side, 1.45f, 0}, {0.5f * side, 1.45f, 0}, 0.05f, 2.5f, 70);
            limb(arm, {0.5f * side, 1.45f, 0}, {0.85f * side, 1.45f, 0}, 0.045f, 2, 3);
        }
        return hips;
    }

    // The greatest distance between the origin of a limb and the point on its parent where it
    // belongs, or 0 without joints. Each joint below the root must have a connected body.
    static float widestTear(const Rigidbody& root) {
        float widest = 0;
        for (const Ref<Joint> joint : root.getComponentsInChildren<Joint>())
            widest =
                std::max(widest, distance(joint->transform().position(),
                                          joint->connectedBody()->transform().pointToWorld(joint->connectedAnchor())));
        return widest;
    }
};

TEST_F(JointTest, ARagdollDroppedOrBlownUpComesToRestInOnePiece) {
    for (int trial = 0; trial < 12; ++trial) {
        SCOPED_TRACE(trial);
        restart();
        // Seeded by the trial, so that a failing trial can be repeated.
        Random::seed(trial);
        // The casts to void let the two branches of the conditional have different types.
        trial % 2 ? static_cast<void>(meshFloor()) : static_cast<void>(floor());
        Rigidbody& hips = ragdoll();
        const List<Ref<Rigidbody>> parts = hips.getComponentsInChildren<Rigidbody>();
        // The first six are dropped from 20 m in a random pose, the rest are blown up where they
        // stand; either way the kind of floor alternates.
        if (trial < 6) {
            hips.transform().setPose({0, 20, 0}, Random::rotation());
        } else {
            const Vec3 blast = Random::onUnitSphere().withY(0);
            for (const Ref<Rigidbody> part : parts) part->addExplosionForce(90, blast, 5, 1, ForceMode::Impulse);
        }

        float worstTear = 0;
        for (int count = 0; count < 450; ++count) {
            step();
            worstTear = std::max(worstTear, widestTear(hips));
        }
        // Under the blow the joints may give by up to 0.1, but at rest they must have closed
        // again.
        EXPECT_LT(worstTear, 0.1f);
        EXPECT_LT(widestTear(hips), 0.01f);
        EXPECT_TRUE(hips.isSleeping());
        // Between 0.02 and 0.62 above the ground: no limb has sunk through the floor, and none is
        // held up in the air.
        for (const Ref<Rigidbody> part : parts) EXPECT_NEAR(part->worldCenterOfMass().y, 0.32f, 0.3f);
    }
}

TEST_F(JointTest, ARagdollJointKeepsItsLimitsAndItsMuscleFindsTheTarget) {
    Rigidbody& body = floating(crate({}));
    RagdollJoint& joint = join<RagdollJoint>(body);
    joint.swing2Limit = 25;
    // The last limit is the one set above, the others are the joint's own defaults. About x, the
    // joint turns further one way than the other.
    const std::pair<Vec3, float> limits[] = {{Vec3::right, 70}, {Vec3::left, 20}, {Vec3::up, 40}, {Vec3::back, 25}};
    for (const auto& [axis, limit] : limits) {
        body.setRotation({});
        for (int count = 0; count < 80; ++count) {
            // A torque lasts for one step, so it is given again in each to keep the body pressed
            // against its limit.
            body.addTorque(axis);
            step();
        }
        EXPECT_LT(angle(body.rotation(), Quat::angleAxis(limit, axis)), 1.5f) << limit;
    }
    joint.muscle = {500, 20};
    // The turns of 30, 20 and 10 degrees lie within the limits tested above, so the muscle can
    // reach the target.
    joint.targetRotation = Quat::euler(30, -20, 10);
    step(50);
    EXPECT_LT(angle(body.rotation(), *joint.targetRotation), 1);
}

TEST_F(JointTest, ProjectionKeepsAViolentlyStruckLimbInItsSocket) {
    for (const bool projected : {true, false}) {
        restart();
        Rigidbody& hips = ragdoll();
        for (const Ref<RagdollJoint> joint : hips.getComponentsInChildren<RagdollJoint>())
            joint->enableProjection = projected;
        step();
        const List<Ref<Rigidbody>> parts = hips.getComponentsInChildren<Rigidbody>();
        parts.back()->addForce({0, 300, 600}, ForceMode::Impulse);
        float worstTear = 0;
        for (int count = 0; count < 10; ++count) {
            step();
            worstTear = std::max(worstTear, widestTear(hips));
        }
        SCOPED_TRACE(projected);
        if (projected)
            EXPECT_LT(worstTear, 0.1f);
        else
            EXPECT_GT(worstTear, 0.2f);
        step(100);
        EXPECT_LT(widestTear(hips), 0.01f) << "the joints draw it back by themselves";
    }
}

TEST_F(JointTest, ACopyOfALiveRagdollHasItsOwnJointsAndAPinnedOneFallsWhenReleased) {
    floor();
    Rigidbody& original = ragdoll();
    for (const Ref<Rigidbody> part : original.getComponentsInChildren<Rigidbody>()) part->setKinematic(true);
    step(5);
    // The joints of the copy must tie its own limbs to each other. If they still led to the
    // original, which is pinned, the copy could not fall in one piece.
    const Ref<Rigidbody> copy = instantiate(Ref(original), {5, 1, 0}, Quat::euler(20, 0, 0));
    step(5);
    for (const Ref<Rigidbody> part : copy->getComponentsInChildren<Rigidbody>()) part->setKinematic(false);
    step(200);
    EXPECT_LT(copy->position().y, 0.4f);
    EXPECT_LT(widestTear(*copy), 0.01f);
    EXPECT_TRUE(isNear(original.position(), {0, 0.9f, 0}));
}

TEST_F(JointTest, AFixedJointHoldsUntilItsBreakForceOrTorque) {
    Rigidbody& wall = crate({});
    wall.setKinematic(true);
    Rigidbody& sign = crate({0.8f, 0, 0});
    ContactLog& log = logOf(sign);
    // Kept as a Ref, since the joint is destroyed when it breaks and the Ref then reads as null.
    const Ref<FixedJoint> joint = join<FixedJoint>(sign, wall);
    joint->breakForce = 50;
    step(100);
    EXPECT_TRUE(isNear(sign.position(), {0.8f, 0, 0}, 0.005f));
    // At rest, the joint carries the weight of the 1 kg sign.
    EXPECT_NEAR(joint->currentForce().y, 9.81f, 0.1f);
    wall.transform().setPosition({0, 0.01f, 0});
    step(20);
    EXPECT_NEAR(sign.position().y, 0.01f, 0.003f);

    // Together with the weight this makes about 70 N, above the 50 that the joint bears.
    sign.addForce({0, -60, 0});
    step();
    EXPECT_EQ(log.take(), "broke");
    EXPECT_FALSE(joint);

    const Ref<FixedJoint> twisted = join<FixedJoint>(sign, wall);
    twisted->breakTorque = 20;
    step(10);
    sign.addTorque({0, 0, 15});
    step();
    EXPECT_TRUE(twisted);
    sign.addTorque({0, 0, 25});
    step();
    EXPECT_EQ(log.take(), "broke");
    EXPECT_FALSE(twisted);
}

TEST_F(JointTest, AHingeSwingsToItsLimitAndItsMotorTurnsIt) {
    Rigidbody& flap = crate({0, 0, 1});
    HingeJoint& hinge = join<HingeJoint>(flap);
    // Puts the hinge at the world's origin, 1 m from the middle of the flap.
    hinge.setAnchor({0, 0, -1});
    hinge.useLimits = true;
    hinge.minAngle = -60;
    hinge.maxAngle = 30;
    step(100);
    EXPECT_NEAR(hinge.angle(), 30, 1);
    // Its weight has swung the flap down to the limit: y = -sin(30°) = -0.5 and z = cos(30°) =
    // 0.866.
    EXPECT_TRUE(isNear(flap.position(), {0, -0.5f, 0.866f}, 0.02f));
    hinge.motorSpeed = -45;
    hinge.motorTorque = 100;
    step(50);
    // One second at -45 degrees per second leads from 30 to -15. The weight resists with less than
    // 10 Nm, far below the motor's 100.
    EXPECT_NEAR(hinge.angle(), -15, 2);
}

TEST_F(JointTest, ASpringDragsItsBodyAndLetsGoWhenThatIsDestroyed) {
    Rigidbody& hand = place<Rigidbody>({});
    hand.setKinematic(true);
    Rigidbody& load = crate({});
    load.drag = 5;
    SpringJoint& spring = join<SpringJoint>(hand, load);
    spring.spring = 50;
    spring.damper = 5;
    spring.maxDistance = 0.2f;
    step(200);
    hand.transform().setPosition({5, 0, 0});
    step(300);
    // The load hangs below the hand by the slack of 0.2 and the stretch that carries its weight,
    // 9.81 / 50 = 0.196.
    EXPECT_TRUE(isNear(load.position(), {5, -0.2f - 9.81f / 50, 0}, 0.05f));
    destroyNow(load.object());
    step();
    EXPECT_FALSE(spring.connectedBody());
}

TEST_F(JointTest, JoinedBodiesCollideOnlyWhileTheirJointLetsThem) {
    Rigidbody& shelf = bodyOn(box({}, {4, 1, 4}));
    shelf.setKinematic(true);
    Rigidbody& load = crate({0, 1, 0});
    SpringJoint& slack = join<SpringJoint>(load, shelf);
    // Without spring and damper the joint pulls at nothing, so what is left of it is whether the
    // two bodies collide.
    slack.spring = 0;
    slack.damper = 0;
    step(5);
    // Joined bodies pass through each other by default, so the load sinks into the shelf it was
    // placed on.
    EXPECT_LT(load.position().y, 1);

    load.transform().setPosition({0, 1, 0});
    slack.setBodiesCollide(true);
    step(100);
    EXPECT_NEAR(load.position().y, 1, 0.02f);

    slack.setBodiesCollide(false);
    step(30);
    // The load lay at rest on the shelf and must start to fall at once; 0.6 s are enough for about
    // 1.8 m.
    EXPECT_LT(load.position().y, 0);
}

TEST_F(JointTest, AConfigurableJointLocksLimitsAndDrives) {
    Rigidbody& body = crate({});
    ConfigurableJoint& joint = join<ConfigurableJoint>(body);
    joint.yMotion = JointMotion::Limited;
    joint.linearLimit = 0.5f;
    joint.zMotion = JointMotion::Locked;
    joint.xDrive = joint.angularDrive = {200, 30};
    // The targets are given the other way round: -2 leads the body to x = +2, and the inverse of a
    // turn to that turn.
    joint.setTargetPosition({-2, 0, 0});
    joint.setTargetRotation(Quat::euler(0, 40, 0).inverse());
    body.setVelocity({0, 0, 5});
    step(100);
    // The drive holds x, gravity pulls y down to its limit of 0.5, and the locked z has swallowed
    // the push of 5 m/s.
    EXPECT_TRUE(isNear(body.position(), {2, -0.5f, 0}, 0.02f));
    EXPECT_LT(angle(body.rotation(), Quat::euler(0, 40, 0)), 1);
}

}  // namespace
}  // namespace engine

/*
 * Drives a Puppet and its PuppetBalance through the physics scene and checks the bones that are
 * shown, the bodies, rays, contacts and balance events. The fixture lays a floor, and spawn()
 * builds a character with a skeleton and points the shared members at it, so a test calls spawn()
 * first and pushes, moves or kills the puppet afterwards. Tests then step frames and compare
 * positions, balance state and the text gathered in events. Tests that spawn in a loop destroy
 * what they made before the next round, because old bodies would still meet rays and missiles.
 */
#include "engine/Puppet/Puppet.h"

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RagdollJoint.h"
#include "engine/Physics/SpringJoint.h"
#include "engine/Puppet/PuppetBalance.h"
#include "tests/Support/EngineTest.h"

namespace engine {
namespace {

using enum PuppetPart;

// The offset is in the parent's space. The reference returned lets calls nest, so a chain of bones
// is built from the inside out.
Transform& addBone(Transform& parent, const std::string& name, Vec3 offset) {
    Transform& bone = SceneObject::create(name, parent).transform();
    bone.setLocalPosition(offset);
    return bone;
}

/// Stands with its arms hanging.
void addSkeleton(Transform& character) {
    // Heights add up along the spine: hips 0.98, spine 1.08, chest 1.24, neck 1.50, head 1.58.
    // Tests below count on these numbers, such as 1.58 for a head that stands upright, so a change
    // here must be carried there.
    Transform& hips = addBone(character, "Hips", {0, 0.98f, 0});
    Transform& chest = addBone(addBone(hips, "Spine", {0, 0.1f, 0}), "Chest", {0, 0.16f, 0});
    addBone(addBone(chest, "Neck", {0, 0.26f, 0}), "Head", {0, 0.08f, 0});
    // The sign x mirrors the offsets, so one body of code makes both sides. Below the hips the
    // knee comes out at 0.98 - 0.05 - 0.43 = 0.50 m and the foot at 0.08 m.
    for (const auto& [side, x] : {std::pair<std::string, float>{"Left", -1}, {"Right", 1}}) {
        Transform& arm =
            addBone(addBone(chest, side + "Shoulder", {x * 0.05f, 0.2f, 0}), side + "UpperArm", {x * 0.15f, 0, 0});
        addBone(addBone(arm, side + "LowerArm", {x * 0.28f, 0, 0}), side + "Hand", {x * 0.26f, 0, 0});
        // The arm is built level, pointing out along x, and then turned down. On the right, -80
        // degrees takes {0.28, 0, 0} to about {0.05, -0.28, 0}; on the left both signs flip and
        // the arm hangs as well.
        arm.setLocalEulerAngles({0, 0, x * -80});
        Transform& shin =
            addBone(addBone(hips, side + "UpperLeg", {x * 0.1f, -0.05f, 0}), side + "LowerLeg", {0, -0.43f, 0});
        addBone(addBone(shin, side + "Foot", {0, -0.42f, 0}), side + "Toes", {0, -0.06f, 0.12f});
    }
}

// Put on a box to count what enters it, either as a trigger or as a collision.
struct CountsContacts : Component {
    int triggers = 0;
    int collisions = 0;
    void onTriggerEnter(Collider&) override { ++triggers; }
    // A contact with a collider that has no body, such as the floor, adds nothing.
    void onCollisionEnter(const Collision& collision) override { collisions += collision.body ? 1 : 0; }
};

class PuppetTest : public EngineTest {
protected:
    // The box is 1 m thick with its centre at -0.5, so its top is at y = 0 and heights in the
    // tests are heights above ground. It reaches 200 m each way, enough for puppets placed at x =
    // 50.
    PuppetTest() { box({0, -0.5f, 0}, {400, 1, 400}); }

    static SceneObject& box(Vec3 center, Vec3 size) {
        SceneObject& object = SceneObject::create("Box");
        object.transform().setPosition(center);
        object.addComponent<BoxCollider>().setSize(size);
        return object;
    }

    // Without gravity the body keeps its height on the way, so a test can aim it at a part of the
    // puppet by the height of its centre.
    static Rigidbody& hurl(Vec3 center, Vec3 size, float mass, Vec3 velocity) {
        Rigidbody& body = box(center, size).addComponent<Rigidbody>();
        body.setMass(mass);
        body.setUseGravity(false);
        body.setVelocity(velocity);
        return body;
    }

    /// The members below then refer to it.
    void spawn(Vec3 position = {}, float scale = 1) {
        // The tree starts dormant so that the skeleton, the head's shape, the balance settings and
        // the subscriptions are in place before wake() starts it.
        SceneObject& root = SceneObject::createDormant("Npc");
        root.transform().setPosition(position);
        character = addBone(root.transform(), "Character", {});
        character->setLocalScale(Vec3::one * scale);
        character->object().addComponent<CharacterController>().setCenter({0, 1, 0});
        addSkeleton(*character);
        puppet = SceneObject::create("Puppet", root.transform()).addComponent<Puppet>();
        // Taken from the members at this moment, so a test sets headSize and headCenter before it
        // calls spawn().
        puppet->headSize = headSize;
        puppet->headCenter = headCenter;
        balance = puppet->object().addComponent<PuppetBalance>();
        balance->normalMode = StandingMode::Unmapped;
        // The handlers append to one string, so both the order and the number of events show:
        // "fell rose stood " is one fall and one full recovery. Puppets spawned side by side write
        // to the same string.
        balance->onLoseBalance.subscribe(puppet.get(), [this] { events += "fell "; });
        balance->onGetUp.subscribe(puppet.get(), [this] { events += "rose "; });
        balance->onRegainBalance.subscribe(puppet.get(), [this] { events += "stood "; });
        SceneObject::wake({root});
        // Drops whatever waking or an earlier puppet has logged, so each spawn starts with an
        // empty record.
        events.clear();
    }

    List<Ref<Rigidbody>> bodies() const { return puppet->getComponentsInChildren<Rigidbody>(); }
    // Where the drawn bone is, which need not be where the part's body is; some tests compare the
    // two.
    Vec3 shown(PuppetPart part) const { return puppet->bone(part)->position(); }

    /// Metres, in the joint that gapes most.
    float widestGap() const {
        // A gap is the distance between the joint's own position and the anchor on the connected
        // body, both in world space. Each joint must have a connected body here, as it is
        // dereferenced without a check.
        float widest = 0;
        for (const Ref<RagdollJoint> joint : puppet->getComponentsInChildren<RagdollJoint>())
            widest =
                std::max(widest, distance(joint->transform().position(),
                                          joint->connectedBody()->transform().pointToWorld(joint->connectedAnchor())));
        return widest;
    }

    void explode(Vec3 center, float impulse) const {
        for (const Ref<Rigidbody> body : bodies()) body->addExplosionForce(impulse, center, 6, 1, ForceMode::Impulse);
    }

    Vec3 headSize;  ///< Of the next puppet spawned: a box skull, or the ball.
    Vec3 headCenter;
    Ref<Transform> character;
    Ref<Puppet> puppet;
    Ref<PuppetBalance> balance;
    std::string events;
};

TEST_F(PuppetTest, PinnedItIsNotSimulatedYetMeetsRaysAndTriggers) {
    spawn();
    // The character's own collider surrounds the body and would be met by rays and counted by the
    // zone in place of the parts.
    character->getComponent<Collider>()->setEnabled(false);
    // The zone spans heights 1.65 to 1.75, above the head bone at 1.58, so the skull is what
    // passes through it, once, on the way along x.
    SceneObject& zone = box({3, 1.7f, 0}, {0.2f, 0.1f, 0.2f});
    zone.getComponent<Collider>()->setTrigger(true);
    const CountsContacts& visitors = zone.addComponent<CountsContacts>();
    for (int frame = 0; frame < 100; ++frame) {
        character->translate({0.05f, 0, 0});
        runFrames();
        ASSERT_FALSE(puppet->isSimulated());
    }
    // More than one would mean that the skull left and entered again while it was carried through,
    // as it would if its collider were made anew or switched off and on.
    EXPECT_EQ(visitors.triggers, 1);
    // After 100 frames of 0.05 m the character is at x = 5. The second ray runs 0.1 m to the right
    // at 0.3 m, between the knee at 0.50 and the foot at 0.08.
    EXPECT_EQ(Physics::castRay({5, 1.7f, -3}, Vec3::forward).value().body(), puppet->body(Head));
    EXPECT_EQ(Physics::castRay({5.1f, 0.3f, -3}, Vec3::forward).value().body(), puppet->body(RightLowerLeg));

    puppet->setMode(PuppetMode::Disabled);
    EXPECT_FALSE(Physics::castRay({5, 1.7f, -3}, Vec3::forward));
}

TEST_F(PuppetTest, MeetsRaysAtTheNeckBetweenChestAndSkull) {
    spawn();
    character->getComponent<Collider>()->setEnabled(false);
    runFrames();
    // Level through the neck, halfway between its bone and the head's, and just below the ball of the skull.
    const float neck = (puppet->bone(Head)->parent()->position().y + shown(Head).y) / 2;
    for (const float y : {neck, shown(Head).y}) {
        const auto hit = Physics::castRay({0, y, -3}, Vec3::forward);
        ASSERT_TRUE(hit) << y;
        EXPECT_TRUE(hit->body() == puppet->body(Chest) || hit->body() == puppet->body(Head)) << y;
    }
}

TEST_F(PuppetTest, ABoxSkullMeetsRaysAtTheCornersOfTheHeadAsDrawnAndNoFarther) {
    struct Case {
        Vec3 size, center;
        Vec3 from, direction;  ///< From the head bone.
        bool meets;
    };
    // The box in the second to fifth cases reaches 0.16 m to each side, from -0.01 to 0.35 m in
    // height and 0.15 m to front and back. So x = 0.14 meets it and 0.18 does not, and y = 0.37
    // passes over. Moved 0.14 m ahead it ends at z = 0.29, which brings 0.27 inside.
    const Case cases[] = {
        // A ball leaves out the upper corners of a square head.
        {{}, {}, {0.14f, 0.32f, -3}, Vec3::forward, false},
        {{0.32f, 0.36f, 0.3f}, {0, 0.17f, 0}, {0.14f, 0.32f, -3}, Vec3::forward, true},
        {{0.32f, 0.36f, 0.3f}, {0, 0.17f, 0}, {-0.14f, 0.32f, 3}, Vec3::back, true},
        {{0.32f, 0.36f, 0.3f}, {0, 0.17f, 0}, {0.18f, 0.17f, -3}, Vec3::forward, false},
        {{0.32f, 0.36f, 0.3f}, {0, 0.17f, 0}, {0, 0.37f, -3}, Vec3::forward, false},
        // A face that juts out ahead of the neck.
        {{0.32f, 0.36f, 0.3f}, {0, 0.17f, 0.14f}, {-3, 0.17f, 0.27f}, Vec3::right, true},
        {{0.32f, 0.36f, 0.3f}, {0, 0.17f, 0}, {-3, 0.17f, 0.27f}, Vec3::right, false},
    };
    for (const Case& test : cases) {
        headSize = test.size;
        headCenter = test.center;
        spawn();
        character->getComponent<Collider>()->setEnabled(false);
        runFrames();
        const auto hit = Physics::castRay(shown(Head) + test.from, test.direction);
        // A ray that finds nothing and a ray that finds another part both count as not meeting the
        // head.
        EXPECT_EQ(hit && hit->body() == puppet->body(Head), test.meets)
            << testing::PrintToString(test.from) << " " << testing::PrintToString(test.size);
        destroyNow(Ref<SceneObject>(puppet->transform().parent()->object()));
    }
}

TEST_F(PuppetTest, GoesLimpAtTheSpeedThatItWasCarriedAt) {
    // A stride of 0.05 m giving 3 m/s means 60 frames a second. By that rate 0.2 m would be 12
    // m/s, which is cut to 8, and 3 m would be 180 m/s, which is taken for a jump.
    const struct {
        float stride;  // Metres a frame, for the last three frames.
        float speed;
    } cases[] = {{0.05f, 3}, {0.2f, 8}, {3, 0}};  // The most that it keeps is 8 m/s; a jump is no speed at all.
    for (const auto& [stride, speed] : cases) {
        SCOPED_TRACE(fmt::format("{} m a frame", stride));
        spawn();
        character->getComponent<Collider>()->setEnabled(false);
        runFrames();
        for (int frame = 0; frame < 3; ++frame) {
            character->translate({stride, 0, 0});
            runFrames();
        }
        puppet->kill();
        // Read before another frame runs, so gravity and joints have not yet changed what kill()
        // handed to the bodies.
        for (const Ref<Rigidbody> body : bodies()) EXPECT_TRUE(isNear(body->velocity(), {speed, 0, 0}));
        destroyNow(character->root().object());
    }
}

TEST_F(PuppetTest, DyingInALeapLosesTheClimbButKeepsTheRunAndTheBlow) {
    for (const bool blown : {false, true}) {
        SCOPED_TRACE(blown ? "blown up as it dies" : "only dies");
        spawn();
        character->getComponent<Collider>()->setEnabled(false);
        runFrames();
        for (int frame = 0; frame < 3; ++frame) {
            // At 60 frames a second this is 3 m/s forward and 3 m/s upward; the upward share must
            // be gone after the death.
            character->translate({0.05f, 0.05f, 0});
            runFrames();
        }
        // A blast's push reaches the parts with the next step, after the death that it causes.
        if (blown)
            for (const Ref<Rigidbody> body : bodies()) body->addForce({0, 6, 0}, ForceMode::VelocityChange);
        puppet->kill();
        // Holds for the blown body too, since its push is still waiting for the next step.
        for (const Ref<Rigidbody> body : bodies()) EXPECT_TRUE(isNear(body->velocity(), {3, 0, 0}));
        runFrames();
        // One step later the push of 6 m/s shows, less a little gravity and what the joints take;
        // without it there is next to no climb.
        const float climb = puppet->body(Hips)->velocity().y;
        if (blown)
            EXPECT_GT(climb, 4);
        else
            EXPECT_LT(climb, 0.5f);
        destroyNow(character->root().object());
    }
}

TEST_F(PuppetTest, ComesToRestInOnePieceWhateverHitsIt) {
    const struct {
        const char* name;
        float height, scale;
        // Reads puppet and character when it is called, not when the table is made, so it must run
        // after spawn().
        std::function<void()> hit;
    } cases[] = {
        {"collapse", 0, 1, [] {}},
        {"drop", 20, 1,
         [&] {
             puppet->body(Chest)->addForce({30, 0, 20}, ForceMode::Impulse);
         }},
        {"giant's drop", 20, 2.5f,
         [&] {
             puppet->body(Chest)->addForce({0, 0, -40}, ForceMode::Impulse);
         }},
        {"grenade", 0, 1,
         [&] {
             explode(character->position() + Vec3{0.5f, 0, 0.7f}, 80);
         }},
        {"blow on a forearm", 0, 1,
         [&] {
             puppet->body(LeftLowerArm)->addForce({0, 100, 500}, ForceMode::Impulse);
         }},
        {"blow into the ground", 0, 1,
         [&] {
             puppet->body(Head)->addForce({300, -1500, 0}, ForceMode::Impulse);
         }},
    };
    for (const auto& [name, height, scale, hit] : cases) {
        SCOPED_TRACE(name);
        spawn({0, height, 0}, scale);
        runFrames();
        // Killed before the hit, so the blow lands on a limp body and not on one that is still
        // pinned.
        puppet->kill();
        hit();
        float widest = 0;
        // The condition is also the measurement: each check records the widest gap so far, so a
        // joint torn open for a moment is caught even if it closes before the body sleeps.
        EXPECT_TRUE(runUntil([&] {
            widest = std::max(widest, widestGap());
            return std::ranges::all_of(bodies(), [](auto body) { return body->isSleeping(); });
        }));
        // Joints may gape for a moment in the hit but must close by the time the body rests.
        // Limits grow with the puppet: at scale 2.5 they are 0.5 m on the way and 0.025 m at rest.
        EXPECT_LT(widest, 0.2f * scale);
        EXPECT_LT(widestGap(), 0.01f * scale);
        EXPECT_LT(shown(Head).y, 0.5f * scale);
        for (int index = 0; index < puppetPartCount; ++index) {
            const auto part = static_cast<PuppetPart>(index);
            // A part whose centre of mass is lower than this has sunk into the floor, whose top is
            // at 0.
            EXPECT_GT(puppet->body(part)->worldCenterOfMass().y, 0.03f);
            EXPECT_TRUE(isNear(shown(part), puppet->body(part)->position(), 0.04f * scale)) << nameOf(part);
        }
        // A dead puppet falls once and makes no attempt to rise.
        EXPECT_EQ(events, "fell ");
        destroyNow(character->root().object());
    }
}

TEST_F(PuppetTest, FlinchesFromALightPushAndCalmsDown) {
    spawn();
    runFrames();
    const Vec3 head = shown(Head);
    puppet->body(Head)->addForce({0, 0, 30}, ForceMode::Impulse);
    // About five frames, enough for the push to show in the head before the puppet pulls it back.
    run(0.08s);
    EXPECT_GT(shown(Head).z, 0.05f);
    run(1.5s);
    EXPECT_FALSE(puppet->isSimulated());
    EXPECT_TRUE(isNear(shown(Head), head));
    EXPECT_EQ(events, "");
}

TEST_F(PuppetTest, FallsFromAHardPushAndGetsUpSmoothlyWhereItLies) {
    for (const float direction : {1.0f, -1.0f}) {
        spawn();
        runFrames();
        puppet->body(Chest)->addForce({0, 0, 250 * direction}, ForceMode::Impulse);
        ASSERT_TRUE(runUntil([&] { return balance->state() == BalanceState::GettingUp; }));
        EXPECT_LT(shown(Head).y, 0.5f);
        EXPECT_GT(character->position().z * direction, 1);
        // When it begins to get up, the character has been moved to the floor beneath the hips, so
        // the animation starts where the body lies.
        EXPECT_TRUE(isNear(character->position(), shown(Hips).withY(0), 0.05f));
        EXPECT_GT(character->forward().z, 0.7f) << "on its face or on its back, it rises the way it faced";

        Vec3 head = shown(Head);
        ASSERT_TRUE(runUntil([&] {
            // exchange() hands back the last position and stores the new one, so this is the
            // head's path in one frame. A snap from the lying pose to the animated one would
            // exceed 0.15 m.
            EXPECT_LT(distance(std::exchange(head, shown(Head)), shown(Head)), 0.15f);
            return balance->isStanding();
        }));
        EXPECT_NEAR(head.y, 1.58f, 0.01f);
        EXPECT_FALSE(puppet->isSimulated());
        EXPECT_EQ(events, "fell rose stood ");
        destroyNow(character->root().object());
    }
}

TEST_F(PuppetTest, HoldsItsFootingAgainstBlowsWhileHeldAndWhileItGetsUp) {
    spawn();
    // Set for this test so that the footing is still held for a while after the puppet stands
    // again, which the last part checks.
    balance->steadyAfterRising = 2;
    runFrames();
    const auto push = [&] { puppet->body(Chest)->addForce({0, 0, 250}, ForceMode::Impulse); };

    balance->holdFooting(1);
    push();
    runFrames(20);
    EXPECT_TRUE(balance->isStanding()) << "a push that fells it otherwise";
    // With the 20 frames before it this makes over 1.8 s, longer than the hold of 1 s, so the same
    // push must now fell the puppet.
    run(1.5s);
    ASSERT_FALSE(balance->isFootingHeld());
    push();
    ASSERT_TRUE(runUntil([&] { return !balance->isStanding(); }, 1s));

    ASSERT_TRUE(runUntil([&] { return balance->state() == BalanceState::GettingUp; }));
    EXPECT_TRUE(balance->isFootingHeld());
    ASSERT_TRUE(runUntil([&] { return balance->isStanding(); }));
    EXPECT_TRUE(balance->isFootingHeld());
    push();
    runFrames(20);
    EXPECT_TRUE(balance->isStanding()) << "just up again";
    // Being made to fall does not wait.
    balance->loseBalance();
    EXPECT_FALSE(balance->isStanding());
    EXPECT_FALSE(balance->isFootingHeld());
}

TEST_F(PuppetTest, BearsShovesWithoutHoldingItsFooting) {
    spawn();
    runFrames();
    // Unlike holdFooting(), this leaves isFootingHeld() false although the push is borne.
    balance->bearShoves(1);
    puppet->body(Chest)->addForce({0, 0, 250}, ForceMode::Impulse);
    runFrames(20);
    EXPECT_TRUE(balance->isStanding()) << "a push that fells it otherwise";
    EXPECT_FALSE(balance->isFootingHeld()) << "what fells a body that stands (a critical shot) still fells it";
    run(1.5s);
    puppet->body(Chest)->addForce({0, 0, 250}, ForceMode::Impulse);
    EXPECT_TRUE(runUntil([&] { return !balance->isStanding(); }, 1s)) << "the shoves it bore are not remembered";
}

TEST_F(PuppetTest, AStrikeFellsItWhileItBearsShoves) {
    spawn();
    runFrames();
    balance->bearShoves(1);
    // Ends the bearing before its second is up, so the push that is borne in the test above fells
    // the puppet here.
    balance->takeStrike();
    puppet->body(Chest)->addForce({0, 0, 250}, ForceMode::Impulse);
    EXPECT_TRUE(runUntil([&] { return !balance->isStanding(); }, 1s));
}

TEST_F(PuppetTest, AHoldEndsWithTheFallThatCutsItShort) {
    spawn();
    runFrames();
    // Far longer than needed, so if the fall did not end it, it would still be running when the
    // puppet stands. The check also relies on the default steadyAfterRising granting no hold of
    // its own.
    balance->holdFooting(30);
    balance->loseBalance();
    ASSERT_TRUE(runUntil([&] { return balance->isStanding(); }));
    EXPECT_FALSE(balance->isFootingHeld()) << "the hold of a leap or a stance outlived the fall";
    puppet->body(Chest)->addForce({0, 0, 250}, ForceMode::Impulse);
    EXPECT_TRUE(runUntil([&] { return !balance->isStanding(); }, 1s));
}

TEST_F(PuppetTest, IsKnockedOverByWhatIsHeavyAndFastEnough) {
    const struct {
        Vec3 size;
        float height, mass, speed;
        bool falls;
    } cases[] = {
        {{2, 1, 4}, 0.8f, 1200, 25, true},
        {{2, 1, 4}, 0.8f, 1200, 2, true},
        {Vec3::one * 0.6f, 1.2f, 30, 10, true},
        {Vec3::one * 0.2f, 1.3f, 1, 15, false},
    };
    for (const auto& [size, height, mass, speed, falls] : cases) {
        SCOPED_TRACE(fmt::format("{} kg at {} m/s", mass, speed));
        spawn();
        Rigidbody& missile = hurl({0, height, -4}, size, mass, Vec3::forward * speed);
        EXPECT_EQ(runUntil([&] { return !balance->isStanding(); }, 2s), falls);
        if (falls) {
            // Compares with the speed that both would share if they stuck together, with a fifth
            // allowed for losses. A puppet of 80 kg hit by 1200 kg at 25 m/s gives 23.4 m/s, so at
            // least 18.8 must remain.
            EXPECT_GT(missile.velocity().z, 0.8f * speed * mass / (mass + puppet->mass)) << "it is no wall";
        }
        float widest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            runFrames();
            widest = std::max(widest, widestGap());
        }
        EXPECT_LT(widest, 0.25f);
        destroyNow(missile.object());
        destroyNow(character->root().object());
    }
}

TEST_F(PuppetTest, InARowOfPuppetsOnlyTheOneInTheWayIsKnockedOver) {
    for (const int target : {0, 2, 4}) {
        SCOPED_TRACE(fmt::format("puppet {} of five", target));
        // Each spawn() overwrites the fixture's members, so the row keeps its own references.
        List<Ref<PuppetBalance>> row;
        for (int index = 0; index < 5; ++index) {
            spawn({3.0f * static_cast<float>(index - 2), 0, 0});
            row.add(balance);
        }
        // Puppets stand 3 m apart and the box is 2 m wide, so its sides stay 2 m from the middle
        // of each neighbour. Those must not be roused into falling by a near miss.
        Rigidbody& missile =
            hurl({3.0f * static_cast<float>(target - 2), 0.8f, -4}, {2, 1, 4}, 1200, Vec3::forward * 25);
        EXPECT_TRUE(runUntil([&] { return !row[target]->isStanding(); }, 2s));
        run(0.5s);
        for (int index = 0; index < 5; ++index) EXPECT_EQ(row[index]->isStanding(), index != target) << index;

        destroyNow(missile.object());
        for (const Ref<PuppetBalance> each : row) destroyNow(each->transform().root().object());
    }
}

TEST_F(PuppetTest, ACarriedColliderThatWaitsForCollisionsGetsThem) {
    // A collider moved by its transform must report contacts with the parts whether or not it has
    // a kinematic body.
    for (const bool hasBody : {true, false}) {
        spawn();
        SceneObject& fist = box({0, 1.3f, -2}, Vec3::one * 0.2f);
        if (hasBody) fist.addComponent<Rigidbody>().setKinematic(true);
        const CountsContacts& contacts = fist.addComponent<CountsContacts>();
        for (int frame = 0; frame < 40; ++frame) {
            // Over 40 frames this covers 2 m and brings the fist from z = -2 to the puppet's
            // middle at chest height.
            fist.transform().translate({0, 0, 0.05f});
            runFrames();
        }
        EXPECT_GT(contacts.collisions, 0) << hasBody;
        destroyNow(fist);
        destroyNow(character->root().object());
    }
}

TEST_F(PuppetTest, KeepsItsFeetRunningWithALoosePinButNotWithNone) {
    spawn();
    puppet->setPinWeight(0.6f);
    for (int frame = 0; frame < 120; ++frame) {
        // Speeds up by 0.002 m a frame until frame 25, then keeps 0.05 m a frame, which is 3 m/s,
        // so the loose pin is not strained by a sudden start.
        character->translate({0, 0, std::min(frame * 0.002f, 0.05f)});
        runFrames();
    }
    EXPECT_EQ(events, "");
    EXPECT_TRUE(isNear(shown(Hips), character->pointToWorld({0, 0.98f, 0}), 0.12f));

    character->setPosition({50, 0, 0});
    run(0.5s);
    EXPECT_EQ(events, "") << "the body is taken along to another place";
    // With no pin nothing holds the body to the character, and a light nudge is enough for it to
    // fall and stay down.
    puppet->setPinWeight(0);
    puppet->body(Chest)->addForce({10, 0, 0}, ForceMode::Impulse);
    run(4s);
    EXPECT_EQ(events, "fell ");
}

TEST_F(PuppetTest, HangsLimpFromASpringAndGetsUpWhenRevived) {
    spawn();
    puppet->kill();
    SceneObject& hook = SceneObject::create("Hook");
    hook.transform().setPosition(shown(LeftLowerLeg));
    hook.addComponent<Rigidbody>().setKinematic(true);
    SpringJoint& rope = hook.addComponent<SpringJoint>();
    rope.spring = 2000;
    rope.damper = 300;
    rope.setConnectedBody(puppet->body(LeftLowerLeg));
    // The rope is tied while the hook is still at the shin; moving the hook afterwards drags the
    // body up and aside by that leg.
    hook.transform().setPosition({4, 4, 0});
    run(6s);
    // Hung by one leg, the body ends head down.
    EXPECT_LT(shown(Head).y, shown(Hips).y - 0.3f);
    EXPECT_GT(character->position().x, 2) << "the character object goes with the body";
    EXPECT_LT(widestGap(), 0.03f);

    destroy(hook);
    puppet->setState(PuppetState::Alive);
    ASSERT_TRUE(runUntil([&] { return balance->isStanding(); }));
    // The character was taken along into the air, and must be back on the floor once it stands.
    EXPECT_NEAR(character->position().y, 0, 0.02f);
    EXPECT_EQ(events, "fell rose stood ");
}

// Covers skeletons in which the parent of a bone is not the bone of the neighbouring part, where
// the order and the parents used to place bones matter.
TEST_F(PuppetTest, ShowsEveryPartOnItsBoneHoweverTheBonesHang) {
    /// Puts a turned bone without a part between a bone and its parent.
    const auto insertAbove = [](Transform& bone, Vec3 degrees) {
        Transform& between = SceneObject::create("Twist", *bone.parent()).transform();
        between.setLocalPose(bone.localPosition() * 0.5f, Quat::euler(degrees));
        bone.setParent(&between);
    };
    const struct {
        const char* name;
        std::function<void(Puppet&)> rearrange;
    } cases[] = {
        {"as made", [](Puppet&) {}},
        {"with twist bones",
         [&](Puppet& puppet) {
             insertAbove(*puppet.bone(Head)->parent(), {10, 20, 30});
             insertAbove(*puppet.bone(LeftLowerArm), {0, 40, 0});
             insertAbove(*puppet.bone(RightLowerLeg), {-20, 0, 15});
         }},
        {"with an arm on the head",
         [](Puppet& puppet) { puppet.bone(LeftUpperArm)->parent()->setParent(puppet.bone(Head)); }},
    };
    for (const auto& [name, rearrange] : cases) {
        SCOPED_TRACE(name);
        spawn();
        // Done after the puppet has woken, so it must cope with a hierarchy that changes between
        // spawn() and kill().
        rearrange(*puppet);
        puppet->kill();
        explode(shown(Hips) + Vec3{0.3f, -0.5f, 0.2f}, 40);
        for (int frame = 0; frame < 40; ++frame) {
            runFrames();
            for (int index = 0; index < puppetPartCount; ++index) {
                const auto part = static_cast<PuppetPart>(index);
                // Compared for equality, without a tolerance. The assertion ends the test at the
                // first mismatch instead of reporting it for the parts and frames that follow.
                ASSERT_EQ(puppet->bone(part)->rotation(), puppet->body(part)->transform().rotation())
                    << nameOf(part) << " in frame " << frame;
            }
        }
        destroy(puppet->transform().parent()->object());
        runFrames();
    }
}

TEST_F(PuppetTest, LosesLimbsWithoutComingApart) {
    spawn();
    puppet->disconnect(LeftUpperArm);
    // Here the leg stays connected but loses its collider and has its bone shrunk to nothing,
    // while the left arm is truly disconnected. Both ways of losing a limb must leave the rest
    // standing.
    for (const PuppetPart part : {RightUpperLeg, RightLowerLeg}) {
        puppet->body(part)->getComponent<Collider>()->setEnabled(false);
        puppet->bone(part)->setLocalScale({});
    }
    puppet->setPinWeight(0.9f);
    run(2s);
    // Disconnecting the upper arm takes the lower arm with it, and that then drops to the floor.
    EXPECT_FALSE(puppet->isConnected(LeftLowerArm));
    EXPECT_LT(shown(LeftLowerArm).y, 0.2f);
    EXPECT_NEAR(shown(Head).y, 1.58f, 0.05f);
    EXPECT_EQ(events, "");

    puppet->kill();
    EXPECT_TRUE(runUntil([&] { return puppet->body(Hips)->isSleeping(); }));
}

TEST_F(PuppetTest, IsRousedByWhatHurtlesAtItOnceThatNoLongerBelongsToACalmPuppet) {
    const struct {
        const char* name;
        bool onPuppetObject;
        std::function<void(SceneObject& group, Puppet& bystander)> release;
    } cases[] = {
        {"its group leaves the bystander", false,
         [](SceneObject& group, Puppet&) { group.transform().setParent(nullptr); }},
        {"the bystander below its group goes", false, [](SceneObject&, Puppet& bystander) { destroyNow(bystander); }},
        {"the bystander on its group goes", true, [](SceneObject&, Puppet& bystander) { destroyNow(bystander); }},
    };
    for (const auto& [name, onPuppetObject, release] : cases) {
        SCOPED_TRACE(name);
        spawn({50, 0, 0});
        // Kept before the second spawn() makes the members refer to the puppet that stands in the
        // missile's way.
        const Ref<Puppet> bystander = puppet;
        spawn();
        SceneObject& group =
            onPuppetObject ? bystander->object() : SceneObject::create("Group", bystander->transform());
        Rigidbody& missile = hurl({0, 0.8f, -30}, {2, 1, 4}, 1200, Vec3::forward * 25);
        // Ties the missile to the group, which for now belongs to the bystander 50 m away, so the
        // puppet in its path is not roused by it.
        missile.getComponent<Collider>()->setIgnoreGroup(group);
        // The missile's front goes from z = -28 to about -20.5, so it is still well short of the
        // puppet when the group is released.
        run(0.3s);
        EXPECT_FALSE(puppet->isSimulated()) << "what belongs to a puppet that stays put is in no one's way";

        // Taken before the release, because two of the cases destroy the bystander and its
        // transform could not be reached through it afterwards.
        const Ref<SceneObject> bystanderRoot = bystander->transform().root().object();
        release(group, *bystander);
        EXPECT_TRUE(runUntil([&] { return !balance->isStanding(); }, 2s));
        EXPECT_GT(missile.velocity().z, 0.8f * 25 * missile.mass() / (missile.mass() + puppet->mass))
            << "it is no wall";
        destroyNow(missile.object());
        // A group that has left the bystander is no longer below its root and needs destroying by
        // itself. In the other cases it goes with that root, so the references are made before the
        // first object is destroyed.
        for (const Ref<SceneObject> root : {bystanderRoot, Ref<SceneObject>(group), Ref(character->root().object())})
            destroyNow(root);
    }
}

}  // namespace
}  // namespace engine

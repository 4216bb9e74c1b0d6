/*
 * Checks whom an armed hitCombat trigger hurts, pushes and reports, using a fist that belongs to a
 * fighter. Contacts reach it in two ways: most tests hand an object straight to
 * checkObjectDetected, while others place colliders in its reach and let physics find them.
 * Targets count hits and damage, and a listener on the fighter records the reports. A single-hit
 * fist disarms itself after hurting something, so a test that needs another hit must arm it again
 * or switch on the multi-hit mode.
 */
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "framework/CombatSystem/hitCombat.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/CombatSystem/meleeTargets.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::hitReportListener;
using testing::hitTarget;

// Outside the fist's layer mask, which holds only the standard layer.
constexpr int otherLayer = 9;

/// A fighter at the origin facing +z with an armed fist half a metre ahead at chest height, limb number 3.
class HitCombatTest : public EngineTest {
protected:
    Ref<SceneObject> fighter;
    Ref<hitReportListener> reports;
    Ref<hitCombat> fist;

    HitCombatTest() {
        SceneObject& owner = SceneObject::create("Fighter");
        owner.addComponent<CapsuleCollider>();
        reports = Ref(owner.addComponent<hitReportListener>());
        SceneObject& hand = SceneObject::create("Fist", Ref(owner.transform()));
        hand.transform().setPosition({0, 1, 0.5f});
        // A kinematic body is not moved by gravity or forces, so the fist stays at its place in
        // front of the fighter while frames run.
        hand.addComponent<Rigidbody>().setKinematic(true);
        hand.addComponent<SphereCollider>([](SphereCollider& shape) {
            shape.setTrigger(true);
            shape.setRadius(0.15f);
        });
        fist = Ref(hand.addComponent<hitCombat>());
        fist->layerMask = LayerMask::of(Layers::standard);
        fist->triggerId = 3;
        // The fist learns its owner before it is armed, so it can tell the fighter's own body from
        // a target from the first contact on.
        fist->getOwner(Ref(owner));
        fist->setCurrentState(true);
        fighter = Ref(owner);
    }

    // Builds a cube with sides of 0.4 that counts the hits it takes. Passing a character makes the
    // cube a part of it, so that several cubes can stand for one body; without one, belongsTo
    // stays null.
    static hitTarget& target(const std::string& name, Vec3 position, Ref<SceneObject> character = nullptr) {
        SceneObject& object = SceneObject::create(name);
        object.transform().setPosition(position);
        object.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({0.4f, 0.4f, 0.4f}); });
        hitTarget& receiver = object.addComponent<hitTarget>();
        receiver.belongsTo = character;
        return receiver;
    }

    /// A loose body without gravity, for the pushes of blows.
    static Rigidbody& looseBody(const std::string& name, Vec3 position) {
        SceneObject& object = SceneObject::create(name);
        object.transform().setPosition(position);
        object.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({0.4f, 0.4f, 0.4f}); });
        Rigidbody& body = object.addComponent<Rigidbody>();
        body.setUseGravity(false);
        // The mass must not weaken a shove. An impulse of 3 on a mass of 4 would give a speed of
        // 0.75, but the tests expect the full 3.
        body.setMass(4);
        return body;
    }
};

TEST_F(HitCombatTest, ATriggerRefusesIgnoredTagsOtherLayersItsOwnerAndTriggersUnlessAsked) {
    struct Case {
        const char* what;
        std::string tag = "Untagged";
        int layer = Layers::standard;
        bool isTrigger = false;
        bool checkTriggerSurfaces = false;
        bool owner = false;
        bool hurt = false;
    };
    const Case cases[] = {
        {.what = "plain", .hurt = true},
        {.what = "ignored tag", .tag = "enemy"},
        {.what = "other layer", .layer = otherLayer},
        {.what = "own character", .owner = true},
        {.what = "trigger", .isTrigger = true},
        {.what = "trigger asked for", .isTrigger = true, .checkTriggerSurfaces = true, .hurt = true},
    };
    // No tags are added here, so the refusal of "enemy" rests on the list the component starts
    // with.
    fist->useIgnoreTags = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // For the owner's case the receiver goes on the fighter itself, with the plain tag and
        // layer, so only the ownership can refuse it.
        hitTarget& dummy = c.owner ? fighter->addComponent<hitTarget>() : target("Dummy", {5, 0, 0});
        dummy.object().setTag(c.tag);
        dummy.object().setLayer(c.layer);
        fist->checkTriggerSurfaces = c.checkTriggerSurfaces;
        // An accepted hit disarms the fist, so it is armed anew; otherwise a later case could be
        // refused for the wrong reason.
        fist->setCurrentState(true);
        fist->checkObjectDetected(Ref(dummy.object()), c.isTrigger);
        EXPECT_EQ(dummy.hitsTaken, c.hurt ? 1 : 0);
        // A refused contact must not be remembered as the last surface either.
        EXPECT_EQ(fist->getLastSurfaceDetected() == Ref(dummy.object()), c.hurt);
        // The receiver goes first, on its own, because in the owner's case the fighter has to
        // outlive the loop.
        destroyNow(Ref<Component>(dummy));
        if (!c.owner) destroyNow(Ref(dummy.object()));
    }
}

TEST_F(HitCombatTest, ASingleHitTriggerHurtsOnlyTheFirstOfTwoItEntersAndReportsItsLimb) {
    fist->hitDamage = 8;
    fist->setCurrentExtraDamageValue(1.5f);
    hitTarget& first = target("First", {0, 1, 0.6f});
    hitTarget& second = target("Second", {0, 1, 0.45f});
    runFrames(3);

    // The fist spans 0.35 to 0.65 along z and both boxes overlap that range. Which one physics
    // reports first is left open, so the sums are checked: one hit of 8 times 1.5, which is 12,
    // and not 24 for two.
    EXPECT_EQ(first.hitsTaken + second.hitsTaken, 1);
    EXPECT_FLOAT_EQ(first.damageTaken + second.damageTaken, 12);
    EXPECT_EQ(reports->damageReports, List<int>{3});
    EXPECT_FALSE(fist->currentlyEnabled);
    EXPECT_TRUE(fist->getDamageAppliedInLastAttackState());
    EXPECT_TRUE(Physics::isCollisionIgnored(*fighter->getComponent<Collider>(), *fist->getMainCollider()));

    // Arming again starts afresh; switching the collider off and on gives the bodies inside a fresh enter.
    fist->setCurrentState(true);
    EXPECT_FALSE(fist->getDamageAppliedInLastAttackState());
    fist->setMainColliderEnabledState(false);
    fist->setMainColliderEnabledState(true);
    runFrames(2);
    EXPECT_EQ(first.hitsTaken + second.hitsTaken, 2);
}

TEST_F(HitCombatTest, InMultiHitModeACharacterIsHitOnceAnArmingUnlessItsListIsIgnored) {
    fist->storeDetectedObjectOnList = true;
    SceneObject& dummy = SceneObject::create("Dummy");
    // Both parts name the same character. With the list in use, the hit on the chest also covers
    // the head; with the list ignored, each part is hurt by itself.
    hitTarget& chest = target("Chest", {4, 1, 0}, Ref(dummy));
    hitTarget& head = target("Head", {4, 2, 0}, Ref(dummy));
    for (const bool ignoreList : {false, true}) {
        SCOPED_TRACE(ignoreList);
        chest.hitsTaken = head.hitsTaken = 0;
        fist->setCurrentState(true);
        fist->setIgnoreDetectedObjectsOnListState(ignoreList);
        fist->checkObjectDetected(Ref(chest.object()), false);
        fist->checkObjectDetected(Ref(head.object()), false);
        EXPECT_EQ(chest.hitsTaken, 1);
        EXPECT_EQ(head.hitsTaken, ignoreList ? 1 : 0);
        EXPECT_TRUE(fist->currentlyEnabled) << "multi-hit stays armed";
    }
    // Disarming must also empty the list, so that nobody hit in this attack is carried over into
    // the next.
    fist->setCurrentState(false);
    EXPECT_TRUE(fist->detectedObjectList.empty());
}

TEST_F(HitCombatTest, AWallWithoutReceiverGetsTheContactReportAndOnlyAFreeBodyIsShoved) {
    fist->sendMessageOnSurfaceWithNoDamageDetected = true;
    fist->usePushCharacter = true;
    fist->addForceMultiplier = 2;
    SceneObject& wall = SceneObject::create("Wall");
    wall.addComponent<BoxCollider>();
    Rigidbody& crate = looseBody("Crate", {3, 0, 0});

    fist->checkObjectDetected(Ref(wall), false);
    fist->checkObjectDetected(Ref(crate.object()), false);
    runFrames(3);

    EXPECT_EQ(reports->contactReports, (List<std::string>{"Wall", "Crate"}));
    // This listener sits on the fighter, so an entry here would mean that the attacker had been
    // pushed by its own blow.
    EXPECT_TRUE(reports->pushes.empty());
    EXPECT_TRUE(fist->currentlyEnabled) << "contacts without damage leave it armed";
    // The owner's up plus its forward, not normalised, times 2.
    EXPECT_TRUE(isNear(crate.velocity(), {0, 2, 2}));
}

TEST_F(HitCombatTest, ACustomForceDirectionServesOneContactAndAmountsFallBackInTurn) {
    struct Step {
        Vec3 customDirection;
        float customAmount = 0;
        float addForce = 0;
        bool vehicle = false;
        Vec3 expected;
    };
    // The steps share one fist, so what one leaves behind meets the next. A custom amount other
    // than 0 wins over the multiplier: 5 is used, not 3. The vehicle gets 10 times 0.2, which is 2
    // along each axis.
    const Step steps[] = {
        {.customDirection = {1, 0, 0}, .addForce = 3, .expected = {3, 0, 0}},
        {.addForce = 3, .expected = {0, 3, 3}},  // the custom direction was used up
        {.customAmount = 5, .addForce = 3, .expected = {0, 5, 5}},
        {.expected = Vec3::zero},  // no amount at all: no force
        {.addForce = 10, .vehicle = true, .expected = {0, 2, 2}},  // vehicles take 0.2 of it
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        Rigidbody& body = looseBody("Body", {3, 0, 0});
        if (step.vehicle) body.object().addComponent<testing::vehicleTarget>();
        // A step without a direction hands the fist its own current value back. Had the first
        // step's (1, 0, 0) survived its contact, the second would give (3, 0, 0) instead of (0, 3,
        // 3).
        fist->setCustomForceDirection(step.customDirection.lengthSquared() > 0 ? step.customDirection
                                                                               : fist->customForceDirection);
        fist->setCustomForceAmount(step.customAmount);
        fist->setAddForceMultiplierValue(step.addForce);
        fist->storeDetectedObjectOnList = true;
        fist->checkObjectDetected(Ref(body.object()), false);
        runFrames(3);
        EXPECT_TRUE(isNear(body.velocity(), step.expected));
        destroyNow(Ref(body.object()));
    }
}

TEST_F(HitCombatTest, AForceIsSkippedOnlyWhereNoDamageWasDoneWhileTheAttackIgnoresForces) {
    fist->addForceMultiplier = 1;
    fist->setIgnoreForcesToApplyOnAttackActiveState(true);
    Rigidbody& crate = looseBody("Crate", {3, 0, 0});
    Rigidbody& dummyBody = looseBody("Dummy", {-3, 0, 0});
    hitTarget& dummy = dummyBody.object().addComponent<hitTarget>();

    // The crate has to come first. It takes no damage, so it meets the flag while it is still set,
    // whereas the hit on the dummy clears it.
    fist->checkObjectDetected(Ref(crate.object()), false);
    fist->checkObjectDetected(Ref(dummy.object()), false);
    runFrames(3);
    EXPECT_TRUE(isNear(crate.velocity(), Vec3::zero));
    // The single-hit disarm clears the flag before the force of the same contact.
    EXPECT_TRUE(isNear(dummyBody.velocity(), {0, 1, 1}));
}

TEST_F(HitCombatTest, APushGoesToTheCharacterOfThePartHitAndTheOneOffPushIsSpent) {
    SceneObject& dummy = SceneObject::create("Dummy");
    hitReportListener& pushed = dummy.addComponent<hitReportListener>();
    // Multi-hit with the list ignored lets the second contact through as well, so a single push
    // can only mean that the one-off was spent.
    fist->storeDetectedObjectOnList = true;
    fist->setIgnoreDetectedObjectsOnListState(true);
    fist->activePushCharacterOnce();
    // Turned to face +x, the fighter must push along +x. The push has no upward part, unlike the
    // default direction of the forces.
    fighter->transform().setRotation(Quat::lookRotation(Vec3::right));

    hitTarget& chest = target("Chest", {4, 1, 0}, Ref(dummy));
    fist->checkObjectDetected(Ref(chest.object()), false);
    fist->checkObjectDetected(Ref(chest.object()), false);
    ASSERT_EQ(pushed.pushes.count(), 1);
    EXPECT_TRUE(isNear(pushed.pushes[0], Vec3::right));
}

TEST_F(HitCombatTest, TheExtraDamageIsAMultiplierOfOneUnlessAbove0) {
    // Reads 5 as the damage the component starts with, since no test value is set. A multiplier of
    // 2.5 makes it 12.5, while 0 and -2 leave it at 5.
    for (const auto& [value, expected] : {std::pair{0.f, 1.f}, {-2.f, 1.f}, {2.5f, 2.5f}}) {
        fist->setCurrentExtraDamageValue(value);
        EXPECT_FLOAT_EQ(fist->getLastDamageApplied(), 5 * expected) << value;
    }
}

TEST_F(HitCombatTest, DroppingTheCustomTagsLeavesTheListOfWhoGaveThem) {
    const List<std::string> fighterTags{"friend", "Player"};
    SceneObject& other = SceneObject::create("Other Fist");
    hitCombat& otherFist = other.addComponent<hitCombat>();
    fist->setCustomTagsToIgnore(fighterTags);
    // Both fists get the same list, so if they shared it, clearing one would empty the other too.
    otherFist.setCustomTagsToIgnore(fighterTags);

    fist->setCustomTagsToIgnore();
    EXPECT_FALSE(fist->useIgnoreTags);
    EXPECT_TRUE(fist->tagsToIgnoreList.empty());
    EXPECT_EQ(fighterTags, (List<std::string>{"friend", "Player"}));
    EXPECT_TRUE(otherFist.useIgnoreTags);
    EXPECT_EQ(otherFist.tagsToIgnoreList, fighterTags);
}

TEST_F(HitCombatTest, TheSweepTakesWhatIsAlreadyInsideOnlyWhileArmed) {
    // No frames run in this test, so a hit can come only from the sweep. The second box begins at
    // z 1.3, well beyond the fist's end at 0.65.
    hitTarget& inside = target("Inside", {0, 1, 0.5f});
    hitTarget& beside = target("Beside", {0, 1, 1.5f});
    fist->setCurrentState(false);
    fist->setUseCastAllDamageDetectionState(true);
    EXPECT_EQ(inside.hitsTaken, 0);

    fist->setCurrentState(true);
    fist->setUseCastAllDamageDetectionState(true);
    EXPECT_EQ(inside.hitsTaken, 1);
    EXPECT_EQ(beside.hitsTaken, 0);
    // The sweep is done within the call and switches its own flag off, so another sweep has to be
    // asked for again.
    EXPECT_FALSE(fist->useCastAllDamageDetection);
}

TEST_F(HitCombatTest, TheNextAcceptedContactFiresTheOneOffSurfaceEvent) {
    int fired = 0;
    const Connection connection = fist->eventOnDetectSurfaceStateActive.connect([&] { ++fired; });
    fist->setDetectSurfaceStateActive(true);
    SceneObject& wall = SceneObject::create("Wall");
    fist->checkObjectDetected(Ref(wall), false);
    // The wall has no receiver, so the event needs no damage. The first contact uses up the
    // request, and the second must not fire it again.
    fist->checkObjectDetected(Ref(wall), false);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(fist->isDetectSurfaceStateActive());
}

}  // namespace
}  // namespace Velmora

/*
 * Sends hits, blasts, healing, kills and pickups through the applyDamage helpers at a small stage
 * of live objects, and checks what arrives. Health is read straight from the components of the
 * zombie and the thrower, death events come from the Recorder on Log, and raw hits come from a
 * receiver that turns them into text. Damage can be read right after a call, while a push shows in
 * a body's velocity only after a frame has run. Tests about pushes and sight lines build their own
 * objects far off, around x 14 to 20 or 100, so that the stage does not get in the way.
 */
#include "engine/Audio/AudioSource.h"
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Rendering/Camera.h"
#include "framework/AbilitiesSystem/staminaSystem.h"
#include "framework/GrabObjects/grabbedObjectState.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Gravity/parentAssignedSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/characterDamageReceiver.h"
#include "framework/Health/health.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerStatesManager.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/Vehicles/vehicleDamageReceiver.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// A zombie whose chest and head are body parts with bodies of their own, a wall, two crates (one with two colliders)
/// and the one who throws the grenade, standing in the middle on a collider of his own.
class ApplyDamageTest : public EngineTest {
protected:
    // Child positions are relative to the parent, so the chest is at (0, 1.2, 3) and the hand at
    // (0.3, 1, 0) in the world. Chest and head have no health of their own: their receivers lead
    // to the zombie's. The same holds for the hand and the thrower.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Zombie:
    tag: enemy
    position: [0, 0, 3]
    health: {checkDamageReceiverOnChildrenTransform: true, deadFuncionCall: {Log.note: zombie dead}}
    children:
      Chest:
        position: [0, 1.2, 0]
        BoxCollider: {size: [0.5, 0.5, 0.5]}
        Rigidbody: {}
        characterDamageReceiver: {}
      Head:
        position: [0, 1.7, 0]
        SphereCollider: {radius: 0.2}
        Rigidbody: {}
        characterDamageReceiver: {damageMultiplier: 2}
  Wall: {position: [0, 0, -3], BoxCollider: {size: [4, 4, 0.2]}}
  Thrower:
    position: [0, 1, 0]
    SphereCollider: {radius: 0.3}
    health: {checkDamageReceiverOnChildrenTransform: true}
    children:
      Hand: {position: [0.3, 0, 0], SphereCollider: {radius: 0.1}, characterDamageReceiver: {}}
)");
    // Members are initialised in the order they are declared, so this lookup and those below need
    // stage to come first. They run while the fixture is constructed, before SetUp.
    Recorder& log = *findComponent<Recorder>();
    Ref<SceneObject> zombie = findObject("Zombie");
    health& zombieHealth = *zombie->getComponent<health>();
    health& throwerHealth = *findObject("Thrower")->getComponent<health>();
    // Has no collider or body: it only gives hits an identity, by which a receiver can tell a
    // second hit of the same projectile from a new one.
    Ref<SceneObject> grenade = Ref(SceneObject::create("Grenade"));

    void SetUp() override {
        EngineTest::SetUp();
        runFrames(1);
    }

    /// A blast of 30 at the thrower's feet, with nothing but the owner rules chosen.
    void blast(float radius, bool canDamageOwner, bool skipOwnerChildren) {
        // The centre is the thrower's own position, so his collider is inside at whatever radius.
        // The hand reaches from 0.2 to 0.4 m from the centre, so a radius of 0.5 takes it in as
        // well but leaves out the zombie, who stands 3 m away.
        applyDamage::setExplosion({.explosionPosition = {0, 1, 0},
                                   .explosionRadius = radius,
                                   .explosionOwner = findObject("Thrower"),
                                   .canDamageProjectileOwner = canDamageOwner,
                                   .projectile = grenade,
                                   .explosionDamage = 30,
                                   .checkObjectsInsideExplosionOwner = skipOwnerChildren,
                                   .explosionOwnerTransform = Ref(findObject("Thrower")->transform())});
    }
};

/// A receiver that writes down every hit that it is sent.
class hitNotebook : public healthManagement {
public:
    // One line of text for each hit, in order of arrival, so a single string comparison covers all
    // thirteen settings of a hit.
    List<std::string> hits;

    // The order of parameters is not the order of fields in damageSettings: here the attacker and
    // the projectile come after the position, while the struct begins with the projectile.
    void setDamageWithHealthManagement(float damageAmount, Vec3 fromDirection, Vec3 damagePos,
                                       Ref<SceneObject> attacker, Ref<SceneObject> projectile, bool damageConstant,
                                       bool searchClosestWeakSpot, bool ignoreShield, bool ignoreDamageInScreen,
                                       bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
                                       int damageReactionID, int damageTypeID) override {
        // The braces fill damageSettings by position. Two neighbouring flags swapped here would
        // still compile and would only show up as a wrong word in the text.
        hits.add(describe({projectile, damageAmount, fromDirection, damagePos, attacker, damageConstant,
                           searchClosestWeakSpot, ignoreShield, ignoreDamageInScreen, damageCanBeBlocked,
                           canActivateReactionSystemTemporally, damageReactionID, damageTypeID}));
    }

    // Static, so that a test can write the expected text from settings without a receiver. A null
    // object prints as "none", and a flag that is off prints nothing, so a missing word means
    // false.
    static std::string describe(const damageSettings& hit) {
        const auto name = [](const Ref<SceneObject>& object) { return object ? object->name() : std::string("none"); };
        // The space belongs to the word, so flags that are off leave no gaps and the format string
        // needs no separators between them.
        const auto flag = [](bool on, const char* text) { return on ? std::string(" ") + text : std::string(); };
        return fmt::format(
            "{} from {} by {} at ({}, {}, {}) towards ({}, {}, {}){}{}{}{}{}{} reaction {} type {}", hit.damageAmount,
            name(hit.projectile), name(hit.projectileOwner), hit.position.x, hit.position.y, hit.position.z,
            hit.direction.x, hit.direction.y, hit.direction.z, flag(hit.damageConstant, "constant"),
            flag(hit.searchClosestWeakSpot, "weak-spots"), flag(hit.ignoreShield, "past-shield"),
            flag(hit.ignoreDamageInScreen, "unseen"), flag(hit.damageCanBeBlocked, "blockable"),
            flag(hit.canActivateReactionSystemTemporally, "temporary"), hit.damageReactionID, hit.damageTypeID);
    }
};

// Compares the ways to send one hit: settings with most fields left out, a shorthand that fills in
// place and direction itself, and the long argument lists.
TEST_F(ApplyDamageTest, AHitNamesOnlyWhatDiffersFromAPlainBlow) {
    SceneObject& dummy = SceneObject::create("Dummy");
    dummy.transform().setPosition({0, 0, 9});
    hitNotebook& notebook = dummy.addComponent<hitNotebook>();

    // Only the amount is given, so the first expected line shows the defaults: weak spots are
    // searched, the hit may be blocked, both IDs are -1 and the rest is off, zero or null.
    applyDamage::checkHealth(Ref(dummy), {.damageAmount = 10});
    // Here the position is the dummy's own, (0, 0, 9). The direction is exactly (0, 0, 1) and not
    // the line from the attacker, which would tilt downwards because the thrower stands 1 m
    // higher.
    applyDamage::checkToDamageVLMCharacterExternally(10, Ref(dummy), findObject("Thrower"));
    EXPECT_EQ(notebook.hits,
              (List<std::string>{
                  "10 from none by none at (0, 0, 0) towards (0, 0, 0) weak-spots blockable reaction -1 type -1",
                  "10 from none by Thrower at (0, 0, 9) towards (0, 0, 1) weak-spots blockable reaction -1 "
                  "type -1"}));

    // The long forms that content calls by name send the same hits as the settings that spell them out.
    const damageSettings spelledOut{.projectile = grenade,
                                    .damageAmount = 25,
                                    .direction = Vec3::forward,
                                    .position = {1, 2, 3},
                                    .projectileOwner = findObject("Thrower"),
                                    .damageConstant = true,
                                    .searchClosestWeakSpot = false,
                                    .ignoreShield = true,
                                    .ignoreDamageInScreen = true,
                                    .damageCanBeBlocked = false,
                                    .canActivateReactionSystemTemporally = true,
                                    .damageReactionID = 4,
                                    .damageTypeID = 7};
    // Emptied so that index 0 is the hit sent by settings and index 1 the one sent by the long
    // form.
    notebook.hits.clear();
    // Every field in spelledOut differs from the default seen above, so a value lost on the way
    // would fall back to its default and change the text.
    EXPECT_TRUE(applyDamage::checkCanBeDamaged(Ref(dummy), spelledOut));
    EXPECT_TRUE(applyDamage::checkCanBeDamaged(grenade, Ref(dummy), 25, Vec3::forward, {1, 2, 3}, findObject("Thrower"),
                                               true, false, true, true, false, true, 4, 7));
    ASSERT_EQ(notebook.hits.count(), 2);
    EXPECT_EQ(notebook.hits[1], notebook.hits[0]);
    EXPECT_EQ(notebook.hits[0], hitNotebook::describe(spelledOut));

    // The long form of checkHealth has no say in blocking: its hits may always be blocked.
    damageSettings blockable = spelledOut;
    blockable.damageCanBeBlocked = true;
    // Five flags follow the owner here, against six in checkCanBeDamaged. The fifth is therefore
    // canActivateReactionSystemTemporally and not damageCanBeBlocked.
    applyDamage::checkHealth(grenade, Ref(dummy), 25, Vec3::forward, {1, 2, 3}, findObject("Thrower"), true, false,
                             true, true, true, 4, 7);
    EXPECT_EQ(notebook.hits.back(), hitNotebook::describe(blockable));
}

// Car and dummy stand 3 m to either side of the centre at x 17, so distance affects both alike and
// their speeds differ only by the vehicle multiplier.
TEST_F(ApplyDamageTest, AnExplosionNamesOnlyWhatDiffersFromAPropThatBlowsUp) {
    SceneObject& car = SceneObject::create("Car");
    car.transform().setPosition({20, 0, 0});
    // Without gravity the velocity after a frame is the push alone. The car's velocity is later
    // compared as a whole vector, so a fall would count too.
    car.addComponent<Rigidbody>().setUseGravity(false);
    car.addComponent<vehicleHUDManager>();
    // The car has no collider of its own. The blast meets it through the door, whose receiver
    // names the car as its vehicle.
    SceneObject& door = SceneObject::create("Door", Ref(car.transform()));
    door.addComponent<BoxCollider>().setSize({1, 1, 1});
    door.addComponent<vehicleDamageReceiver>().vehicle = Ref(car);
    SceneObject& dummy = SceneObject::create("Dummy");
    dummy.transform().setPosition({14, 0, 0});
    dummy.addComponent<BoxCollider>().setSize({1, 1, 1});
    dummy.addComponent<Rigidbody>().setUseGravity(false);
    hitNotebook& notebook = dummy.addComponent<hitNotebook>();

    // Pushed outwards, a vehicle at a fifth of the force; the blast hurts without weak spots or a damage type.
    applyDamage::setExplosion({.explosionPosition = {17, 0, 0},
                               .explosionRadius = 5,
                               .projectile = grenade,
                               .explosionDamage = 40,
                               .explosionForce = 10,
                               .forceMode = ForceMode::VelocityChange});
    runFrames(1);
    // The dummy is on the low side of the centre, so outwards is negative x for it and positive
    // for the car. If the dummy left at -10, the car would have to move at +2.
    const float dummySpeed = dummy.getComponent<Rigidbody>()->velocity().x;
    EXPECT_LT(dummySpeed, 0);
    EXPECT_NEAR(car.getComponent<Rigidbody>()->velocity().x, -0.2f * dummySpeed, 0.01f);
    // The hit's position is the dummy's and its direction is the unit vector from the centre to
    // it. No owner was set, hence "by none", and the absence of "weak-spots" shows that a blast
    // has a different default from a plain hit.
    EXPECT_EQ(notebook.hits, List<std::string>{"40 from Grenade by none at (14, 0, 0) towards (-1, 0, 0) blockable "
                                               "reaction -1 type -1"});

    // The long form that content calls by name gives the same blast.
    const Vec3 carSpeed = car.getComponent<Rigidbody>()->velocity();
    // Both bodies have drifted for a frame. They go back to their exact places and to rest, since
    // the recorded text holds the position and the second hit must match the first to the letter.
    for (auto [body, place] : {std::pair{car.getComponent<Rigidbody>(), Vec3(20, 0, 0)},
                               {dummy.getComponent<Rigidbody>(), Vec3(14, 0, 0)}}) {
        body->setVelocity(Vec3::zero);
        body->transform().setPose(place, Quat());
    }
    // Everything that the short call left out is spelled out here, such as the vehicle multiplier
    // of 0.2. Equal results therefore also pin down the defaults of explosionSettings.
    applyDamage::setExplosion({17, 0, 0}, 5, false, LayerMask::all, nullptr, false, grenade, false, true, false, 40,
                              true, true, 0.2f, 10, ForceMode::VelocityChange, false, nullptr, false, false, "", -1,
                              false, 0, 0, 0, 0, false);
    runFrames(1);
    EXPECT_NEAR(dummy.getComponent<Rigidbody>()->velocity().x, dummySpeed, 0.01f);
    EXPECT_TRUE(isNear(car.getComponent<Rigidbody>()->velocity(), carSpeed, 0.01f));
    ASSERT_EQ(notebook.hits.count(), 2);
    EXPECT_EQ(notebook.hits[1], notebook.hits[0]);
}

// Callers may ask about whatever a ray or trigger happened to find, so a plain wall must give an
// answer that reads as nothing: false, 0 or null.
TEST_F(ApplyDamageTest, AnObjectWithoutAReceiverTakesNothingAndAnswersNeutrally) {
    const Ref<SceneObject> wall = findObject("Wall");
    // Returns nothing to check: the point is that a hit on an object without a receiver passes
    // without trouble.
    applyDamage::checkHealth(wall, {.projectile = grenade, .damageAmount = 50});
    EXPECT_FALSE(applyDamage::checkCanBeDamaged(wall, {.projectile = grenade, .damageAmount = 50}));
    EXPECT_FALSE(applyDamage::checkCanBeDamaged(grenade, wall, 50, Vec3::forward, Vec3::zero, nullptr, false, false,
                                                false, false, true, false, -1, -1));
    EXPECT_FALSE(applyDamage::checkIfDead(wall));
    EXPECT_EQ(applyDamage::getCurrentHealthAmount(wall), 0);
    EXPECT_EQ(applyDamage::getHealthAmountToPick(wall, 10), 0);
    EXPECT_EQ(applyDamage::getShieldAmountToPick(wall, 10), 0);
    // "No weak spot" is answered with (-1, -1, -1), which is also an ordinary point in space, so a
    // caller has to compare with it before aiming there.
    EXPECT_EQ(applyDamage::getClosestWeakSpotPositionToPosition(wall, Vec3::zero, {}, false, 0), Vec3(-1, -1, -1));
    EXPECT_FALSE(applyDamage::getCharacterOrVehicle(wall));
    EXPECT_FALSE(applyDamage::objectCanBeDamaged(wall));
    EXPECT_FALSE(applyDamage::getAudioSource(wall, "Voice"));
    // A null object is accepted too and gives no source, just like an object without a sound list.
    EXPECT_FALSE(applyDamage::getAudioSource(nullptr, "Voice"));
}

TEST_F(ApplyDamageTest, ACharactersNamedSoundAndAnObjectLetGoOutsideAGravityRoom) {
    SceneObject& character = SceneObject::create("Talker");
    const Ref<AudioSource> voice = character.addComponent<AudioSource>();
    // The name belongs to the entry in this list and not to the AudioSource, so a source that is
    // merely on the character could not be found by name.
    character.addComponent<playerStatesManager>().audioSourceList.add({"Voice", voice});
    EXPECT_EQ(applyDamage::getAudioSource(Ref(character), "Voice"), voice);
    EXPECT_FALSE(applyDamage::getAudioSource(Ref(character), "voice")) << "names are matched exactly";

    // Outside a gravity room a let-go object keeps its gravity and gets no grab state.
    character.addComponent<gravitySystem>();
    SceneObject& box = SceneObject::create("Box");
    const Ref<Rigidbody> body = box.addComponent<Rigidbody>();
    applyDamage::checkGravityRoomForGrabbedObject(Ref(box), Ref(character));
    EXPECT_TRUE(body->usesGravity());
    EXPECT_FALSE(box.getComponent<grabbedObjectState>());
}

// Works through the parts on purpose: each call is given a chest or a head, and the result is read
// from the one health on the root that they share.
TEST_F(ApplyDamageTest, DamageHealingAndKillingGoThroughTheBodyPartToItsCharacter) {
    const Ref<SceneObject> head = findObject("Head");
    // The weak spot search is off, so the head's own multiplier of 2 explains the whole loss: 100
    // - 10 * 2 = 80.
    EXPECT_TRUE(applyDamage::checkCanBeDamaged(head, {.projectile = grenade,
                                                      .damageAmount = 10,
                                                      .direction = Vec3::forward,
                                                      .position = head->transform().position(),
                                                      .damageConstant = true,
                                                      .searchClosestWeakSpot = false}));
    EXPECT_EQ(zombieHealth.healthAmount, 80);  // the head doubles it
    EXPECT_EQ(applyDamage::getCurrentHealthAmount(head), 80);
    EXPECT_EQ(applyDamage::getCharacterOrVehicle(head), zombie);
    EXPECT_TRUE(applyDamage::isCharacter(head));

    // The amount goes through the chest as it is: 80 + 15 = 95.
    applyDamage::setHeal(15, findObject("Chest"));
    EXPECT_EQ(zombieHealth.healthAmount, 95);
    EXPECT_FALSE(applyDamage::checkIfMaxHealth(zombie));
    // The answer is capped by what is missing: 50 are on offer, but 100 - 95 leaves room for 5.
    EXPECT_EQ(applyDamage::getHealthAmountToPick(zombie, 50), 5);

    // Killed through the chest and then asked through the head: death is a state of the character,
    // not of the part that was hit.
    applyDamage::killCharacter(findObject("Chest"));
    EXPECT_TRUE(applyDamage::checkIfDead(head));
    SceneObject& horde = SceneObject::create("Horde");
    // The horde has no health itself. checkIfDeadOnObjectChilds looks below the object it is
    // given, while checkIfDead does not, so the two must disagree here.
    zombie->transform().setParent(Ref(horde.transform()));
    EXPECT_TRUE(applyDamage::checkIfDeadOnObjectChilds(Ref(horde)));
    EXPECT_FALSE(applyDamage::checkIfDead(Ref(horde)));
    // Later questions about death must not raise the event again.
    EXPECT_EQ(log.count("zombie dead"), 1);
}

// applyForce takes no force. It answers with the body that may be pushed, or null when nothing may
// be, and the caller does the pushing.
TEST_F(ApplyDamageTest, ForcesMoveNoLivingEnemysOrPlayersPartButAnyDeadCharactersPart) {
    // While it stands (a ragdoll needs the ragdoll component, which comes with the character bodies).
    const Ref<SceneObject> chest = findObject("Chest");
    // The chest has a Rigidbody that is not kinematic, so it is the living character it belongs to
    // that rules out the push.
    EXPECT_FALSE(applyDamage::applyForce(chest));
    EXPECT_FALSE(applyDamage::canApplyForce(chest));
    EXPECT_FALSE(applyDamage::isRagdollActive(chest));

    // The tag decides who is protected while alive, so the same zombie is tried again as a player.
    zombie->setTag("Player");
    EXPECT_FALSE(applyDamage::applyForce(chest));
    // Only the flag is set, with no kill and no death event, so the answer can depend on nothing
    // but the flag. The body returned is then the chest's own.
    zombieHealth.dead = true;
    EXPECT_EQ(applyDamage::applyForce(chest), chest->getComponent<Rigidbody>());

    // A free body moves itself unless it is kinematic; static scenery has nothing to move.
    SceneObject& crate = SceneObject::create("Crate");
    crate.addComponent<BoxCollider>();
    Rigidbody& body = crate.addComponent<Rigidbody>();
    EXPECT_EQ(applyDamage::applyForce(Ref(crate)), Ref(body));
    // Physics does not move a kinematic body by forces, so the crate now answers like the wall,
    // which has no body at all.
    body.setKinematic(true);
    EXPECT_FALSE(applyDamage::applyForce(Ref(crate)));
    EXPECT_FALSE(applyDamage::applyForce(findObject("Wall")));
}

// Layers are saved, changed and restored by position in the ragdoll's list, so the list must keep
// its order between reading and putting back.
TEST_F(ApplyDamageTest, ABodysColliderLayersAreReadAndPutBackInTheRagdollsOrder) {
    // Without a ragdollActivator the optional is empty, which differs from a list with no entries.
    EXPECT_FALSE(applyDamage::getBodyColliderLayerList(zombie));
    ragdollActivator& ragdoll = zombie->addComponent<ragdollActivator>();
    const Ref<SceneObject> chest = findObject("Chest");
    const Ref<SceneObject> head = findObject("Head");
    // The head comes first here although the chest is the first child in the stage. A result of
    // {3, 5} therefore proves that this list gives the order and not the hierarchy.
    ragdoll.colliderBodyParts = {head->getComponent<Collider>(), chest->getComponent<Collider>()};
    head->setLayer(3);
    chest->setLayer(5);

    const std::optional<List<int>> layers = applyDamage::getBodyColliderLayerList(zombie);
    ASSERT_TRUE(layers);
    EXPECT_EQ(*layers, (List<int>{3, 5}));

    // A single number goes to every part. The overload that takes a list gives entry 0 to the head
    // and entry 1 to the chest, which undoes this.
    applyDamage::setBodyColliderLayerList(zombie, 9);
    EXPECT_EQ(head->layer(), 9);
    EXPECT_EQ(chest->layer(), 9);
    applyDamage::setBodyColliderLayerList(zombie, *layers);
    EXPECT_EQ(head->layer(), 3);
    EXPECT_EQ(chest->layer(), 5);
}

TEST_F(ApplyDamageTest, AnExplosionHurtsACharacterOnceThroughAllItsPartsInRange) {
    // With its multiplier of 2 the head would take 60 and the chest 30, and the result would
    // depend on which part was met first. At 1 it is 100 - 30 = 70 either way.
    findObject("Head")->getComponent<characterDamageReceiver>()->damageMultiplier = 1;
    blast(5, false, false);
    // Chest and head are both in range, but one grenade counts once.
    EXPECT_EQ(zombieHealth.healthAmount, 70);

    // Without a projectile each part in range is a hit of its own.
    applyDamage::setExplosion({.explosionPosition = {0, 1, 0}, .explosionRadius = 5, .explosionDamage = 30});
    // Nothing marks the two hits as one blast, so both count: 70 - 2 * 30 = 10.
    EXPECT_EQ(zombieHealth.healthAmount, 10);
}

// Two switches are involved: canDamageOwner covers the owner's own collider and skipOwnerChildren
// the colliders below it. The hand leads to the same health, so leaving out the own collider alone
// still costs the thrower 30.
TEST_F(ApplyDamageTest, AnExplosionSkipsOnlyTheOwnersOwnColliderUnlessItsChildrenAreExcludedToo) {
    struct Case {
        bool canDamageOwner, skipOwnerChildren;
        float throwerHealthAfter;
    };
    // The thrower is hit through its own collider or its hand; a grenade counts once either way.
    for (const Case& c : {Case{false, false, 70}, Case{true, false, 70}, Case{false, true, 100}}) {
        throwerHealth.healthAmount = 100;
        // The same grenade is used in each round. The record of hits already taken has to go along
        // with the lost health, or the next blast would pass for a repeat and do nothing.
        throwerHealth.damageFromAttackersReceivedList.clear();
        blast(0.5f, c.canDamageOwner, c.skipOwnerChildren);
        EXPECT_EQ(throwerHealth.healthAmount, c.throwerHealthAfter) << c.canDamageOwner << " " << c.skipOwnerChildren;
    }

    // With only the owner's own collider in range, it is skipped unless the owner may be hurt.
    findObject("Hand")->setActive(false);
    // Against the first table only the case {false, false} changes, from 70 to 100: there it was
    // the hand that let the damage in.
    for (const Case& c : {Case{false, false, 100}, Case{true, false, 70}}) {
        throwerHealth.healthAmount = 100;
        throwerHealth.damageFromAttackersReceivedList.clear();
        blast(0.5f, c.canDamageOwner, c.skipOwnerChildren);
        EXPECT_EQ(throwerHealth.healthAmount, c.throwerHealthAfter) << c.canDamageOwner;
    }
}

// The crates stand 3 m to either side of the centre, so the number of colliders is all that sets
// their speeds apart.
TEST_F(ApplyDamageTest, AnExplosionPushesABodyOncePerColliderAndAnImplosionPullsTowardsTheCentre) {
    SceneObject& twoColliders = SceneObject::create("Big Crate");
    twoColliders.transform().setPosition({20, 0, 0});
    twoColliders.addComponent<BoxCollider>().setSize({1, 1, 1});
    // Lies inside the bigger box at the same centre, so both colliders are in range and the one
    // body is pushed twice.
    twoColliders.addComponent<BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
    twoColliders.addComponent<Rigidbody>().setUseGravity(false);
    SceneObject& oneCollider = SceneObject::create("Small Crate");
    oneCollider.transform().setPosition({14, 0, 0});
    oneCollider.addComponent<BoxCollider>().setSize({1, 1, 1});
    oneCollider.addComponent<Rigidbody>().setUseGravity(false);

    explosionSettings explosion{.explosionPosition = {17, 0, 0},
                                .explosionRadius = 5,
                                .projectile = grenade,
                                .applyExplosionForceToVehicles = false,
                                .explosionForce = 10,
                                .forceMode = ForceMode::VelocityChange};
    // Damage is left out, as only the push matters here. The same settings are used again below
    // with two flags changed.
    applyDamage::setExplosion(explosion);
    runFrames(1);
    const float bigSpeed = twoColliders.getComponent<Rigidbody>()->velocity().x;
    const float smallSpeed = oneCollider.getComponent<Rigidbody>()->velocity().x;
    EXPECT_GT(bigSpeed, 0);
    EXPECT_LT(smallSpeed, 0);
    // If the small crate left at -10, the big one would have to move at +20: the same push, given
    // twice and in the opposite direction.
    EXPECT_NEAR(bigSpeed, -2 * smallSpeed, 0.01f);

    // VelocityChange adds to the speed a body already has, so what is left of the first blast must
    // go before the pull can be read by itself.
    twoColliders.getComponent<Rigidbody>()->setVelocity(Vec3::zero);
    oneCollider.getComponent<Rigidbody>()->setVelocity(Vec3::zero);
    oneCollider.transform().setPosition({17, 0, 0});  // exactly at the centre: no pull
    // Push and pull are separate flags, so turning the blast round means clearing one as well as
    // setting the other.
    explosion.isExplosive = false;
    explosion.isImplosive = true;
    applyDamage::setExplosion(explosion);
    runFrames(1);
    // Two colliders times a force of 10 make 20, and the sign is negative because the centre lies
    // at lower x. Zero distance gives no direction, so the crate at the centre must stay exactly
    // at rest.
    EXPECT_NEAR(twoColliders.getComponent<Rigidbody>()->velocity().x, -20, 0.05f);
    EXPECT_EQ(oneCollider.getComponent<Rigidbody>()->velocity(), Vec3::zero);
}

// Vehicles are the exception to one push per collider: their parts are traced back to the one
// body, which is pushed a single time.
TEST_F(ApplyDamageTest, AnExplosionPushesAVehicleOnceWithItsMultiplierHoweverManyOfItsCollidersAreInside) {
    SceneObject& car = SceneObject::create("Car");
    car.transform().setPosition({20, 0, 0});
    car.addComponent<Rigidbody>().setUseGravity(false);
    car.addComponent<vehicleHUDManager>();
    // All three boxes sit at the car's own position, well within the radius, and each names the
    // car as its vehicle.
    for (const char* name : {"Bonnet", "Door", "Boot"}) {
        SceneObject& part = SceneObject::create(name, Ref(car.transform()));
        part.addComponent<BoxCollider>().setSize({1, 1, 1});
        part.addComponent<vehicleDamageReceiver>().vehicle = Ref(car);
    }
    SceneObject& crate = SceneObject::create("Crate");
    crate.transform().setPosition({14, 0, 0});
    crate.addComponent<BoxCollider>().setSize({1, 1, 1});
    crate.addComponent<Rigidbody>().setUseGravity(false);

    applyDamage::setExplosion({.explosionPosition = {17, 0, 0},
                               .explosionRadius = 5,
                               .projectile = grenade,
                               .explosionForceToVehiclesMultiplier = 2,
                               .explosionForce = 10,
                               .forceMode = ForceMode::VelocityChange});
    runFrames(1);
    EXPECT_TRUE(applyDamage::isVehicle(findObject("Door")));
    // The door has no Rigidbody, so the answer is the body of the vehicle it belongs to.
    EXPECT_EQ(applyDamage::applyForce(findObject("Door")), car.getComponent<Rigidbody>());
    // One push at a multiplier of 2 gives twice the crate's speed. A push for each of the three
    // parts would give six times as much.
    EXPECT_NEAR(car.getComponent<Rigidbody>()->velocity().x, -2 * crate.getComponent<Rigidbody>()->velocity().x, 0.01f);
    EXPECT_GT(car.getComponent<Rigidbody>()->velocity().x, 0);
}

TEST_F(ApplyDamageTest, AKillingExplosionKillsWhatItReaches) {
    // No damage is set, so the death comes from killObjectsInRadius alone. Chest and head are both
    // in range, yet the event is heard once. The thrower is 3 m away and outside the radius of 2.
    applyDamage::setExplosion(
        {.explosionPosition = {0, 1, 3}, .explosionRadius = 2, .projectile = grenade, .killObjectsInRadius = true});
    EXPECT_TRUE(zombieHealth.dead);
    EXPECT_EQ(log.count("zombie dead"), 1);
}

// Asking also reserves: what one pickup was promised counts as filled for the next, even though
// staminaAmount has not risen yet.
TEST_F(ApplyDamageTest, PickupsTouchedTogetherReserveNoMoreStaminaThanIsMissing) {
    SceneObject& runner = SceneObject::create("Runner");
    staminaSystem& stamina = runner.addComponent<staminaSystem>();
    // The stamina is looked up through this reference, so the manager has to name it.
    runner.addComponent<playerComponentsManager>().mainStaminaSystem = Ref(stamina);
    // The aux amount runs ahead of the real one by what has been promised. Starting from 50 it
    // goes to 90 and then to 100, so the answers are 40, 10 and 0.
    stamina.staminaAmount = stamina.auxStaminaAmount = 50;

    EXPECT_EQ(applyDamage::getStaminaAmountToPick(Ref(runner), 40), 40);
    EXPECT_EQ(applyDamage::getStaminaAmountToPick(Ref(runner), 40), 10);
    EXPECT_EQ(applyDamage::getStaminaAmountToPick(Ref(runner), 40), 0);
    // The log names what was still missing when each question was asked, not what was handed out:
    // 50 before the first pickup and 10 before the second.
    EXPECT_EQ(timesLogged("amount to refill 50"), 1);
    EXPECT_EQ(timesLogged("amount to refill 10"), 1);
    EXPECT_EQ(applyDamage::getStaminaAmountToPick(findObject("Wall"), 40), 0);

    // A full refill of a character at full stamina has nothing to give.
    stamina.staminaAmount = stamina.originalStaminaAmount;
    // Neither the 5 nor the refill may lift the amount above the original one.
    applyDamage::setStamina(5, Ref(runner), true);
    EXPECT_EQ(stamina.staminaAmount, stamina.originalStaminaAmount);
}

// As with stamina, the question itself takes the room: asking twice for one pickup would reserve
// twice.
TEST_F(ApplyDamageTest, AmmunitionPickupsGoToTheLastEnabledWeaponOfThatNameAndOnlyUpToItsLimit) {
    vehicleWeaponSystem& guns = SceneObject::create("Tank").addComponent<vehicleWeaponSystem>();
    // auxRemainAmmo is the count that includes what was promised, and ammoLimit is the most it may
    // reach.
    const auto cannon = [](bool enabled, int auxRemainAmmo, int ammoLimit) {
        vehicleWeaponSystem::vehicleWeapons weapon;
        weapon.Name = "Cannon";
        weapon.enabled = enabled;
        weapon.auxRemainAmmo = auxRemainAmmo;
        weapon.ammoLimit = ammoLimit;
        return weapon;
    };
    // Three weapons share a name. The last is disabled, so the choice falls on the middle one,
    // which has room for 5 more, and not on the first, which has room for 10.
    guns.weapons = {cannon(true, 0, 10), cannon(true, 15, 20), cannon(false, 0, 50)};
    // The count goes from 15 to 18, then to 20, so 3, 2 and 0 are granted in turn.
    EXPECT_EQ(applyDamage::getVehicleWeaponAmmoAmountToPick(Ref(guns), "Cannon", 3), 3);
    EXPECT_EQ(applyDamage::getVehicleWeaponAmmoAmountToPick(Ref(guns), "Cannon", 3), 2);
    EXPECT_EQ(guns.weapons[1].auxRemainAmmo, 20);
    EXPECT_EQ(guns.weapons[0].auxRemainAmmo, 0);
    EXPECT_EQ(applyDamage::getVehicleWeaponAmmoAmountToPick(Ref(guns), "Cannon", 3), 0);
    // A name that no weapon has gives 0, the same answer as a full weapon.
    EXPECT_EQ(applyDamage::getVehicleWeaponAmmoAmountToPick(Ref(guns), "Mortar", 3), 0);

    // A weapon that is carried but not owned takes nothing.
    SceneObject& soldier = SceneObject::create("Soldier");
    playerWeaponsManager& weapons = soldier.addComponent<playerWeaponsManager>();
    weapons.weaponsList.add(Ref(SceneObject::create("Rifle", Ref(soldier.transform())).addComponent<IKWeaponSystem>()));
    EXPECT_EQ(applyDamage::getPlayerWeaponAmmoAmountToPick(Ref(weapons), "Rifle", 30), 0);
}

// Each wrong target fails in one respect only and is nearer than the right one: Dead is 3 m away,
// Behind 5 m, Hidden about 6.7 m and Front 10 m. Going by distance alone would pick a wrong one.
TEST_F(ApplyDamageTest, AHomingProjectileFollowsTheNearestLivingTargetInViewAndInSight) {
    // Cover stands exactly on the line from the eye to Hidden, which passes through (102, 1, 4).
    // It leaves the line to Front free.
    spawnFromText(R"(
objects:
  Eye: {position: [100, 1, 0], Camera: {}}
  Front: {tag: mutant, position: [100, 1, 10], health: {}}
  Behind: {tag: mutant, position: [100, 1, -5], health: {}}
  Hidden: {tag: mutant, position: [103, 1, 6], health: {}}
  Cover: {position: [102, 1, 4], BoxCollider: {size: [2, 2, 0.2]}}
  Dead: {tag: mutant, position: [100, 1, 3], health: {dead: true}}
  OwnShield: {position: [100, 1, 1], SphereCollider: {radius: 0.3}}
)");
    runFrames(1);
    const Ref<Camera> eye = findObject("Eye")->getComponent<Camera>();
    const Ref<Collider> shield = findObject("OwnShield")->getComponent<Collider>();
    // Only the treatment of the shield varies. It sits on the sight line to Front, 1 m from the
    // start, so it decides whether anything can be seen.
    auto seek = [&](bool passOwnCollider) {
        return applyDamage::setSeekerProjectileInfo({100, 1, 0}, {"mutant"}, true, true, eye, LayerMask::all,
                                                    {100, 1, -6}, passOwnCollider, shield);
    };
    // Behind the camera, dead, or behind cover: only the one in front is left, and its aim point is followed.
    const Ref<SceneObject> target = seek(true);
    ASSERT_TRUE(target);
    // What comes back is a child of the target and not the target itself, so a caller who wants
    // the character has to go up one level.
    EXPECT_EQ(Ref(target->transform().parent()->object()), findObject("Front"));
    // Without passing its own collider, the attacker's shield blocks the sight line too.
    EXPECT_FALSE(seek(false));
}

TEST_F(ApplyDamageTest, AnArrowSticksToTheParentThatASurfaceNames) {
    SceneObject& arrow = SceneObject::create("Arrow");
    SceneObject& platform = SceneObject::create("Platform");
    SceneObject& deck = SceneObject::create("Deck", Ref(platform.transform()));
    // The deck names no parent yet, so the arrow hangs on the very surface that was hit.
    applyDamage::checkParentToAssign(Ref(arrow), Ref(deck.transform()));
    EXPECT_EQ(arrow.transform().parent(), Ref(deck.transform()));

    deck.addComponent<parentAssignedSystem>().parentGameObject = Ref(platform);
    // The same call moves an arrow that already has a parent, so the surface's choice replaces the
    // earlier one.
    applyDamage::checkParentToAssign(Ref(arrow), Ref(deck.transform()));
    EXPECT_EQ(arrow.transform().parent(), Ref(platform.transform()));
}

// Three kinds of surface give three results: a body part leads to its character's root, a free
// body takes the object itself, and scenery refuses it.
TEST_F(ApplyDamageTest, AThrownObjectSticksIntoABodyABodyPartOrAFreeBodyButNotIntoScenery) {
    SceneObject& crate = SceneObject::create("Crate");
    crate.addComponent<BoxCollider>();
    crate.addComponent<Rigidbody>();
    const Ref<Transform> chest = Ref(findObject("Chest")->transform());

    SceneObject& arrow = SceneObject::create("Arrow");
    // The chest was hit, but the arrow ends up on the zombie's root.
    EXPECT_TRUE(applyDamage::setObjectParentOnDetectedSurface(Ref(arrow), false, chest, false));
    EXPECT_EQ(arrow.transform().parent(), Ref(zombie->transform()));
    EXPECT_TRUE(applyDamage::setObjectParentOnDetectedSurface(Ref(arrow), false, Ref(crate.transform()), false));
    EXPECT_EQ(arrow.transform().parent(), Ref(crate.transform()));

    SceneObject& knife = SceneObject::create("Knife");
    // A fresh object is used, because the arrow still hangs on the crate and could not show that a
    // refusal leaves the parent alone.
    EXPECT_FALSE(
        applyDamage::setObjectParentOnDetectedSurface(Ref(knife), false, Ref(findObject("Wall")->transform()), false));
    EXPECT_FALSE(knife.transform().parent());

    // A body part that names no place to hold weapons hands the object to the character root: not to a limb.
    EXPECT_FALSE(applyDamage::attachObjectToSurfaceFound(chest, Ref(knife), chest->position(), false));
    // False from the call above means that no limb took the knife, not that it hangs nowhere: it
    // has been given to the root all the same.
    EXPECT_EQ(knife.transform().parent(), Ref(zombie->transform()));
    // A weak spot must both name the chest as its spotTransform and allow weapons on the bone.
    // With that in place the same call answers true and moves the knife from the root to the
    // chest.
    zombieHealth.advancedSettings.weakSpots.emplace_back().spotTransform = chest;
    zombieHealth.advancedSettings.weakSpots.back().useBoneTransformToAttachWeapons = true;
    EXPECT_TRUE(applyDamage::attachObjectToSurfaceFound(chest, Ref(knife), chest->position(), false));
    EXPECT_EQ(knife.transform().parent(), chest);
}

// True is no proof that something was stored. Nobody at all gives true, here with a warning in the
// log, while a character without an inventory gives false.
TEST_F(ApplyDamageTest, GivingAnInventoryObjectToNobodyOrToWhatHasNoInventoryStoresNothing) {
    const Ref<Transform> place = Ref(findObject("Wall")->transform());
    EXPECT_TRUE(
        applyDamage::giveInventoryObjectToCharacter(nullptr, "Medkit", 1, place, 0, 0, ForceMode::Impulse, 0, false));
    EXPECT_EQ(timesLogged("WARNING: not character has being sent to the function to get inventory objects"), 1);
    EXPECT_FALSE(
        applyDamage::giveInventoryObjectToCharacter(zombie, "Medkit", 1, place, 0, 0, ForceMode::Impulse, 0, false));
    // Extra space follows the same rule: true for nobody, false for a character that has no
    // inventory to enlarge.
    EXPECT_TRUE(applyDamage::addInventoryExtraSpace(nullptr, 2));
    EXPECT_FALSE(applyDamage::addInventoryExtraSpace(zombie, 2));
}

}  // namespace
}  // namespace Velmora

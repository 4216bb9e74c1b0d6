/*
 * Spawns small scenes from text and checks how barrels, crates, vases and statues come apart, whom
 * their blasts hurt and when their remains vanish. A prop's `health` calls its break method
 * through `deadFuncionCall`, mostly followed by a note to a Recorder, so the order of the notes
 * heard tells which event ran inside which. Each fixture declares its stage first, because the
 * members after it look up objects in that scene as they are initialised. Tests advance time with
 * `run` and `runFrames`, and the checks on delays and fading sit just before and just after a
 * deadline.
 */
#include <algorithm>

#include "engine/Audio/AudioSource.h"
#include "engine/Content/Content.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Layers.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/crate.h"
#include "framework/Health/destroyableObject.h"
#include "framework/Health/explosiveBarrel.h"
#include "framework/Health/health.h"
#include "framework/Health/simpleBreakObject.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// Three barrels on the ground, two of them within each other's reach, each exploding when its `health` dies, and
/// someone standing between the two near ones. A template of barrel pieces waits switched off.
class ExplosiveBarrelTest : public EngineTest {
protected:
    // The ground's top lies at y 0, so barrels one metre tall rest with their centres at y 0.5.
    // First and Second stand 2 m apart and Far 10 m beyond Second, so with a damageRadius of 3 a
    // blast passes between the first two but not on to Far. Walker is about 2.24 m (the root of 1
    // + 4) from both near barrels. Only First names a template for its pieces.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
  Pieces:
    active: false
    AudioSource: {}
    children:
      Lid: {position: [0, 0.5, 0], MeshRenderer: {mesh: cube, material: {color: [1, 0, 0, 1]}}}
      Side: {position: [0.3, 0, 0], MeshRenderer: {mesh: cube, material: {color: [1, 0, 0, 1]}}}
  First:
    position: [0, 0.5, 0]
    BoxCollider: {size: [0.6, 1, 0.6]}
    Rigidbody: {}
    health: {healthAmount: 20, maxHealthAmount: 20, deadFuncionCall: [explodeBarrel, {Log.note: First dead}]}
    explosiveBarrel: {damageRadius: 3, explosionDamage: 30, minVelocityToExplode: 4, brokenBarrel: Pieces}
  Second:
    position: [2, 0.5, 0]
    BoxCollider: {size: [0.6, 1, 0.6]}
    Rigidbody: {}
    health: {healthAmount: 20, maxHealthAmount: 20, deadFuncionCall: [explodeBarrel, {Log.note: Second dead}]}
    explosiveBarrel: {damageRadius: 3, explosionDamage: 30, minVelocityToExplode: 4}
  Far:
    position: [12, 0.5, 0]
    BoxCollider: {size: [0.6, 1, 0.6]}
    Rigidbody: {}
    health: {healthAmount: 20, maxHealthAmount: 20, deadFuncionCall: explodeBarrel}
    explosiveBarrel: {damageRadius: 3, explosionDamage: 30, minVelocityToExplode: 4}
  Walker:
    tag: Player
    position: [1, 0.5, 2]
    SphereCollider: {radius: 0.4}
    Rigidbody: {kinematic: true}
    health: {}
    children:
      Hand: {position: [0, 0, 0.5], SphereCollider: {radius: 0.1}, Rigidbody: {kinematic: true}, health: {}}
)");
    // These references point into components of the stage and hold only while their objects live.
    // A test that destroys First must not use `first` afterwards.
    Recorder& log = *findComponent<Recorder>();
    explosiveBarrel& first = *findObject("First")->getComponent<explosiveBarrel>();
    explosiveBarrel& second = *findObject("Second")->getComponent<explosiveBarrel>();
    explosiveBarrel& far = *findObject("Far")->getComponent<explosiveBarrel>();
    health& walker = *findObject("Walker")->getComponent<health>();
    health& hand = *findObject("Walker/Hand")->getComponent<health>();

    // Walker is named as the shooter, yet that does not make him the barrel's owner: the blasts
    // that follow from his shot still hurt him. An amount of 50 against 20 health kills in one
    // hit.
    void shoot(const std::string& barrel, float amount) {
        const Ref<SceneObject> target = findObject(barrel);
        applyDamage::checkHealth(target, {.damageAmount = amount,
                                          .direction = Vec3::forward,
                                          .position = target->transform().position(),
                                          .projectileOwner = findObject("Walker"),
                                          .searchClosestWeakSpot = false,
                                          .ignoreDamageInScreen = true});
    }
};

// One shot runs through the whole chain. First dies and its death calls explodeBarrel, that blast
// takes 30 from Second's 20 health, and Second's death calls its own explodeBarrel. Walker loses
// 30 to each blast, so 100 becomes 40.
TEST_F(ExplosiveBarrelTest, AShotBarrelExplodesOnceHurtsWhoIsNearAndSetsOffItsNeighbour) {
    runFrames(2);
    shoot("First", 50);
    runFrames(1);
    EXPECT_TRUE(first.exploded);
    EXPECT_TRUE(second.exploded);
    EXPECT_FALSE(far.exploded);
    // Each of the two reached the walker once: a second explosion from a death event would have hurt again.
    EXPECT_EQ(walker.healthAmount, 40);
    // The first one's blast kills the second before the first's own receiver is killed.
    EXPECT_EQ(log.heard, (List<std::string>{"Second dead", "First dead"}));
    // The exploded barrel is still in the scene at this point and only its collider is off, which
    // is why it can be looked up here.
    EXPECT_FALSE(findObject("First")->getComponent<Collider>()->enabled());
}

TEST_F(ExplosiveBarrelTest, AHardFallSetsItOffAndKillsItsOwnReceiverOnceAndASoftOneDoesNot) {
    // First's underside starts 3.5 m up, so under ordinary gravity it lands at roughly 8 m/s,
    // above its limit of 4. Far drops only 0.2 m and lands at about 2 m/s, below the same limit.
    findObject("First")->transform().setPosition({0, 4, 0});
    findObject("Far")->transform().setPosition({12, 0.7f, 0});
    run(2s);
    EXPECT_TRUE(first.exploded);
    // Here the explosion comes first and the death follows from it, the reverse of a shot. That
    // death calls explodeBarrel again through `deadFuncionCall`, so a single note shows that the
    // two do not keep setting each other off.
    EXPECT_TRUE(findObject("First")->getComponent<health>()->dead);
    EXPECT_FALSE(far.exploded);
    EXPECT_EQ(std::count(log.heard.begin(), log.heard.end(), "First dead"), 1);

    // Told again, and shot again, an exploded barrel does nothing more.
    const float left = walker.healthAmount;
    // Both ways in are tried, the direct one and the delayed one. The two frames after them give a
    // late explosion time to show in Walker's health.
    first.explodeBarrel();
    first.waitToExplode();
    runFrames(2);
    EXPECT_EQ(walker.healthAmount, left);
}

TEST_F(ExplosiveBarrelTest, NeverReachesTheOwnerOrWhatItCarries) {
    // First has to go: Far's new place is about 2.24 m from it, inside the 2.5 m blast used below.
    // First would then explode too, and as Walker does not own that barrel, its damage would spoil
    // the check.
    destroyNow(findObject("First"));
    // Second and Far end up 2 m to either side of Walker and about 2.06 m from Hand, so both
    // targets are within 2.5 m. The barrels are 4 m apart, so the first pass does not set off the
    // barrel needed for the second.
    findObject("Second")->transform().setPosition({3, 0.5f, 2});
    findObject("Far")->transform().setPosition({-1, 0.5f, 2});
    runFrames(1);
    for (const bool canDamageOwner : {true, false}) {
        SCOPED_TRACE(canDamageOwner);
        walker.healthAmount = hand.healthAmount = 100;
        explosiveBarrel& barrel = canDamageOwner ? second : far;
        barrel.canDamageToExplosiveBarrelOwner = canDamageOwner;
        barrel.setExplosiveBarrelOwner(findObject("Walker"));
        barrel.damageRadius = 2.5f;
        barrel.explodeBarrel();
        // The owner's own transform counts as inside its hierarchy, whatever the flag says.
        EXPECT_EQ(walker.healthAmount, 100);
        EXPECT_EQ(hand.healthAmount, 100);
        // Without this check, unchanged health could also mean that the barrel never went off.
        EXPECT_TRUE(barrel.exploded);
        runFrames(2);
    }
}

TEST_F(ExplosiveBarrelTest, WaitsItsDelayBeforeExploding) {
    far.explosionDelay = 0.5f;
    far.waitToExplode();
    run(0.4s);
    EXPECT_FALSE(far.exploded);
    run(0.2s);
    EXPECT_TRUE(far.exploded);
}

TEST_F(ExplosiveBarrelTest, PiecesFlyStartFadingAfterThreeSecondsAndTheBarrelGoesWhenTheyAreClear) {
    first.breakInPieces = true;
    // Second stands 2 m away, inside First's blast. Its explosion and its `health` are both
    // switched off so that only First's pieces and timing are under test.
    second.canExplode = false;
    findObject("Second")->getComponent<health>()->setEnabled(false);
    first.explodeBarrel();
    runFrames(3);
    // The pieces hang below First once it has exploded. First has no AudioSource of its own, so
    // the search through its children arrives at the root of the pieces.
    const Ref<SceneObject> pieces = Ref(findObject("First")->getComponentInChildren<AudioSource>()->object());
    EXPECT_TRUE(pieces->active());
    EXPECT_EQ(first.explosionAudioElement.audioSource, pieces->getComponent<AudioSource>());
    ASSERT_EQ(first.rendererParts.count(), 2);
    // The template gives its pieces no Rigidbody. Side has one now and is moving, so the explosion
    // added the body and pushed it.
    EXPECT_GT(pieces->transform().child(1).object().getComponent<Rigidbody>()->velocity().length(), 0);

    // Fading begins three seconds after the explosion, and three frames plus 2.9 s stop just short
    // of that.
    run(2.9s);
    EXPECT_FLOAT_EQ(first.rendererParts[0]->color.a, 1);
    // This lands about 2.5 s into the fade with half the alpha left, which is a loss of about 0.2
    // a second. From there the pieces need another 2.5 s to become clear, so the last run of 2.6 s
    // passes the end at about eight seconds and the barrel is removed.
    run(2.6s);
    EXPECT_NEAR(first.rendererParts[0]->color.a, 0.5f, 0.05f);
    run(2.6s);
    EXPECT_FALSE(findObject("First"));
}

TEST_F(ExplosiveBarrelTest, WithoutPiecesItExplodesSilentlyAndIsRemovedAtOnceWhenNotFading) {
    // Without a fade the three-second wait still applies, and only the five seconds of fading are
    // skipped. Far is therefore present at 2.9 s and gone at 3.1 s.
    far.fadeBrokenPieces = false;
    far.explodeBarrel();
    EXPECT_FALSE(far.explosionAudioElement.audioSource);
    run(2.9s);
    EXPECT_TRUE(findObject("Far"));
    run(0.2s);
    EXPECT_FALSE(findObject("Far"));
}

/// A crate that gives way above 2 m/s and breaks when its `health` dies, over a floor, and its broken template.
class CrateTest : public EngineTest {
protected:
    // Box has no AudioSource while the root of Planks has one, and plank() relies on that to find
    // the broken copy below the crate. Left is child 0 and Right is child 1, so their order in
    // this text decides what the indices mean.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
  Planks:
    active: false
    AudioSource: {}
    children:
      Left: {position: [-0.3, 0, 0], MeshRenderer: {mesh: cube, material: {color: [1, 1, 1, 1]}}}
      Right: {position: [0.3, 0, 0], MeshRenderer: {mesh: cube, material: {color: [1, 1, 1, 1]}}}
  Box:
    position: [0, 0.5, 0]
    BoxCollider: {size: [1, 1, 1]}
    MeshRenderer: {mesh: cube}
    Rigidbody: {}
    health: {healthAmount: 10, maxHealthAmount: 10, deadFuncionCall: [breakCrate, {Log.note: dead}]}
    crate: {minVelocityToBreak: 2, brokenCrate: Planks}
)");
    Recorder& log = *findComponent<Recorder>();
    Ref<SceneObject> box = findObject("Box");
    crate& theCrate = *box->getComponent<crate>();

    /// The broken crate is the crate's child that has a sound of its own.
    Ref<Rigidbody> plank(int index) const {
        // Call this only after the crate has broken, since until then there is no broken copy
        // below the crate to find. The bodies it returns are not in the template either.
        const Ref<AudioSource> brokenOne = box->getComponentInChildren<AudioSource>();
        return brokenOne->transform().child(index).object().getComponent<Rigidbody>();
    }
};

TEST_F(CrateTest, ASlowFallLeavesItWhole) {
    box->transform().setPosition({0, 0.8f, 0});
    run(1s);
    EXPECT_FALSE(theCrate.broken);
    EXPECT_TRUE(log.heard.empty());
}

TEST_F(CrateTest, AFastImpactThrowsThePlanksAlongItsOwnVelocityAndKillsItsReceiverOnce) {
    box->transform().setPosition({0, 0.6f, 0});
    runFrames(1);
    // The speed is about 11.3 m/s against a limit of 2. A gap of at most 0.1 m closes at 8 m/s in
    // about 0.0125 s, so the crate hits the floor well within the 0.2 s that follow.
    box->getComponent<Rigidbody>()->setVelocity({8, -8, 0});
    run(0.2s);
    ASSERT_TRUE(theCrate.broken);
    // Breaking by impact kills the receiver, and that death calls breakCrate once more before it
    // notes "dead". One note means that the second call did not start another death.
    EXPECT_EQ(log.heard, List<std::string>{"dead"});
    EXPECT_FALSE(box->getComponent<Collider>()->enabled());
    EXPECT_FALSE(box->getComponent<MeshRenderer>()->enabled());
    // Both planks head along +x, where the crate was going, the left one too.
    EXPECT_GT(plank(0)->velocity().x, 0);
    EXPECT_GT(plank(1)->velocity().x, 0);
}

TEST_F(CrateTest, BrokenByItsDeathThePlanksFlyOutwardAndFadeAfterThreeSeconds) {
    // The crate comes to rest first, so it has no velocity of its own to hand on. That is what
    // lets the planks part to both sides here, unlike after a fast impact.
    run(0.5s);
    applyDamage::killCharacter(box);
    run(0.1s);
    ASSERT_TRUE(theCrate.broken);
    EXPECT_EQ(log.heard, List<std::string>{"dead"});
    EXPECT_LT(plank(0)->velocity().x, 0);
    EXPECT_GT(plank(1)->velocity().x, 0);
    ASSERT_EQ(theCrate.rendererParts.count(), 2);
    // The planks' alpha can only show as transparency if their material blends, so it is already
    // set to Alpha before the fade starts.
    EXPECT_EQ(theCrate.rendererParts[0]->blend, Blend::Alpha);

    // The death lies 2.9 s back here, just before the fade. The next check comes at 7.7 s and the
    // last at 8.2 s, on either side of the end at three plus five seconds.
    run(2.8s);
    EXPECT_FLOAT_EQ(theCrate.rendererParts[1]->color.a, 1);
    run(4.8s);
    EXPECT_TRUE(findObject("Box"));
    run(0.5s);
    EXPECT_FALSE(findObject("Box"));
}

TEST_F(CrateTest, PlanksThatAreOnlyTintedFadeLikeTheOthers) {
    // These meshes carry a tint and no material of their own, unlike the Planks. The crate must
    // still end up with one fadeable material for each mesh, which the count of 2 below shows.
    const Ref<SceneObject> extra = spawnFromText(R"(
objects:
  Tinted:
    active: false
    AudioSource: {}
    children:
      Lid: {position: [0, 0.5, 0], MeshRenderer: {mesh: cube, tint: [0.8, 0.6, 0.3]}}
      Floor: {position: [0, -0.5, 0], MeshRenderer: {mesh: cube, tint: [0.6, 0.4, 0.2]}}
)");
    theCrate.brokenCrate = Ref(extra->transform().findDescendant("Tinted")->object());
    theCrate.breakCrate();
    run(0.1s);
    ASSERT_EQ(theCrate.rendererParts.count(), 2);
    EXPECT_EQ(theCrate.rendererParts[0]->blend, Blend::Alpha);

    // At 3.6 s the fade has run for 0.6 s, so at 0.2 a second the alpha is near 0.88, strictly
    // between clear and full. The run of 5 s then goes past the end at eight seconds.
    run(3.5s);
    EXPECT_TRUE(findObject("Box")) << "the planks are still fading";
    EXPECT_LT(theCrate.rendererParts[0]->color.a, 1);
    EXPECT_GT(theCrate.rendererParts[0]->color.a, 0);
    run(5s);
    EXPECT_FALSE(findObject("Box"));
}

TEST_F(CrateTest, KeepsThePiecesWhenNeitherFadingNorRemoving) {
    theCrate.fadeBrokenPieces = false;
    theCrate.removeBrokenPiecesEnabled = false;
    theCrate.breakCrate();
    // Five seconds is past the three-second mark at which removal without a fade would have
    // happened. The list of materials stays empty because it is filled for fading only.
    run(5s);
    EXPECT_TRUE(findObject("Box"));
    EXPECT_TRUE(theCrate.rendererParts.empty());
}

/// A vase that hides itself and lets its pieces fly when its `health` dies, hurting who stands beside it.
class SimpleBreakObjectTest : public EngineTest {
protected:
    // Walker stands 1.5 m from the vase, inside the damageRadius of 3. The death calls
    // activateBreakObject before it notes "dead", while "broken" comes from the breaker's own
    // event, so the two notes show both stages.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
  Shards:
    active: false
    children:
      Top: {position: [0, 0.3, 0], MeshRenderer: {mesh: cube, material: {color: [1, 1, 1, 1]}}}
      Bottom: {position: [0, -0.3, 0], MeshRenderer: {mesh: cube, material: {color: [1, 1, 1, 1]}}}
  Vase:
    position: [0, 0.5, 0]
    BoxCollider: {size: [0.5, 1, 0.5]}
    MeshRenderer: {mesh: cube}
    Rigidbody: {kinematic: true}
    health: {healthAmount: 10, maxHealthAmount: 10, deadFuncionCall: [activateBreakObject, {Log.note: dead}]}
    simpleBreakObject:
      objectIsKinematic: true
      disableMainObject: true
      disableMainObjectMesh: true
      breakInPieces: true
      brokenObjectPiecesParent: Shards
      spawnBrokenObjectPiecesEnabled: true
      fadePiecesEnabled: true
      destroyFadedPieces: true
      useExplosionAroundEnabled: true
      explosionDamage: 25
      damageRadius: 3
      useEventOnObjectBroken: true
      eventOnObjectBroken: {Log.note: broken}
  Walker: {position: [1.5, 0.5, 0], SphereCollider: {radius: 0.4}, Rigidbody: {kinematic: true}, health: {}}
)");
    Recorder& log = *findComponent<Recorder>();
    Ref<SceneObject> vase = findObject("Vase");
    simpleBreakObject& breaker = *vase->getComponent<simpleBreakObject>();
    health& walker = *findObject("Walker")->getComponent<health>();

    void smash() {
        applyDamage::checkHealth(vase, {.damageAmount = 50,
                                        .direction = Vec3::forward,
                                        .position = vase->transform().position(),
                                        .searchClosestWeakSpot = false,
                                        .ignoreDamageInScreen = true});
    }
};

TEST_F(SimpleBreakObjectTest, ItsDeathBreaksItOnceHidesItAndHurtsWhoIsNear) {
    runFrames(2);
    smash();
    runFrames(3);
    EXPECT_TRUE(breaker.broken);
    // The event fires inside activateBreakObject, so "broken" is heard before the death list
    // reaches its own note. One of each means that the vase broke once, and Walker's loss of a
    // single 25 agrees.
    EXPECT_EQ(log.heard, (List<std::string>{"broken", "dead"}));
    EXPECT_EQ(walker.healthAmount, 75);
    EXPECT_FALSE(vase->getComponent<Collider>()->enabled());
    EXPECT_FALSE(vase->getComponent<MeshRenderer>()->enabled());
    ASSERT_EQ(breaker.piecesLit.count(), 2);
    EXPECT_TRUE(breaker.piecesLit[0]->active());
    // The shot named no owner, and the vase then counts as the owner of its own breaking.
    EXPECT_EQ(breaker.objectOwner, vase);
}

TEST_F(SimpleBreakObjectTest, ARepairedObjectBreaksAgainAndItsOldPiecesStay) {
    breaker.activateBreakObject();
    runFrames(2);
    // This is a copy of the list, not a reference, because the second break fills piecesLit with
    // new pieces. Comparing against the live list would lose track of the old ones.
    const List<Ref<SceneObject>> oldPieces = breaker.piecesLit;
    breaker.fixBrokenObject();
    EXPECT_FALSE(breaker.broken);
    EXPECT_TRUE(vase->getComponent<Collider>()->enabled());
    EXPECT_TRUE(vase->getComponent<MeshRenderer>()->enabled());

    breaker.activateBreakObject();
    runFrames(2);
    EXPECT_TRUE(breaker.broken);
    EXPECT_EQ(std::count(log.heard.begin(), log.heard.end(), "broken"), 2);
    for (const Ref<SceneObject>& piece : oldPieces) {
        EXPECT_TRUE(piece);
        EXPECT_FALSE(breaker.piecesLit.contains(piece));
    }
}

TEST_F(SimpleBreakObjectTest, PiecesFadeAfterTheirTimeAndGoWhileTheObjectStays) {
    breaker.activateBreakObject();
    run(2.9s);
    EXPECT_FLOAT_EQ(breaker.rendererParts[0]->color.a, 1);
    // The flag is already set at 2.9 s while the alpha is still full, so it covers the wait as
    // well as the fading itself.
    EXPECT_TRUE(breaker.fadeInProcess);
    // This reaches 8.2 s, past three seconds of waiting and five of fading. The pieces are
    // destroyed, so their references test false while the list keeps its entries.
    run(5.3s);
    EXPECT_FALSE(breaker.fadeInProcess);
    EXPECT_FALSE(breaker.piecesLit[0]);
    EXPECT_FALSE(breaker.piecesLit[1]);
    EXPECT_TRUE(findObject("Vase"));
}

TEST_F(SimpleBreakObjectTest, ADisabledObjectDoesNotBreakAndADelayedOneWaits) {
    breaker.breakObjectEnabled = false;
    breaker.activateBreakObject();
    EXPECT_FALSE(breaker.broken);
    breaker.breakObjectEnabled = true;
    // The delay applies to waitToBreak. The break is still pending at 0.4 s and has happened by
    // 0.6 s.
    breaker.explosionDelay = 0.5f;
    breaker.waitToBreak();
    run(0.4s);
    EXPECT_FALSE(breaker.broken);
    run(0.2s);
    EXPECT_TRUE(breaker.broken);
}

/// A statue whose meshes fly apart when its `health` dies, with a blast that reaches who stands beside it. One of
/// its meshes is the scanner's, and one child is only a hit box.
class DestroyableObjectTest : public EngineTest {
protected:
    static constexpr int scannerLayer = 9;

    // The statue's own meshes serve as its pieces, so there is no template here. The root and
    // Hitbox have colliders but draw nothing, and Walker is 1.5 m away within a blast radius of 3.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
  Statue:
    position: [0, 1, 0]
    BoxCollider: {size: [0.5, 2, 0.5]}
    Rigidbody: {kinematic: true}
    health: {healthAmount: 10, maxHealthAmount: 10, deadFuncionCall: [destroyObject, {Log.note: dead}]}
    destroyableObject:
      timeToFadePieces: 1
      useExplosionForceWhenDestroyed: true
      explosionRadius: 3
      explosionDamage: 20
      useEventOnObjectBeforeDestroyed: true
      eventOnObjectBeforeDestroyed: {Log.note: before}
      useEventOnObjectDestroyed: true
      eventOnObjectDestroyed: {Log.note: destroyed}
    children:
      Head: {position: [0, 0.7, 0], MeshRenderer: {mesh: cube, material: {color: [1, 1, 1, 1]}}}
      Body: {position: [0, 0, 0], MeshRenderer: {mesh: cube, material: {color: [1, 1, 1, 1]}}}
      Scan: {position: [0, 0, 0], MeshRenderer: {mesh: cube, material: {color: [1, 1, 1, 1]}}}
      Hitbox: {position: [0, 0.3, 0], SphereCollider: {radius: 0.3}}
  Walker: {position: [1.5, 1, 0], SphereCollider: {radius: 0.4}, Rigidbody: {kinematic: true}, health: {}}
)");
    Recorder& log = *findComponent<Recorder>();
    Ref<SceneObject> statue = findObject("Statue");
    destroyableObject& statueParts = *statue->getComponent<destroyableObject>();
    health& walker = *findObject("Walker")->getComponent<health>();

    // This body runs after the members are initialised, so the stage already exists when Scan is
    // moved to its layer.
    DestroyableObjectTest() {
        Layers::setName(scannerLayer, "Scanner");
        findObject("Statue/Scan")->setLayer(scannerLayer);
    }

    void smash() {
        applyDamage::checkHealth(statue, {.damageAmount = 50,
                                          .direction = Vec3::forward,
                                          .position = statue->transform().position(),
                                          .searchClosestWeakSpot = false,
                                          .ignoreDamageInScreen = true});
    }
};

TEST_F(DestroyableObjectTest, ItsDeathThrowsTheMeshesOnceBlastsWhoIsNearAndLeavesTheScannersMesh) {
    runFrames(2);
    smash();
    runFrames(3);
    EXPECT_TRUE(statueParts.destroyed);
    // Both events fire inside destroyObject, which the death list calls before its own note, hence
    // "dead" comes last.
    EXPECT_EQ(log.heard, (List<std::string>{"before", "destroyed", "dead"}));
    EXPECT_EQ(walker.healthAmount, 80);

    const Ref<SceneObject> head = findObject("Statue/Head");
    // A thrown mesh leaves its old layer for ignoreRaycast. Head sits 0.7 m above the statue's
    // centre, so the blast drives it upward.
    EXPECT_EQ(head->layer(), Layers::ignoreRaycast);
    EXPECT_GT(head->getComponent<Rigidbody>()->velocity().y, 0);
    // Head and Body are listed for fading and Scan is not, which the unchanged layer, missing body
    // and opaque material below confirm.
    EXPECT_EQ(statueParts.rendererParts.count(), 2);

    const Ref<SceneObject> scan = findObject("Statue/Scan");
    EXPECT_EQ(scan->layer(), scannerLayer);
    EXPECT_FALSE(scan->getComponent<Rigidbody>());
    EXPECT_EQ(scan->getComponent<MeshRenderer>()->material()->blend, Blend::Opaque);

    // Colliders on objects that draw nothing are switched off.
    EXPECT_FALSE(statue->getComponent<Collider>()->enabled());
    EXPECT_FALSE(findObject("Statue/Hitbox")->getComponent<Collider>()->enabled());
}

TEST_F(DestroyableObjectTest, TheMeshesFadeAfterTheirTimeAndThenTheObjectGoes) {
    statueParts.destroyObject();
    // With timeToFadePieces at 1, the alpha is still full at 0.9 s. Five seconds of fading then
    // end at about 6 s, so the statue is present at 5.7 s and gone at 6.2 s.
    run(0.9s);
    EXPECT_FLOAT_EQ(statueParts.rendererParts[0]->color.a, 1);
    run(4.8s);
    EXPECT_TRUE(findObject("Statue"));
    run(0.5s);
    EXPECT_FALSE(findObject("Statue"));
}

TEST_F(DestroyableObjectTest, DoesNothingSwitchedOffAndStaysWithoutRemoval) {
    statueParts.explosionEnabled = false;
    statueParts.destroyObject();
    EXPECT_FALSE(statueParts.destroyed);

    statueParts.explosionEnabled = true;
    statueParts.destroyObjectAfterFacePieces = false;
    statueParts.destroyObject();
    // Eight seconds is well past the 6 s at which the statue would otherwise have been removed.
    run(8s);
    EXPECT_TRUE(findObject("Statue"));
}

}  // namespace
}  // namespace Velmora

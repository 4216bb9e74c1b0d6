/*
 * Checks what a shot does once it strikes: how far it pierces, whom it hurts, how hard it pushes,
 * how its sound plays out, and how armor catches it and sends it back. Many impact tests skip the
 * flight and call rayCastShoot with a first collider and a point on its face, while the others
 * start the shot and run simulated time until it reports itself used. The armor tests share a
 * fixture in which a guard holds a trigger shield; shots are stored in the armor there and then
 * thrown. Loops that build their own targets destroy them at the end of each pass, so the next ray
 * meets a clear lane. A last test times a beeper whose interval shrinks.
 */
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RagdollJoint.h"
#include "framework/Devices/destroyGameObject.h"
#include "framework/Projectiles/armorSurfaceSystem.h"
#include "framework/Projectiles/audioClipBip.h"
#include "framework/Projectiles/projectileImpactSystem.h"
#include "framework/Projectiles/projectileSystem.h"
#include "tests/framework/Projectiles/shootingRange.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::hitTarget;

class ProjectileImpactTest : public testing::ShootingRange {
protected:
    /// An instant shot that breaks through up to `impacts` objects.
    Shared<projectileInfo> piercingShot(int impacts) const {
        Shared<projectileInfo> info = makeShot();
        info->breakThroughObjects = true;
        info->numberOfImpacts = impacts;
        return info;
    }

    // Fits targets of the default depth, whose front face lies 0.1 m before the centre: a target
    // at z 5 is struck at (0, 1, 4.9). Targets of another depth need a hit point of their own, as
    // the planks below do.
    void shootInstantly(Shared<projectileInfo> info, hitTarget& first) {
        const Ref<projectileSystem> shot = take(info, {0, 1, 0}, Vec3::forward);
        const Vec3 face = first.transform().position() - Vec3{0, 0, 0.1f};
        // Callers read the damage right after this call without running a frame, so the whole
        // chain of impacts has to resolve inside it.
        shot->rayCastShoot(first.getComponent<Collider>(), face, Vec3::forward);
    }
};

// Three impacts meet four dummies in a row, so the last dummy shows where the chain stops.
TEST_F(ProjectileImpactTest, APiercingShotHurtsAsManyAsItMayAndSkipsRagdollBones) {
    List<Ref<hitTarget>> line;
    // The dummies stand at z 5, 10, 15 and 20.
    for (int index = 0; index < 4; ++index)
        line.add(Ref(makeTarget(fmt::format("Dummy {}", index), {0, 1, 5.0f + 5 * index})));
    // The bone stands between the first two dummies. Had it used up one of the three impacts, the
    // third dummy would go unhurt, so the damage checks also prove that bones are not counted.
    hitTarget& bone = makeTarget("Bone", {0, 1, 7});
    bone.object().addComponent<Rigidbody>().setKinematic(true);
    bone.object().addComponent<RagdollJoint>();

    shootInstantly(piercingShot(3), *line[0]);
    EXPECT_EQ(line[0]->damageTaken, 10);
    EXPECT_EQ(line[1]->damageTaken, 10);
    EXPECT_EQ(line[2]->damageTaken, 10);
    EXPECT_EQ(line[3]->hitsTaken, 0);
    EXPECT_EQ(bone.hitsTaken, 0);
}

// Chest and back are two colliders of one character, one metre apart on the same line. The shot
// may make five impacts, so the limit cannot be what spares the second part.
TEST_F(ProjectileImpactTest, APiercingShotHurtsACharacterOnceUnlessItMayHurtItAgain) {
    for (const bool again : {false, true}) {
        SceneObject& dummy = SceneObject::create("Dummy");
        hitTarget& chest = makeTarget("Chest", {0, 1, 5});
        hitTarget& back = makeTarget("Back", {0, 1, 6});
        for (hitTarget* part : {&chest, &back}) {
            part->transform().setParent(Ref(dummy.transform()));
            // Both parts name the same owner, which makes two struck colliders count as one
            // character.
            part->belongsTo = Ref(dummy);
        }
        Shared<projectileInfo> info = piercingShot(5);
        info->canDamageSameObjectMultipleTimes = again;
        shootInstantly(info, chest);

        // The sum leaves open which part takes the single hit; the test fixes just the number per
        // character.
        EXPECT_EQ(chest.hitsTaken + back.hitsTaken, again ? 2 : 1) << again;
        EXPECT_EQ(chest.lastHitConstant, again) << again;
        // Both parts hang under the dummy, so destroying it clears them away before the second
        // pass builds its own pair at the same place.
        destroyNow(Ref(dummy));
    }
}

// The 105 planks exceed the limit of 100 by five, which separates the two effects: damage still
// reaches the last plank, while the event stops and a warning is logged instead.
TEST_F(ProjectileImpactTest, ARunawayPiercingChainStopsFiringItsImpactEventAfterAHundredPasses) {
    List<Ref<hitTarget>> line;
    // Planks 0.1 m deep stand every 0.5 m from z 2 to z 54. The first front face is therefore at 2
    // - 0.05 = 1.95, the point given to rayCastShoot below.
    for (int index = 0; index < 105; ++index)
        line.add(Ref(makeTarget(fmt::format("Plank {}", index), {0, 1, 2.0f + 0.5f * index}, {1, 1, 0.1f})));
    // With a count of 0, it is the infinite flag that lets the chain run through all the planks.
    Shared<projectileInfo> info = piercingShot(0);
    info->infiniteNumberOfImpacts = true;
    const Ref<projectileSystem> shot = take(info, {0, 1, 0}, Vec3::forward);
    // The flag and the subscription must be in place before rayCastShoot, because the chain has
    // finished when that call returns.
    shot->useEventOnImpact = true;
    testing::Recorder& events = shot->object().addComponent<testing::Recorder>();
    shot->eventOnImpact.subscribe(&events, &testing::Recorder::ping);
    shot->rayCastShoot(line[0]->getComponent<Collider>(), {0, 1, 1.95f}, Vec3::forward);

    // The chain runs to its end first; the passes count on the way back, so the first five planks are past 100.
    EXPECT_EQ(line[104]->hitsTaken, 1);
    // Plank 104 comes back first as pass 1 and plank 5 as pass 100. Planks 4 to 0 are passes 101
    // to 105, which log a warning in place of the event.
    EXPECT_EQ(events.count("ping"), 100);
    // The pass number follows the text without a space, so each warning is a distinct message and
    // is found once.
    EXPECT_EQ(timesLogged("WARNING: loop in projectile system, stopping101"), 1);
    EXPECT_EQ(timesLogged("WARNING: loop in projectile system, stopping105"), 1);
}

// With zero damage the receiver is told of the hit for type 0 but not for type -1. The test counts
// hits, since the damage taken would be 0 either way.
TEST_F(ProjectileImpactTest, AHitWithoutDamageCountsOnlyWithADamageType) {
    for (const int damageType : {-1, 0}) {
        hitTarget& target = makeTarget("Target", {0, 1, 5});
        Shared<projectileInfo> info = makeShot();
        info->projectileDamage = 0;
        info->damageTypeID = damageType;
        shootInstantly(info, target);
        EXPECT_EQ(target.hitsTaken, damageType == 0 ? 1 : 0) << damageType;
        destroyNow(Ref(target.object()));
    }
}

TEST_F(ProjectileImpactTest, TheImpactPushScalesWithMassOnlyWhenAskedTo) {
    struct Case {
        // Zero means the push is applied as it is, not that it is multiplied away.
        float massMultiplier;
        // Without the multiplier, 10 / 2 kg gives 5 m/s. With it the push becomes 10 * 2 kg * 2 =
        // 40, and 40 / 2 kg gives 20 m/s.
        float speedGiven;
    };
    // 10 newton seconds on 2 kg; with the multiplier 2 the push is four times that.
    for (const Case& test : {Case{0, 5}, Case{2, 20}}) {
        SceneObject& crate = SceneObject::create("Crate");
        crate.transform().setPosition({0, 1, 5});
        crate.addComponent<BoxCollider>();
        Rigidbody& body = crate.addComponent<Rigidbody>();
        body.setMass(2);
        body.setUseGravity(false);
        Shared<projectileInfo> info = makeShot();
        info->impactForceApplied = 10;
        // An impulse changes the speed by push over mass whatever the step length, which is what
        // makes the expected speeds exact.
        info->forceMode = ForceMode::Impulse;
        info->forceMassMultiplier = test.massMultiplier;
        const Ref<projectileSystem> shot = take(info, {0, 1, 0}, Vec3::forward);
        shot->rayCastShoot(crate.getComponent<Collider>(), {0, 1, 4.5f}, Vec3::forward);
        // The push shows in the body's velocity once physics has stepped, so a few frames pass
        // before it is read.
        runFrames(3);
        EXPECT_NEAR(body.velocity().z, test.speedGiven, 1e-3f) << test.massMultiplier;
        destroyNow(Ref(crate));
    }
}

// The sound lasts longer than the usual linger, so the shot's removal has to wait for the clip.
TEST_F(ProjectileImpactTest, AnImpactSoundPlaysFromAnObjectThatOutlivesTheShotAndKeepsItUntilTheEnd) {
    makeTarget("Wall", {0, 1, 3});
    Shared<projectileInfo> info = makeShot();
    // 16000 samples on one channel at 8000 a second make a silent clip of 2 s.
    info->impactAudioElement.clip = makeShared<AudioClip>(std::vector<std::int16_t>(2 * 8000), 1, 8000);
    const Ref<projectileSystem> shot = take(info, {0, 1, 0}, Vec3::forward);
    SceneObject& impact = SceneObject::create("Impact", Ref(shot->transform()));
    // Starting inactive makes the later check meaningful: the impact itself must have switched the
    // object on.
    impact.setActive(false);
    AudioSource& source = impact.addComponent<AudioSource>();
    impact.addComponent<projectileImpactSystem>().mainAudioSource = Ref(source);
    // The impact child, its source and the clip are all attached before the shot starts, as it may
    // strike soon afterwards.
    shot->initializeProjectile();

    ASSERT_TRUE(runUntil([&] { return shot->isProjectileUsed(); }, 2s));
    EXPECT_TRUE(impact.active());
    EXPECT_EQ(impact.transform().parent(), nullptr);  // No decal manager: it stands on its own.
    EXPECT_TRUE(source.isPlaying());
    run(1.5s);
    EXPECT_TRUE(shot);  // The impact linger is 0.5 s, the sound 2 s.
    // This brings the time since the impact to 2.1 s, just past the end of the clip.
    run(0.6s);
    EXPECT_FALSE(shot);
}

// Two rounds with the same template show both halves of pooling: the copy is switched off after
// its clip, and the next round gets that same copy instead of another.
TEST_F(ProjectileImpactTest, APooledShotPlaysItsImpactSoundFromAPooledCopyThatGoesBackWhenTheClipEnds) {
    makeTarget("Wall", {0, 1, 3});
    const Ref<SceneObject> shellTemplate = makeBulletTemplate();
    SceneObject& impactChild = SceneObject::create("Impact", Ref(shellTemplate->transform()));
    impactChild.setActive(false);
    AudioSource& source = impactChild.addComponent<AudioSource>();
    impactChild.addComponent<projectileImpactSystem>([&](projectileImpactSystem& impact) {
        impact.mainAudioSource = Ref(source);
        // The source and the remover belong to the template's child; the checks below look at the
        // pooled copy's own source.
        impact.mainDestroyGameObject = Ref(impactChild.addComponent<destroyGameObject>());
    });

    List<Ref<SceneObject>> soundsPlayed;
    for (int round = 0; round < 2; ++round) {
        Shared<projectileInfo> info = makeShot();
        info->projectilesPoolEnabled = true;
        // 4000 samples at 8000 a second last 0.5 s.
        info->impactAudioElement.clip = makeShared<AudioClip>(std::vector<std::int16_t>(4000), 1, 8000);
        const Ref<projectileSystem> shot = fire(info, {0, 1, 0}, Vec3::forward, shellTemplate);
        ASSERT_TRUE(runUntil([&] { return shot->isProjectileUsed(); }, 2s));

        // The copy is found by the name the pool gives it, the template's name with a number.
        // Finding the same name in round two already hints at reuse.
        const Ref<SceneObject> sound = findObject("Impact (1)");
        ASSERT_TRUE(sound);
        soundsPlayed.add(sound);
        EXPECT_TRUE(sound->active());
        EXPECT_NEAR(sound->transform().position().z, shot->transform().position().z, 1e-4f);
        EXPECT_TRUE(sound->getComponent<AudioSource>()->isPlaying());
        // The copy is checked at 0.65 s and at 0.75 s, on either side of the expected 0.7 s.
        run(0.65s);
        EXPECT_TRUE(sound->active());
        run(0.1s);
        EXPECT_FALSE(sound->active());  // Half a second of clip and a fifth of margin, then back in its pool.
        // Leaves time for the shot's own linger to end as well, so the second round starts with
        // everything back in its pool.
        run(0.5s);
    }
    EXPECT_EQ(soundsPlayed[0], soundsPlayed[1]);
}

// The direction is read at the moment of landing, while the one second delay is still running, so
// it shows the turn made in flight.
TEST_F(ProjectileImpactTest, ALaunchedGrenadeTurnsAlongItsFallBeforeItExplodes) {
    makeTarget("Floor", {0, 0, 0}, {20, 0.2f, 20});
    Shared<projectileInfo> info = makeShot();
    info->launchProjectile = true;
    info->isExplosive = true;
    info->useExplosionDelay = true;
    info->explosionDelay = 1;
    const Ref<projectileSystem> grenade = take(info, {0, 2, 0}, Vec3::forward);
    // The launch velocity is given by hand: up at 3 and ahead at 4. Under earth gravity the
    // grenade falls from 2 m at nearly 7 m/s when it lands, so its forward points more down than
    // ahead, well past both limits below.
    grenade->getProjectileRigibody()->setVelocity({0, 3, 4});
    grenade->initializeProjectile();

    ASSERT_TRUE(runUntil([&] { return grenade->isProjectileUsed(); }, 3s));
    EXPECT_LT(grenade->transform().forward().y, -0.5f);
    EXPECT_GT(grenade->transform().forward().z, 0.3f);
}

// Builds a guard whose shield catches shots on a layer of its own, and a shooter that can take
// damage and has a point to aim at.
class ArmorTest : public testing::ShootingRange {
protected:
    static constexpr int armorLayer = 9;

    // These fields are initialised in the order they are declared and depend on it: makeAim writes
    // to shooterReceiver, and makeArmor places the shield under guard. Moving one above what it
    // uses would read a member before it exists.
    hitTarget& shooterReceiver = shooter->addComponent<hitTarget>();
    Ref<SceneObject> shooterAim = makeAim();
    Ref<SceneObject> guard = Ref(SceneObject::create("Guard"));
    armorSurfaceSystem& armor = makeArmor();

    // Gives the shooter an aim point that is a separate object, so tests can tell a shot aimed at
    // this point from one aimed at the shooter itself.
    Ref<SceneObject> makeAim() {
        SceneObject& aim = SceneObject::create("Aim", Ref(shooter->transform()));
        shooterReceiver.aimPoint = Ref(aim.transform());
        return Ref(aim);
    }

    // The shield ends up at (0, 1, 5), one metre before the guard, and reaches from z 4.75 to
    // 5.25. It is a trigger, so it detects shots without blocking them physically.
    armorSurfaceSystem& makeArmor() {
        Layers::setName(armorLayer, "Armor Surface");
        guard->transform().setPosition({0, 0, 6});
        SceneObject& shield = SceneObject::create("Shield", Ref(guard->transform()));
        shield.setLayer(armorLayer);
        shield.transform().setLocalPosition({0, 1, -1});
        BoxCollider& volume = shield.addComponent<BoxCollider>([](BoxCollider& box) {
            box.setSize({2, 2, 0.5f});
            box.setTrigger(true);
        });
        return shield.addComponent<armorSurfaceSystem>(
            [&](armorSurfaceSystem& armor) { armor.mainCollider = Ref(volume); });
    }

    // The armor layer has to be in the damage mask next to the usual targets, or the shot would
    // not react to the shield.
    Shared<projectileInfo> deflectableShot() const {
        Shared<projectileInfo> info = makeShot();
        info->targetToDamageLayer = targetLayers | LayerMask::of(armorLayer);
        info->projectileSpeed = 40;
        return info;
    }
};

TEST_F(ArmorTest, AnInactiveArmorLetsShotsPassAndAnActiveOneHoldsThem) {
    hitTarget& wall = makeTarget("Wall", {0, 1, 9});
    armor.setArmorActiveState(false);
    fire(deflectableShot());
    // At 40 m/s a shot covers 16 m in this time, enough to pass the shield and reach the wall
    // behind it.
    run(0.4s);
    EXPECT_EQ(wall.hitsTaken, 1);
    EXPECT_FALSE(armor.thereAreProjectilesStored());

    armor.setArmorActiveState(true);
    const Ref<projectileSystem> shot = fire(deflectableShot());
    ASSERT_TRUE(runUntil([&] { return armor.thereAreProjectilesStored(); }, 1s));
    EXPECT_TRUE(shot->projectilePaused);
    EXPECT_TRUE(shot->projectileCaptured);
    // The shot hangs on the guard, not on the shield that caught it, and so moves along with the
    // character.
    EXPECT_EQ(shot->transform().parent(), Ref(guard->transform()));
    EXPECT_TRUE(shot->getProjectileRigibody()->isKinematic());
    // Adding a shot that is already stored must not store it twice.
    armor.addProjectile(shot);
    EXPECT_EQ(armor.projectilesStored.count(), 1);
    run(0.3s);
    // The single hit is the one from the first shot; the held shot has added none.
    EXPECT_EQ(wall.hitsTaken, 1);
}

// The throw is given a point far ahead at z 100, yet the shot turns to its former shooter, because
// that shooter has an aim point.
TEST_F(ArmorTest, ThrownBackShotsFlyAtFifteenAtTheirShooter) {
    const Ref<projectileSystem> shot = fire(deflectableShot());
    ASSERT_TRUE(runUntil([&] { return armor.thereAreProjectilesStored(); }, 1s));

    armor.throwProjectilesStored({0, 0, 100});
    EXPECT_FALSE(armor.thereAreProjectilesStored());
    // The armor becomes the owner, so the rule that spares a shot's own shooter no longer covers
    // the one who fired it.
    EXPECT_EQ(shot->currentProjectileInfo->owner, Ref(armor.object()));
    EXPECT_EQ(shot->currentProjectileInfo->target, shooterAim);
    EXPECT_EQ(shot->transform().parent(), nullptr);
    EXPECT_FALSE(shot->projectilePaused);
    runFrames(1);
    // The speed of the throw replaces the shot's own 40 m/s.
    EXPECT_NEAR(shot->getProjectileRigibody()->velocity().length(), 15, 1e-3f);
    const Vec3 towardChest = (shooterAim->transform().position() - shot->transform().position()).normalized();
    // A dot product above 0.999 allows less than 3 degrees between the flight and the line to the
    // aim point.
    EXPECT_GT(dot(shot->getProjectileRigibody()->velocity().normalized(), towardChest), 0.999f);

    // A captured shot may hit its shooter.
    ASSERT_TRUE(runUntil([&] { return shooterReceiver.hitsTaken > 0; }, 2s));
}

// The shots are handed to the armor directly, far from the shield, so their places relative to the
// character are exact and no flight is involved.
TEST_F(ArmorTest, ThrowingAheadSendsShotsFromBehindBackToTheirShooterAndTheRestAhead) {
    SceneObject& character = SceneObject::create("Character");
    character.transform().setPosition({20, 0, 0});
    armor.useMinAngleToReturnProjectileToOwner = true;
    // One shot is placed behind the character and one in front, on either side of this 90 degree
    // limit.
    armor.minAngleToReturnProjectileToOwner = 90;

    const Ref<projectileSystem> behind = take(deflectableShot(), {20, 1, -2}, Vec3::forward);
    const Ref<projectileSystem> ahead = take(deflectableShot(), {20, 1, 2}, Vec3::forward);
    armor.addProjectile(behind);
    armor.addProjectile(ahead);
    armor.throwProjectilesStoredCheckingDirection(Ref(character.transform()), nullptr);

    EXPECT_EQ(behind->currentProjectileInfo->target, shooterAim);
    EXPECT_EQ(ahead->currentProjectileInfo->target, nullptr);
    const Vec3 towardMark = (Vec3{20, 1, 1} - ahead->transform().position()).normalized();
    EXPECT_TRUE(isNear(ahead->transform().forward(), towardMark));
}

// The arguments are the time, the state to hold during it and the state to take afterwards.
TEST_F(ArmorTest, ATimedChangeHoldsOneStateThenTheOtherAndNeedsAnActiveArmor) {
    armor.setEnableArmorSurfaceStateWithDuration(0.5f, false, true);
    EXPECT_FALSE(armor.isArmorEnabled());
    run(0.6s);
    EXPECT_TRUE(armor.isArmorEnabled());

    armor.object().setActive(false);
    armor.setEnableArmorSurfaceStateWithDuration(0.5f, false, true);
    // The armor is still on from the first change; a call on an inactive object does not even
    // apply the first state.
    EXPECT_TRUE(armor.isArmorEnabled());

    armor.object().setActive(true);
    armor.setEnableArmorSurfaceStateWithDuration(0.5f, false, true);
    armor.setArmorActiveState(false);  // Cancels the change.
    run(0.6s);
    // The armor was off before the cancel too, so the proof is that it has not come on after 0.5
    // s.
    EXPECT_FALSE(armor.isArmorEnabled());
}

class BeepTest : public EngineTest {};

// The interval starts at 1 s and loses 0.4 s with each beep: 1, 0.6, 0.2. The next value would be
// negative, so it rests at 0.1 s from then on.
TEST_F(BeepTest, ComesFasterAndFasterFromTheFirstStepPastItsInterval) {
    SceneObject& fuse = SceneObject::create("Fuse");
    fuse.addComponent<AudioSource>();
    audioClipBip& beep = fuse.addComponent<audioClipBip>([](audioClipBip& beep) {
        beep.playTime = 10;
        beep.playRate = 1;
        beep.increasePlayRateSpeed = 0.4f;
    });

    List<float> beeps;
    for (int frame = 0; frame < 150; ++frame) {
        runFrames(1);
        // The time of the last beep changes with each beep, so a new value above zero marks one
        // and repeated values are skipped.
        if (beep.lastTimePlayed > 0 && (beeps.empty() || beeps.back() != beep.lastTimePlayed))
            beeps.add(beep.lastTimePlayed);
    }
    // Stops here if beeps are lacking, since the loop below reads up to index 4.
    ASSERT_GE(beeps.count(), 5);
    // The tolerance is one step of 0.02 s and a little rounding, as a beep comes on the first step
    // past its due time.
    EXPECT_NEAR(beeps[0], 1.0f, 0.021f);
    const float gaps[] = {0.6f, 0.2f, 0.1f, 0.1f};
    for (int index = 0; index < 4; ++index) EXPECT_NEAR(beeps[index + 1] - beeps[index], gaps[index], 0.021f);
}

}  // namespace
}  // namespace Velmora

/*
 * Checks plasma cutter shots, ordinary shots that slice, and the cutter weapon's turning rotor. A
 * shot's hit goes to its cutter component as an ability. That component replaces a sliceable
 * object by two capped pieces and then stops the shot or lets it fly on. Pieces are recognised by
 * their mesh collider, since the uncut objects are built with box colliders. Characters take
 * another path: they are killed first, and their body is cut only if the kill took. The rotor
 * tests use a separate fixture without any shooting.
 */
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Physics.h"
#include "framework/Projectiles/plasmaCutterProjectile.h"
#include "framework/Weapons/plasmaCutterSystem.h"
#include "tests/framework/Projectiles/shootingRange.h"
#include "tests/framework/Weapons/Slice/sliceRange.h"

namespace Velmora::testing {
namespace {

using namespace engine;

class PlasmaCutterTest : public ShootingRange {
protected:
    // Declared before the template, whose initializer already uses it. The tests recognise a cut
    // surface by this very material instance.
    Shared<Material> cutFace = makeShared<Material>();
    Ref<SceneObject> cutterTemplate = makeCutterTemplate();

    /// The bullet, as a plasma cutter's shot whose hits are its ability.
    Ref<SceneObject> makeCutterTemplate() {
        SceneObject& shot = SceneObject::createTemplate("Plasma");
        shot.setLayer(shotLayer);
        shot.addComponent<Rigidbody>().setUseGravity(false);
        shot.addComponent<SphereCollider>([](SphereCollider& shape) {
            shape.setRadius(0.1f);
            // A trigger reports its hits without pushing, so the shot can pass on through what it
            // cuts.
            shape.setTrigger(true);
        });
        plasmaCutterProjectile& cutter = shot.addComponent<plasmaCutterProjectile>();
        // The hit handler is picked by this name, so it must match the cutter's function. A
        // mistyped string would still compile and the shot would cut nothing.
        cutter.abilityFunctionName = "checkObjectDetected";
        cutter.defaultSliceMaterial = cutFace;
        SceneObject::create("Mesh", Ref(shot.transform())).setLayer(shotLayer);
        return Ref(shot);
    }

    Shared<projectileInfo> cuttingShot() const {
        Shared<projectileInfo> info = makeShot();
        // Without this flag the hit would not be passed to the cutter component as its ability.
        info->projectileWithAbility = true;
        return info;
    }

    // The result reads false once the shot has been destroyed, which several tests use to tell
    // that it stopped.
    Ref<plasmaCutterProjectile> fireCutter(Shared<projectileInfo> info) {
        return fire(std::move(info), {0, 1, 0}, Vec3::forward, cutterTemplate)
            ->object()
            .getComponent<plasmaCutterProjectile>();
    }

    /// A sliceable crate on the shot's line, whole or not.
    static SceneObject& pillar(const std::string& name, float distance, bool sliceable = true) {
        SceneObject& object = SceneObject::create(name);
        // The centre is at 1.2 while shots fly at height 1, so a level cut is off centre: about
        // 0.3 of the unit cube lies below it and 0.7 above. The two pieces can then be told apart
        // by height.
        object.transform().setPosition({0, 1.2f, distance});
        object.addComponent<MeshRenderer>().setMesh(Mesh::primitive(Primitive::Cube));
        object.addComponent<BoxCollider>().setSize({1, 1, 0.3f});
        if (sliceable) object.addComponent<surfaceToSlice>();
        return object;
    }

    /// The pieces that lie about a place.
    static int piecesNear(Vec3 position) {
        int pieces = 0;
        // Whole pillars and characters' other colliders are skipped, as only cut pieces are
        // counted here.
        for (const Ref<Collider>& collider : Physics::overlapSphere(position, 0.8f))
            if (collider->getComponent<MeshCollider>()) ++pieces;
        return pieces;
    }
};

TEST_F(PlasmaCutterTest, AShotCutsAPillarIntoTwoCappedPiecesThatFallAndStops) {
    run(std::chrono::milliseconds(100));
    SceneObject& column = pillar("Pillar", 4);
    const Ref<plasmaCutterProjectile> shot = fireCutter(cuttingShot());
    run(std::chrono::milliseconds(400));

    EXPECT_FALSE(column.active());  // Switched off, not destroyed.
    EXPECT_TRUE(Ref(column));
    EXPECT_FALSE(shot);  // It stopped at the cut and went.
    List<Ref<SceneObject>> pieces;
    for (const Ref<Collider>& collider : Physics::overlapSphere({0, 1, 4}, 2))
        if (collider->getComponent<MeshCollider>()) pieces.add(Ref(collider->object()));
    // The references are collected before more time runs, so the check on falling follows the same
    // two pieces wherever they go.
    ASSERT_EQ(pieces.count(), 2);
    for (const Ref<SceneObject>& piece : pieces) {
        EXPECT_TRUE(piece->getComponent<Rigidbody>());
        // The pieces can be sliced again in their turn, and the cut face is appended as the last
        // material.
        EXPECT_TRUE(piece->getComponent<surfaceToSlice>());
        EXPECT_EQ(piece->getComponent<MeshRenderer>()->materials.back(), cutFace);
    }
    // Gravity gets half a second to pull both centres below the height of the cut.
    run(std::chrono::milliseconds(500));
    for (const Ref<SceneObject>& piece : pieces) EXPECT_LT(piece->getComponent<Renderer>()->bounds().center.y, 1);
}

TEST_F(PlasmaCutterTest, AShotWithACutLimitOfThreeFliesThroughTwoCutsAndStopsAtTheThird) {
    run(std::chrono::milliseconds(100));
    const float distances[] = {3, 6, 9, 12};
    List<SceneObject*> pillars;
    for (const float distance : distances) pillars.add(&pillar(fmt::format("Pillar {}", distance), distance));
    SceneObject& plain = pillar("Plain", 4.5f, false);  // Hit, but not cut: it does not count.
    hitTarget& hurt = plain.addComponent<hitTarget>();

    Shared<projectileInfo> info = cuttingShot();
    const Ref<plasmaCutterProjectile> shot = fireCutter(info);
    // These settings are made after firing but before the first frame, so they hold from the first
    // hit on. Without the multiple cuts the shot would stop at the pillar 3 m away.
    shot->cutMultipleTimesActive = true;
    shot->useCutLimit = true;
    // Pillars at 3, 6 and 9 m use up the limit and the shot ends there, so the one at 12 m stays
    // whole. The plain box at 4.5 m takes damage but costs no cut. If it counted, the pillar at 9
    // m would survive.
    shot->cutLimit = 3;
    shot->activateDamageOnSlice = true;
    shot->damageAmountToApplyOnSlice = 4;
    run(std::chrono::milliseconds(900));

    EXPECT_EQ(hurt.hitsTaken, 1);
    EXPECT_TRUE(plain.active());
    EXPECT_FALSE(pillars[0]->active());
    EXPECT_FALSE(pillars[1]->active());
    EXPECT_FALSE(pillars[2]->active());
    EXPECT_TRUE(pillars[3]->active());
    EXPECT_FALSE(shot);
}

TEST_F(PlasmaCutterTest, WithoutBodiesOnlyTheFartherPieceFalls) {
    run(std::chrono::milliseconds(100));
    SceneObject& column = pillar("Pillar", 4);
    const Ref<plasmaCutterProjectile> shot = fireCutter(cuttingShot());
    shot->activateRigidbodiesOnNewObjects = false;
    run(std::chrono::milliseconds(300));
    ASSERT_FALSE(column.active());
    List<Ref<SceneObject>> pieces;
    for (const Ref<Collider>& collider : Physics::overlapSphere({0, 1, 4}, 2))
        if (collider->getComponent<MeshCollider>()) pieces.add(Ref(collider->object()));
    ASSERT_EQ(pieces.count(), 2);
    int bodies = 0;
    for (const Ref<SceneObject>& piece : pieces) {
        // With the cut at height 1 the centres lie near 0.85 and 1.35, so 1.1 separates them. The
        // pieces must be looked at early, before the falling one has moved far.
        const bool lower = piece->getComponent<Renderer>()->bounds().center.y < 1.1f;
        EXPECT_EQ(static_cast<bool>(piece->getComponent<Rigidbody>()), lower);
        bodies += piece->getComponent<Rigidbody>() ? 1 : 0;
    }
    // The comparison in the loop would also pass if neither piece lay below the line, so the total
    // makes sure that one body exists.
    EXPECT_EQ(bodies, 1);
}

TEST_F(PlasmaCutterTest, KeepingTheLastSpeedIsForDeadBodiesTheCutPiecesOfACrateStartAtRest) {
    run(std::chrono::milliseconds(100));
    SceneObject& crate = pillar("Crate", 4);
    Rigidbody& body = crate.addComponent<Rigidbody>();
    // Without gravity the crate stays at the height of the shot. Its sideways speed of 1 is what
    // the pieces could wrongly inherit.
    body.setUseGravity(false);
    body.setVelocity({1, 0, 0});
    const Ref<plasmaCutterProjectile> shot = fireCutter(cuttingShot());
    shot->updateLastObjectSpeed = true;
    // The loop ends on the frame in which the crate is cut, so the pieces' speeds are read before
    // gravity or contacts change them much. The limit of 30 frames keeps a miss from looping
    // forever, and the assertion below reports it.
    for (int frame = 0; frame < 30 && crate.active(); ++frame) runFrames(1);
    ASSERT_FALSE(crate.active());
    int pieces = 0;
    // The centre is shifted a little along x because the crate has drifted that way since the shot
    // was fired.
    for (const Ref<Collider>& collider : Physics::overlapSphere({0.3f, 1, 4}, 2)) {
        if (!collider->getComponent<MeshCollider>()) continue;
        ++pieces;
        EXPECT_NEAR(collider->getComponent<Rigidbody>()->velocity().x, 0, 0.05f);
    }
    EXPECT_EQ(pieces, 2);
}

TEST_F(PlasmaCutterTest, ShatterModeBreaksTheObjectThenEveryPieceAgain) {
    run(std::chrono::milliseconds(100));
    SceneObject& column = pillar("Pillar", 4);
    const Ref<plasmaCutterProjectile> shot = fireCutter(cuttingShot());
    // The special action selects shatter mode. The tests then call the shattering directly and run
    // no frames, so the shot's own flight plays no part.
    shot->setProjectileSpecialActionActiveState(true);
    shot->shatterAmount = 1;
    shot->shatterObject(Ref(column), cutFace);
    const int firstPass = shot->objectsToShatter.count();
    EXPECT_GT(firstPass, 1);
    EXPECT_FALSE(column.active());
    // A copy, because the shot's list is about to change and the first object's pieces are checked
    // again at the end.
    const List<Ref<SceneObject>> broken = shot->objectsToShatter;

    // Once per hit.
    shot->shatterObject(shot->objectsToShatter.front(), cutFace);
    EXPECT_EQ(shot->objectsToShatter.count(), firstPass);

    SceneObject& second = pillar("Second", 8);
    // Clearing the flag stands for a new hit. While it is set, another call changes nothing, as
    // the unchanged count above shows.
    shot->objectShattered = false;
    // With an amount of 2 the pieces of the first pass are broken once more, so there are more of
    // them than after the single pass on an equal pillar. Those left in the list must be the
    // active ones, not the broken ones in between.
    shot->shatterAmount = 2;
    shot->shatterObject(Ref(second), cutFace);
    EXPECT_GT(shot->objectsToShatter.count(), firstPass);
    for (const Ref<SceneObject>& piece : shot->objectsToShatter) {
        EXPECT_TRUE(piece->active());
        EXPECT_TRUE(piece->getComponent<MeshCollider>());
        EXPECT_TRUE(piece->getComponent<Rigidbody>());
        EXPECT_EQ(piece->getComponent<surfaceToSlice>()->crossSectionMaterial, cutFace);
    }
    for (const Ref<SceneObject>& piece : broken) EXPECT_TRUE(piece->active());  // The first object's pieces.
}

TEST_F(PlasmaCutterTest, ALivingCharacterHitIsKilledAndItsBodyCutOnlyOnceItIsDead) {
    // Both outcomes must lead to exactly one kill. The recorded ping stands for the cut of the
    // body, expected once if the character died and not at all if it lived on.
    for (const bool killTakes : {true, false}) {
        SCOPED_TRACE(killTakes ? "the kill takes" : "the kill does not take");
        run(std::chrono::milliseconds(100));
        cutTarget& character = makeDummy({0, 1, 4});
        character.killTakes = killTakes;
        const Ref<plasmaCutterProjectile> shot = fireCutter(cuttingShot());
        run(std::chrono::milliseconds(400));
        EXPECT_FALSE(shot);
        EXPECT_EQ(character.kills, 1);
        // Was: the body part was processed again while it lived, over and over.
        EXPECT_EQ(character.object().getComponent<Recorder>()->count("ping"), killTakes ? 1 : 0);
        // Removed at once, as the next round puts a new character on the same spot and the old
        // colliders would take its hit.
        destroyNow(Ref(character.object()));
    }
}

TEST_F(PlasmaCutterTest, TheImpactSoundPlaysOnTheShotsOwnSourceNotOnOneTheRecordBrings) {
    run(std::chrono::milliseconds(100));
    pillar("Pillar", 4);
    AudioSource& rifle = SceneObject::create("Rifle").addComponent<AudioSource>();
    // Added to the template before firing, so the shot that is made from it has a source of its
    // own.
    cutterTemplate->addComponent<AudioSource>();
    Shared<projectileInfo> info = cuttingShot();
    info->projectilesPoolEnabled = true;  // The shot stays about after it stops.
    // Two seconds of silence outlast the 400 ms run, so a sound started on the rifle would still
    // be playing when it is checked.
    info->impactAudioElement.clip = makeShared<AudioClip>(std::vector<std::int16_t>(2 * 8000), 1, 8000);
    info->impactAudioElement.audioSource = Ref(rifle);
    const Ref<plasmaCutterProjectile> shot = fireCutter(info);
    run(std::chrono::milliseconds(400));
    ASSERT_TRUE(shot);
    // The shot has put its own source in place of the rifle's. The record is shared, so the change
    // can be seen from here.
    EXPECT_EQ(info->impactAudioElement.audioSource, shot->getComponent<AudioSource>());
    EXPECT_FALSE(rifle.isPlaying());
}

TEST_F(PlasmaCutterTest, AShotBackInThePoolForgetsItsCutsAndPieces) {
    run(std::chrono::milliseconds(100));
    pillar("Pillar", 4);
    Shared<projectileInfo> info = cuttingShot();
    info->projectilesPoolEnabled = true;
    const Ref<plasmaCutterProjectile> shot = fireCutter(info);
    shot->cutMultipleTimesActive = true;
    shot->useCutLimit = true;
    // A limit well above the single cut keeps the shot flying, so its count and pieces are still
    // there to be looked at before it goes back.
    shot->cutLimit = 5;
    run(std::chrono::milliseconds(400));
    ASSERT_EQ(shot->currentNumberOfCuts, 1);
    ASSERT_EQ(shot->objectsDetected.count(), 2);
    // With the pool on, this puts the shot away instead of destroying it. The same object may be
    // fired again, and an old count would eat into the next shot's limit.
    shot->destroyProjectile();
    EXPECT_EQ(shot->currentNumberOfCuts, 0);
    EXPECT_TRUE(shot->objectsDetected.empty());
}

TEST_F(PlasmaCutterTest, AnyShotThatSlicesCutsASurfaceAndKillsACharacterBeforeCuttingItsBody) {
    run(std::chrono::milliseconds(200));
    Shared<projectileInfo> info = makeShot();
    // This shot uses the plain template and no ability: slicing is switched on in the record, for
    // the layers named there.
    info->sliceObjectsDetected = true;
    info->layerToSlice = targetLayers;
    for (const bool killTakes : {true, false}) {
        SCOPED_TRACE(killTakes ? "the kill takes" : "the kill does not take");
        cutTarget& character = makeDummy({0, 1, 8});
        character.killTakes = killTakes;
        fire(info);
        run(std::chrono::milliseconds(700));
        // Was: a kill that did not take sent the body part back to be cut, without end.
        EXPECT_EQ(character.kills, 1);
        EXPECT_EQ(character.object().getComponent<Recorder>()->count("ping"), killTakes ? 1 : 0);
        destroyNow(Ref(character.object()));
    }

    // The pillar comes after the characters, since at 4 m it would stand in the way of shots meant
    // for a character at 8 m.
    SceneObject& column = pillar("Pillar", 4);
    fire(info);
    run(std::chrono::milliseconds(400));
    EXPECT_FALSE(column.active());
    EXPECT_EQ(piecesNear({0, 1.2f, 4}), 2);
}

class PlasmaRotorTest : public EngineTest {
protected:
    // The values are set after the component is added but before any frame runs. The start angle
    // is applied from them in the first frame, so a test must run one before it reads the rotor.
    plasmaCutterSystem& weapon() {
        SceneObject& object = SceneObject::create("Plasma cutter");
        plasmaCutterSystem& system = object.addComponent<plasmaCutterSystem>();
        system.mainRotor = Ref(SceneObject::create("Rotor", Ref(object.transform())).transform());
        system.rotationSpeed = 3;
        system.initialRotorRotation = 30;
        system.manualRotationAmount = 15;
        return system;
    }

    // Gives the distance from the expected angle, not the rotor's angle: 0 means a match.
    // Comparing rotations makes angles a full turn apart equal, so -40 and 320 are the same.
    static float rotorAngle(const plasmaCutterSystem& system, float expected) {
        return angle(system.mainRotor->localRotation(), Quat::euler(0, 0, expected));
    }
};

TEST_F(PlasmaRotorTest, FixedTurnsGoToNinetyAndBackFreeTurnsWrapAndManualStepsTurnEitherWay) {
    plasmaCutterSystem& system = weapon();
    Recorder& heard = system.object().addComponent<Recorder>();
    system.eventOnRotateWeapon.subscribe(&heard, &Recorder::ping);
    system.eventOnFireWeapon.subscribe(&heard, [&heard] { heard.note("fire"); });
    runFrames(1);
    EXPECT_LT(rotorAngle(system, 30), 0.01f);

    // Manual steps of 15 act at once, without frames: 30 + 15 = 45, then twice 15 back gives 15.
    system.rotateRotorToRight();
    EXPECT_LT(rotorAngle(system, 45), 0.01f);
    system.rotateRotorToLeft();
    system.rotateRotorToLeft();
    EXPECT_LT(rotorAngle(system, 15), 0.01f);

    system.useFixedVerticalHorizontalRotations = true;
    // Fixed turns go to 90 from wherever the rotor stands, here 15, and the next one returns to 0.
    system.changeRotorRotation();
    EXPECT_TRUE(system.rotating);
    system.changeRotorRotation();  // Ignored while it turns.
    run(std::chrono::milliseconds(1100));
    EXPECT_FALSE(system.rotating);
    EXPECT_LT(rotorAngle(system, 90), 0.25f);
    system.changeRotorRotation();
    run(std::chrono::milliseconds(1100));
    EXPECT_LT(rotorAngle(system, 0), 0.25f);
    // Two turns were carried out. The call made during the first turn and the three manual steps
    // raised no event.
    EXPECT_EQ(heard.count("ping"), 2);

    system.useFixedVerticalHorizontalRotations = false;
    // More than a full turn: from 0 the rotor goes 400 degrees in the negative direction, and -400
    // is the same rotation as -40.
    system.angleRotationAmount = 400;
    system.changeRotorRotation();
    run(std::chrono::milliseconds(1100));
    EXPECT_LT(rotorAngle(system, -40), 0.25f);

    // Stopped halfway, it may turn again.
    system.angleRotationAmount = 120;
    system.changeRotorRotation();
    runFrames(2);
    // Stopping must clear the flag as well as the motion. If it stayed set, each later turn would
    // be ignored as one made during a turn.
    system.stopChangeRotorRotation();
    EXPECT_FALSE(system.rotating);
    system.changeRotorRotation();
    EXPECT_TRUE(system.rotating);

    system.firePlasmaCutter();
    EXPECT_EQ(heard.count("fire"), 1);
}

}  // namespace
}  // namespace Velmora::testing

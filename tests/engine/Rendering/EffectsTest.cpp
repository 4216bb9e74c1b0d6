/*
 * Plays particle systems, lines and trails over simulated time, and checks them by their particle
 * counts and state or by colours read from a rendered picture. Most tests start from blob, a
 * system stripped of movement and chance, and switch on just the settings they are about. Settings
 * made before the first frame already hold for the first burst, since nothing is emitted until run
 * or runFrames lets time pass. The particle collider is set for the whole class of systems, so the
 * test that sets one takes it away again.
 */
#include "engine/Rendering/LineRenderer.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/TrailRenderer.h"
#include "tests/engine/Rendering/PictureTest.h"

namespace engine {
namespace {

class EffectsTest : public PictureTest {
protected:
    /// One still, solid particle.
    static ParticleSystem& blob(Vec3 position, Color color) {
        ParticleSystem& system = make<ParticleSystem>();
        system.transform().setPosition(position);
        system.burst = 1;
        // Without variation the values below hold exactly, and without fading out the colour stays
        // full for the whole life, so tests can compare sizes and colours directly.
        system.speed = system.variation = system.fadeOut = 0;
        system.size = 1;
        system.shape = ParticleShape::Disc;
        system.color = color;
        return system;
    }
};

TEST_F(EffectsTest, ASystemEmitsForItsDurationAfterItsDelayAndThenGoes) {
    const Ref<ParticleSystem> system = make<ParticleSystem>([](ParticleSystem& sparks) {
        sparks.delay = 0.5f;
        sparks.burst = 5;
        // The 25 particles expected below are the burst of 5 and 20 more, which one second at this
        // rate gives. The odd half keeps the count clear of a rounding edge.
        sparks.rate = 20.5f;
        sparks.lifetime = 3;
        sparks.destroyWhenDone = true;
    });
    run(0.4s);
    EXPECT_EQ(system->particleCount(), 0);
    run(1.5s);
    EXPECT_EQ(system->particleCount(), 25);
    // After 1.9 s the emission is over, but particles that live for 3 s are still about, so the
    // system counts as playing. It may be destroyed only when the last of them is gone, which is
    // so by 4.9 s.
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    run(3s);
    EXPECT_FALSE(system);
}

TEST_F(EffectsTest, DestroyedBusySystemsAreNotAdvancedAgain) {
    const auto fountain = [] {
        ParticleSystem& system = blob({}, Color::red);
        system.loop = true;
        system.burst = 0;
        system.rate = 10;
        system.lifetime = 10;
        return Ref<ParticleSystem>(system);
    };
    blob({}, Color::red).lifetime = 0.5f;  // Done early, so that the others move up the list.
    const Ref<ParticleSystem> first = fountain();
    const Ref<ParticleSystem> second = fountain();
    const Ref<ParticleSystem> third = fountain();
    run(1s);
    // Two ways out are tried: destroyNow on the component itself, and destroy on the whole object,
    // with a frame run before both references are tested.
    destroyNow(first);
    destroy(third->object());
    runFrames();
    ASSERT_FALSE(first);
    ASSERT_FALSE(third);

    // Systems that come next may take the memory of those.
    List<Ref<ParticleSystem>> newcomers;
    for (int count = 0; count < 2; ++count) {
        ParticleSystem& newcomer = blob({}, Color::red);
        newcomer.lifetime = 10;
        newcomers.add(newcomer);
    }
    const int count = second->particleCount();
    run(1s);
    // Ten a second for one second adds 10, and none dies in that time, as each lives for 10 s. A
    // system advanced twice a frame would add about 20.
    EXPECT_NEAR(second->particleCount(), count + 10, 1);
    for (const Ref<ParticleSystem>& newcomer : newcomers)
        EXPECT_NEAR(newcomer->particles()[0].age, 1, 0.05f) << "advanced once a frame";
}

TEST_F(EffectsTest, StopPauseAndPlayReachChildrenUnlessToldNotTo) {
    ParticleSystem& parent = blob({}, Color::red);
    ParticleSystem& child = blob({}, Color::red);
    child.transform().setParent(parent.transform());
    child.loop = true;
    child.rate = 1000;
    child.maxParticles = 30;
    // Called before any frame has run, so the parent never gets to emit its burst, while the child
    // plays on.
    parent.stop(Children::Skip);
    run(0.5s);
    EXPECT_EQ(parent.particleCount(), 0);
    // Half a second at 1000 a second would give hundreds of particles, so the count shows that
    // maxParticles holds.
    EXPECT_EQ(child.particleCount(), 30);

    parent.pause();
    const float age = child.particles().front().age;
    run(2s);
    // Exact equality is meant: a paused system must not age its particles at all, and here the
    // pause came by way of the parent.
    EXPECT_EQ(child.particles().front().age, age);
    parent.play();
    parent.stop();
    // Stopping ends the emission but lets living particles finish, so the parent still counts as
    // running. The child loops, so it could not have run out 1.1 s later unless the stop had
    // reached it too.
    EXPECT_TRUE(parent.isRunning());
    run(1.1s);
    EXPECT_FALSE(parent.isRunning());
}

TEST_F(EffectsTest, APooledEffectBurstsWhereItIsMovedToAfterBeingEnabled) {
    ParticleSystem& system = blob({}, Color::red);
    runFrames();
    system.object().setActive(false);
    system.object().setActive(true);
    // The move comes after the enabling but before the next frame. The burst must therefore wait
    // for the frame, or it would appear at the old place and size.
    system.transform().setPosition({7, 0, 0});
    system.transform().setLocalScale(Vec3::one * 2);
    runFrames();
    ASSERT_EQ(system.particleCount(), 1);
    EXPECT_TRUE(isNear(system.particles()[0].position, {7, 0, 0}));
    EXPECT_FLOAT_EQ(system.looks()[0].size, 2);

    // Playing again adds a second burst to the particle that is still alive instead of replacing
    // it.
    system.play();
    runFrames();
    EXPECT_EQ(system.particleCount(), 2) << "a flash plays again before its duration is over";
}

TEST_F(EffectsTest, ParticlesBornSpinningTurnOnWhenTheSettingIsTakenAway) {
    ParticleSystem& system = blob({}, Color::red);
    system.lifetime = 10;
    system.spin = 90;
    system.randomAngle = false;
    runFrames();
    ASSERT_EQ(system.particleCount(), 1);
    const ParticleLook born = system.looks()[0];
    // The direction of the turn is left open, so only the amount of spin is tested.
    ASSERT_GT(std::abs(born.spin), 10);

    system.spin = 0;
    system.emit(1);
    run(0.5s);
    // A particle keeps the spin it was born with: at 90 degrees a second it has turned 45 further
    // after half a second. The one emitted after the setting went to 0 has no spin to keep.
    EXPECT_NEAR(system.looks()[0].angle, born.angle + born.spin * 0.5f, 1);
    EXPECT_EQ(system.looks()[1].angle, 0) << "born still";
}

TEST_F(EffectsTest, ACopyOfARunningSystemStartsWithoutParticlesAndDrawsItsOwn) {
    ParticleSystem& original = blob({}, Color::red);
    original.burst = 3;
    original.speed = 1;
    original.lifetime = 10;
    runFrames();
    ASSERT_EQ(original.particleCount(), 3);

    const Ref<ParticleSystem> copy = instantiate(Ref<ParticleSystem>(original));
    EXPECT_EQ(copy->particleCount(), 0);
    runFrames();
    ASSERT_EQ(copy->particleCount(), 3) << "the copy plays on its own";
    EXPECT_EQ(original.particleCount(), 3);
    // Differing velocities show that the copy drew its own random directions and did not repeat
    // the original's.
    EXPECT_FALSE(isNear(copy->particles()[0].velocity, original.particles()[0].velocity));
}

TEST_F(EffectsTest, ParticlesBounceAndTellWhatTheyHit) {
    struct Floor : Component {
        int hits = 0;
        void onParticleCollision(SceneObject&) override { ++hits; }
    };
    // Static, so that the collider below, which captures nothing, can still reach it.
    static Ref<Floor> floor;
    floor = make<Floor>();
    ParticleSystem::setCollider([](Vec3, Vec3 to, LayerMask) -> std::optional<ParticleHit> {
        // Acts as an endless floor at y = 0. A step that ends above it or on it hits nothing; any
        // other is reported as a hit straight above its end, with the normal pointing up.
        if (to.y >= 0) return std::nullopt;
        return ParticleHit{to.withY(0), Vec3::up, floor->object()};
    });
    ParticleSystem& system = blob({0, 1, 0}, Color::red);
    system.gravity = 1;
    system.collidesWith = LayerMask::all;
    // A fall of 1 m under the earth's gravity takes about 0.45 s, so this ends shortly after the
    // first bounce and before a second one.
    run(0.55s);
    EXPECT_EQ(floor->hits, 1);
    EXPECT_GT(system.particles()[0].position.y, 0);
    // Otherwise the systems of later tests would go on asking a collider that refers to this
    // test's floor.
    ParticleSystem::setCollider(nullptr);
}

TEST_F(EffectsTest, CoveringAndGlowingParticlesAndLinesShareOneDrawCall) {
    camera.backgroundColor = Color::blue;
    blob({-1, 0, 5}, Color::red);
    // Glow adds light instead of covering: red on the blue background becomes (1, 0, 1), where the
    // other particle stays plain red.
    blob({1, 0, 5}, Color::red).glow = 1;
    LineRenderer& line = make<LineRenderer>();
    // The first point is given twice, so one piece of the line has no length and no direction. It
    // must not spoil the rest.
    line.points = {{-2, 2, 5}, {-2, 2, 5}, {2, 2, 5}};
    line.setWidth(0.6f);
    line.setColor(Color::green);
    line.soft = false;
    runFrames();

    const Shared<Image> picture = Graphics::screenshot();
    EXPECT_EQ(Graphics::statistics().drawCalls, 2) << "the effects, and the copy to the screen";
    EXPECT_TRUE(looks(colorAt(*picture, {-1, 0, 5}), Color::red));
    EXPECT_TRUE(looks(colorAt(*picture, {1, 0, 5}), {1, 0, 1}));
    EXPECT_TRUE(looks(colorAt(*picture, {0, 2, 5}), Color::green));
    EXPECT_TRUE(looks(colorAt(*picture, {0, 0, 5}), Color::blue));
}

TEST_F(EffectsTest, MeshParticlesAreSolid) {
    ParticleSystem& debris = blob({0, 0, 5}, Color::green);
    debris.mesh = Mesh::primitive(Primitive::Cube);
    runFrames();
    EXPECT_GT(colorAt({0, 0, 5}).g, 0.4f);
}

TEST_F(EffectsTest, AMeshParticleThatComesAtTheCameraIsLeftOutRatherThanFillingThePicture) {
    ParticleSystem& far = blob({0, 0, 5}, Color::green);
    far.mesh = Mesh::primitive(Primitive::Cube);
    // Stands right in front of the far cube, so the middle of the picture turns red if it is
    // drawn. Its size is a quarter of its distance (0.2 / 0.8), against 0.08 for the one aside
    // (0.2 / 2.5).
    ParticleSystem& near = blob({0, 0, 0.8f}, Color::red);
    near.mesh = Mesh::primitive(Primitive::Cube);
    near.size = 0.2f;
    ParticleSystem& aside = blob({1.5f, 0, 2.5f}, Color::red);
    aside.mesh = Mesh::primitive(Primitive::Cube);
    aside.size = 0.2f;
    runFrames();
    EXPECT_GT(colorAt({0, 0, 5}).g, 0.4f);
    EXPECT_LT(colorAt({0, 0, 5}).r, 0.1f);
    // One as small a little farther off is drawn.
    EXPECT_GT(colorAt({1.5f, 0, 2.5f}).r, 0.4f);
}

TEST_F(EffectsTest, ASmallSpriteThatAsksForItFadesOutBeforeItTakesMoreThanItsPartOfThePicture) {
    // Flakes a fifth of a metre across, a metre from the camera: each takes about a sixth of the picture's height.
    // One that may take a twelfth is gone; one that may take a third, and one as small four metres off, still show.
    const struct {
        Vec3 at;
        float largestPart;
        bool shows;
    } cases[] = {
        {{0, 0, 1}, 0, true},
        {{-0.3f, 0, 1}, 0.08f, false},
        {{0.3f, 0, 1}, 0.33f, true},
        {{0, 0.6f, 4}, 0.08f, true},
    };
    for (const auto& test : cases) {
        ParticleSystem& flake = blob(test.at, Color::red);
        flake.size = 0.2f;
        flake.largestPart = test.largestPart;
    }
    runFrames();
    for (const auto& test : cases)
        EXPECT_EQ(colorAt(test.at).r > 0.4f, test.shows) << toText(test.at) << " " << colorAt(test.at).r;
}

TEST_F(EffectsTest, AStreakIsWeighedByItsLengthAgainstItsPartOfThePicture) {
    // Drops a twentieth of a metre across, a metre from the camera, each allowed a twelfth of the picture: one that
    // stands still is a speck and shows; one that flies past with a streak over half a metre long is gone.
    ParticleSystem& still = blob({0.3f, 0, 1}, Color::red);
    ParticleSystem& flying = blob({-0.3f, 0, 1}, Color::red);
    for (ParticleSystem* drop : {&still, &flying}) {
        drop->size = 0.05f;
        drop->largestPart = 0.08f;
    }
    // Turned so that it flies across the view. The streak is speed times stretch, 3 * 0.2 = 0.6 m,
    // and seen from the side it takes far more than the allowed part of the picture.
    flying.transform().setRotation(Quat::angleAxis(90, Vec3::up));
    flying.angle = 0;
    flying.speed = 3;
    flying.stretch = 0.2f;
    runFrames();
    EXPECT_GT(colorAt({0.3f, 0, 1}).r, 0.4f);
    EXPECT_LT(colorAt({-0.3f, 0, 1}).r, 0.1f);
}

TEST_F(EffectsTest, ATrailMarksTheWayForItsTime) {
    TrailRenderer& trail = make<TrailRenderer>();
    trail.setWidth(1);
    trail.setColor(Color::red);
    for (float x = -2; x <= 2; x += 0.5f) {
        trail.transform().setPosition({x, 0, 5});
        // A frame after each step lets the trail take note of the place; without it only the last
        // position would count.
        runFrames();
    }
    EXPECT_GT(colorAt({-1, 0, 5}).r, 0.8f);
    // The trail's object now rests at x = 2, so the mark at x = -1 has to vanish by its age alone.
    run(0.6s);
    EXPECT_TRUE(looks(colorAt({-1, 0, 5}), Color::black));
}

}  // namespace
}  // namespace engine

/*
 * Checks shadows, lamps and fog by comparing colours on a large grey ground, with each test run
 * once at low and once at high quality. Expectations are mostly relative, such as shadow against
 * sunlight or lamp against dark, so that they hold for both.
 */
#include "engine/Rendering/Environment.h"
#include "tests/engine/Rendering/PictureTest.h"

namespace engine {
namespace {

class LightingTest : public PictureTest, public testing::WithParamInterface<Quality> {
protected:
    // The quality is set before the first picture is drawn. The camera looks straight down from 7
    // m, and the ground's centre lies half its thickness below zero, so its surface is at y = 0.
    LightingTest() {
        Graphics::setQuality(GetParam());
        camera.transform().setPose({0, 7, 0}, Quat::euler(90, 0, 0));
        place(Primitive::Cube, {0, -0.5f, 0}, Color::grey, Shading::Lit).transform().setLocalScale({40, 1, 40});
    }
};

TEST_P(LightingTest, SomethingOutOfViewCastsAShadowAndTheRestOfTheGroundIsEvenlyLit) {
    addSun({1, -1, 0});
    // Too far aside for the camera to see. Along the sun's direction it drops 9 m while moving 9 m
    // to the right, so its shadow falls on the origin.
    MeshRenderer& caster = place(Primitive::Cube, {-9, 9, 0}, Color::white, Shading::Lit);
    const Shared<Image> picture = Graphics::screenshot();
    const Color sunny = colorAt(*picture, {3, 0, 0});
    EXPECT_LT(colorAt(*picture, Vec3::zero).r, sunny.r * 0.75f);
    // These rows lie clear of the shadow in the middle, so any unevenness here would be a false
    // shadow.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < picture->width(); ++x)
            ASSERT_TRUE(looks(picture->pixel(x, y), sunny, 0.01f)) << x << " " << y;

    caster.castsShadows = false;
    EXPECT_TRUE(looks(colorAt(Vec3::zero), sunny));
}

TEST_P(LightingTest, ShadowEdgesHoldStillWhileTheShadowMapMoves) {
    addSun({1, -2, 0.3f});
    place(Primitive::Sphere, {-4, 8, 0}, Color::white, Shading::Lit);
    camera.orthographic = true;
    camera.orthographicSize = 1;
    const Shared<Image> before = Graphics::screenshot();
    // Moving an orthographic camera along its own view leaves the picture of the ground unchanged,
    // so any difference between the two can come only from the shadows.
    camera.transform().translate({0, 0, 0.37f});
    const Shared<Image> after = Graphics::screenshot();

    // The sphere's shadow is centred near z = 1.2: over a drop of 8 m the sun moves it by 4 in x
    // and 1.2 in z.
    EXPECT_LT(colorAt(*after, {0, 0, 0.9f}).r, colorAt(*after, {0, 0, -0.9f}).r * 0.75f);
    for (int y = 0; y < after->height(); ++y)
        for (int x = 0; x < after->width(); ++x) ASSERT_TRUE(looks(after->pixel(x, y), before->pixel(x, y), 0.02f));
}

TEST_P(LightingTest, LampsReachAsFarAsTheirRangeAndCone) {
    const Color dark = colorAt(Vec3::zero);
    Light& lamp = make<Light>();
    lamp.color = Color::red;
    lamp.range = 4;
    lamp.transform().setPose({0, 1, 0}, Quat::euler(90, 0, 0));
    EXPECT_GT(colorAt({1.5f, 0, 0}).r, dark.r + 0.08f);
    // From a height of 1 m this point is 4.6 m away, beyond the range of 4, while the one at 1.5
    // is 1.8 m away. For the spot, that nearer point lies 56 degrees off the axis, outside the
    // cone.
    EXPECT_TRUE(looks(colorAt({4.5f, 0, 0}), dark));

    lamp.kind = Light::Kind::Spot;
    EXPECT_GT(colorAt(Vec3::zero).r, dark.r + 0.3f);
    EXPECT_TRUE(looks(colorAt({1.5f, 0, 0}), dark));
}

TEST_P(LightingTest, FarGroundMeltsIntoTheHorizonUnderABlueSky) {
    Environment& environment = make<Environment>();
    environment.fogStart = 2;
    environment.fogEnd = 15;
    environment.cloudiness = 0;
    camera.background = Camera::Background::Sky;
    camera.transform().setPose({0, 2, 0}, Quat::identity);
    const Shared<Image> picture = Graphics::screenshot();
    EXPECT_TRUE(looks(colorAt(*picture, {0, 0, 14.5f}), environment.horizonColor));
    EXPECT_TRUE(looks(colorAt(*picture, {0, 2, 100}), environment.horizonColor));
    EXPECT_TRUE(looks(colorAt(*picture, {0, 57, 100}), environment.skyColor, 0.1f));
    // Only about 4.5 m away, little past the start of the fog, so the ground must keep most of its
    // own colour.
    EXPECT_LT(colorAt(*picture, {0, 0, 4}).b, 0.65f);
}

INSTANTIATE_TEST_SUITE_P(Qualities, LightingTest, testing::Values(Quality::Low, Quality::High));

}  // namespace
}  // namespace engine

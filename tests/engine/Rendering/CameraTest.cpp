/*
 * Renders small scenes and checks single pixels, through screenshots, render textures and, in one
 * test, a painter driven directly. Positions follow from a picture 160 pixels wide and 120 high
 * whose rows count from the bottom, so (80, 60) is the middle. The fixture supplies one camera,
 * and tests that need another picture add cameras with their own viewport, layers or target.
 */
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Private/Device/GpuContext.h"
#include "engine/Rendering/Private/Pipeline/QualitySettings.h"
#include "engine/Rendering/Private/Pipeline/ScenePainter.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Rendering/Texture.h"
#include "tests/engine/Rendering/PictureTest.h"

namespace engine {
namespace {

using CameraTest = PictureTest;

TEST_F(CameraTest, ScreenPointsAndRaysAgreeWithThePicture) {
    camera.transform().setPose({1, 2, 3}, Quat::euler(20, 70, 5));
    camera.viewport = {0.5f, 0, 0.5f, 1};
    // One to the right, two down and six ahead in the camera's own space. The depth on screen must
    // therefore be 6, measured along the view axis, and not the longer straight distance.
    const Vec3 point = camera.transform().pointToWorld({1, -2, 6});
    place(Primitive::Sphere, point, Color::red);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.worldToScreen(point);
        // The viewport covers x from 80 to 160, with its middle at 120. The point lies to the
        // right of that middle and below it.
        EXPECT_GT(onScreen.x, 120);
        EXPECT_LT(onScreen.y, 60);
        EXPECT_NEAR(onScreen.z, 6, 1e-4f);
        EXPECT_TRUE(isNear(camera.screenToWorld(onScreen), point));
        const Ray ray = camera.screenRay(onScreen.xy());
        // An orthographic ray starts at a different place for each pixel, so the distance is taken
        // from the ray's origin and not from the camera.
        EXPECT_TRUE(isNear(ray.at(distance(ray.origin, point)), point));
        EXPECT_TRUE(looks(colorAt(point), Color::red));
    }
    // A point behind the camera is told apart by its negative depth.
    EXPECT_LT(camera.worldToScreen(camera.transform().pointToWorld(Vec3::back)).z, 0);
}

TEST_F(CameraTest, TheMainCameraIsTheOldestActiveOneWithTheTag) {
    EXPECT_FALSE(Camera::main());
    Camera& second = make<Camera>();
    second.object().setTag("MainCamera");
    camera.object().setTag("MainCamera");
    // Disabling the older camera passes the role to the second. Enabling it again gives the role
    // back, so what counts is age, not the order of tagging or enabling.
    camera.setEnabled(false);
    EXPECT_EQ(Camera::main().get(), &second);
    camera.setEnabled(true);
    EXPECT_EQ(Camera::main().get(), &camera);
}

TEST_F(CameraTest, CamerasStackByDepthEachWithItsOwnLayers) {
    constexpr int weaponLayer = 29;
    place(Primitive::Cube, {0, 0, 3}, Color::red);
    // The green cube is farther away and would be hidden by the red one if both were drawn with
    // the same depth buffer.
    place(Primitive::Cube, {0, 0, 9}, Color::green).object().setLayer(weaponLayer);
    camera.cullingMask = LayerMask::of(weaponLayer);
    EXPECT_TRUE(looks(colorAt({0, 0, 1}), Color::green));

    Camera& under = make<Camera>();
    // The lower depth is drawn first, so this camera lays down the red cube before the other adds
    // the green one.
    under.depth = -1;
    under.cullingMask = ~camera.cullingMask;
    camera.background = Camera::Background::KeepPicture;
    // The colours are kept but the depth is cleared, so the far green cube covers the near red
    // one.
    EXPECT_TRUE(looks(colorAt({0, 0, 1}), Color::green));
    // At 0.4 / 2.5 = 0.16 to the side the ray misses the far cube, which reaches to about 0.5 /
    // 8.5 = 0.06, and the picture kept from below shows.
    EXPECT_TRUE(looks(colorAt({0.4f, 0, 2.5f}), Color::red));
    camera.background = Camera::Background::KeepPictureAndDepth;
    // With the depth kept as well, the cube at 3 hides the one at 9 again.
    EXPECT_TRUE(looks(colorAt({0, 0, 1}), Color::red));
}

TEST_F(CameraTest, AnEffectHoldsWithinItsViewport) {
    camera.backgroundColor = Color::green;
    Camera& right = make<Camera>();
    right.viewport = {0.5f, 0, 0.5f, 1};
    right.background = Camera::Background::Color;
    right.backgroundColor = Color::red;
    right.effect.saturation = 0;
    const Shared<Image> picture = Graphics::screenshot();
    // An effect that ran over the whole picture would have turned this green grey too.
    EXPECT_TRUE(looks(picture->pixel(70, 60), Color::green));
    // Without saturation pure red becomes the grey of its share in brightness, 0.3.
    EXPECT_TRUE(looks(picture->pixel(90, 60), {0.3f, 0.3f, 0.3f}));
}

TEST_F(CameraTest, BlocksTakeTheColourOfTheirMiddleAndShowTheirPicture) {
    // White up to x = 70: the block from 40 to 80 is white, as its middle is.
    const Vec3 edge = camera.screenToWorld({70, 60, 2});
    // The quad is 4 wide, so a centre 2 to the left of the edge puts its right side exactly there.
    place(Primitive::Quad, {edge.x - 2, 0, 2}, Color::white).transform().setLocalScale(Vec3::one * 4);
    EXPECT_TRUE(looks(Graphics::screenshot()->pixel(75, 60), Color::black));

    // Four blocks across 160 pixels are 40 wide each. Pixel 75 takes the colour at 60, which is
    // white, and pixel 85 the one at 100, which is black.
    camera.effect.blocks = 4;
    Shared<Image> picture = Graphics::screenshot();
    EXPECT_TRUE(looks(picture->pixel(75, 60), Color::white));
    EXPECT_TRUE(looks(picture->pixel(85, 60), Color::black));
    EXPECT_TRUE(looks(picture->pixel(75, 110), Color::white)) << "square blocks, three up";

    // A picture of a block with a dark left half.
    const Shared<Image> tile = makeShared<Image>(2, 1, Color::white);
    tile->setPixel(0, 0, Color::black);
    // Smooth sampling would blend the dark and the light half into each other.
    tile->smooth = false;
    camera.effect.blockPicture = makeShared<Texture>(tile);
    picture = Graphics::screenshot();
    // The tile is stretched over the block from 40 to 80, so its dark half covers 40 to 60.
    EXPECT_TRUE(looks(picture->pixel(45, 60), Color::black));
    EXPECT_TRUE(looks(picture->pixel(75, 60), Color::white));
}

TEST_F(CameraTest, ARenderTextureCanBeShownAndReadBackWithItsTransparency) {
    Camera& studio = make<Camera>();
    // There is no target yet, and rendering by hand has nowhere to put the picture.
    EXPECT_THROW(studio.render(), Error);
    // Far to the side, so that neither camera sees what is placed for the other.
    studio.transform().setPosition({100, 0, 0});
    studio.background = Camera::Background::Color;
    studio.backgroundColor = Color::clear;
    studio.target = makeShared<RenderTexture>(32, 32);
    // The cube spans y from 0 to 1 and fills just the upper half of the view: row 24 of 32 is
    // green, row 8 stays transparent.
    place(Primitive::Cube, {100, 0.5f, 2}, Color::green);
    studio.render();
    const Shared<Image> picture = Image::decode(studio.target->image()->encodePng());
    EXPECT_EQ(picture->pixel(16, 24), Color::green);
    EXPECT_EQ(picture->pixel(16, 8), Color::clear);

    place(Primitive::Quad, {0, 0, 2}, Color::white).material()->texture = studio.target;
    EXPECT_TRUE(looks(colorAt({0, 0.25f, 2}), Color::green));
}

TEST_F(CameraTest, AFullScreenPassCopiesAPictureThroughAMaterialsEffect) {
    Camera& studio = make<Camera>();
    studio.transform().setPosition({100, 0, 0});
    studio.background = Camera::Background::Color;
    studio.backgroundColor = Color::blue;
    studio.target = makeShared<RenderTexture>(32, 32);
    place(Primitive::Cube, {100, 0.5f, 2}, Color::white);
    studio.render();
    RenderTexture copy(32, 32);

    Material pass;
    pass.setColor("_Color", Color(0.5f, 1, 1));
    Graphics::blit(*studio.target, copy, ScreenEffect::of(pass));
    // The effect multiplies: white becomes (0.5, 1, 1), while blue has nothing but its third
    // channel, which is multiplied by 1, and stays.
    Shared<Image> picture = copy.image();
    EXPECT_TRUE(looks(picture->pixel(16, 24), {0.5f, 1, 1}));
    EXPECT_TRUE(looks(picture->pixel(16, 4), Color::blue));

    // Together the colours give (0.5, 1, 1) * (1, 0, 0) = (0.5, 0, 0), which leaves nothing of the
    // blue.
    pass.setColor("_TintColor", Color::red);
    pass.setColor("BlockCount", {2, 2, 0, 0});
    Graphics::blit(*studio.target, copy, ScreenEffect::of(pass));
    picture = copy.image();
    EXPECT_TRUE(looks(picture->pixel(16, 24), {0.5f, 0, 0})) << "both colours multiply";
    EXPECT_TRUE(looks(picture->pixel(16, 4), Color::black));
    EXPECT_EQ(ScreenEffect::of(pass).blocks, 2);
    // A picture cannot be read and written in the same pass, so copying it onto itself is refused.
    EXPECT_THROW(Graphics::blit(copy, copy, {}), Error);
}

TEST_F(CameraTest, AMaterialsEffectIsReadUnderTheNamesItsShaderGivesAndAMissingColourChangesNothing) {
    Material pass;
    pass.setColor("Shade", Color::red);
    // The block count is the first component; the 7 is not used.
    pass.setColor("Cells", {12, 7, 0, 0});
    const Shared<Texture> stitch = makeShared<Texture>(makeShared<Image>(2, 2, Color::white));
    pass.setTexture("Stitch", stitch);

    const ScreenEffect named =
        ScreenEffect::of(pass, {.color = "Shade", .tint = "Glow", .blockCount = "Cells", .blockPicture = "Stitch"});
    EXPECT_EQ(named.color, Color::red) << "no \"Glow\" leaves the red as it is";
    EXPECT_EQ(named.blocks, 12);
    EXPECT_EQ(named.blockPicture, stitch);
    // Empty names find nothing, which must give the same as a default effect.
    EXPECT_EQ(ScreenEffect::of(pass, {.color = {}, .tint = {}, .blockCount = {}, .blockPicture = {}}), ScreenEffect());
    EXPECT_EQ(ScreenEffect::of(pass).blocks, 0) << "the standard names are not these";
}

TEST_F(CameraTest, SlantedEdgesAreSmoothed) {
    place(Primitive::Quad, {0, 0, 2}, Color::white).transform().setEulerAngles({0, 0, 20});
    for (const Quality quality : {Quality::Low, Quality::High}) {
        Graphics::setQuality(quality);
        const Shared<Image> picture = Graphics::screenshot();
        // White on black has no bytes in between except where the slanted edge is smoothed, and
        // both qualities have to do that.
        EXPECT_GT(std::ranges::count_if(picture->bytes(), [](int byte) { return byte > 40 && byte < 215; }), 300);
    }
}

// The window shows the picture of the frame before at that moment, which must not have been drawn over yet.
TEST_F(CameraTest, TheScreenIsHandedOverOnceBeforeAnythingIsDrawnIntoIt) {
    GpuContext::require();
    ScenePainter painter;
    const Framebuffer screen(160, 120, Framebuffer::Layout::Color);
    const Destination destination{screen.name(), screen.width(), screen.height()};
    const auto middle = [&] { return screen.read()->pixel(80, 60); };
    struct Case {
        List<Ref<Camera>> cameras;
        Color before, after;
    };
    // The second case has no camera: the handover must still happen, and the screen is then filled
    // with the black passed in.
    for (const Case& drawn : {Case{{camera}, Color::red, Color::green}, Case{{}, Color::green, Color::black}}) {
        camera.backgroundColor = drawn.before;
        // Puts the earlier picture on the screen, without a callback, so that the next call has
        // something to hand over.
        painter.drawScreen({camera}, destination, Color::black, QualitySettings::of(Quality::Low));
        camera.backgroundColor = drawn.after;
        List<Color> shown;
        painter.drawScreen(drawn.cameras, destination, Color::black, QualitySettings::of(Quality::Low),
                           [&] { shown.add(middle()); });
        // Asserted and not just expected, because front() below needs an element.
        ASSERT_EQ(shown.count(), 1);
        EXPECT_TRUE(looks(shown.front(), drawn.before));
        EXPECT_TRUE(looks(middle(), drawn.after));
    }
}

TEST_F(CameraTest, FramesWithoutAWindowDrawNothing) {
    place(Primitive::Cube, {0, 0, 3}, Color::red);
    // Compared with the state before, since an earlier test in the same process may already have
    // made a device.
    const bool hadDevice = Graphics::hasDevice();
    runFrames(3);
    EXPECT_EQ(Graphics::statistics().drawCalls, 0);
    EXPECT_EQ(Graphics::hasDevice(), hadDevice);
}

}  // namespace
}  // namespace engine

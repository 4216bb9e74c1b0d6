/*
 * Places meshes, skins and terrain before the camera, renders, and compares single pixels,
 * averages over a patch, or the counts of triangles and draw calls. Many tests render, change one
 * setting and render again, so they also check that the renderer notices changes to objects it has
 * drawn before. The statistics describe the latest frame, and both colorAt and screenshot render
 * one, so the order of reading matters. Where shading or stippling alters a colour, the unfaded
 * picture is measured first and serves as the yardstick.
 */
#include "engine/Assets/MeshSource.h"
#include "engine/Assets/TerrainData.h"
#include "engine/Rendering/DetailGroup.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Rendering/Terrain.h"
#include "engine/Scene/Tween.h"
#include "tests/engine/Rendering/PictureTest.h"

namespace engine {
namespace {

// A point on the camera's line of sight. Anything on that line lands on the same pixel, so
// colorAt(ahead) tells what shows in the middle of the picture, at whatever depth it stands.
constexpr Vec3 ahead{0, 0, 5};

using MeshDrawingTest = PictureTest;

TEST_F(MeshDrawingTest, NearThingsHideFarOnesAndSeeThroughOnesBlendBackToFront) {
    // Placed before the farther quad, so that blending in the order of creation would give the
    // wrong mix.
    place(Primitive::Quad, {0, 0, 3}, Color::red.withAlpha(0.5f)).material()->blend = Blend::Alpha;
    place(Primitive::Quad, {0, 0, 4}, Color::green.withAlpha(0.5f)).material()->blend = Blend::Alpha;
    place(Primitive::Cube, {0, 0, 6}, Color::blue);
    MeshRenderer& hidden = place(Primitive::Cube, {0, 0, 9}, Color::white);
    for (const Quality quality : {Quality::Low, Quality::High}) {
        Graphics::setQuality(quality);
        // From the back: blue, then half green gives (0, 0.5, 0.5), then half red gives (0.5,
        // 0.25, 0.25).
        EXPECT_TRUE(looks(colorAt(ahead), {0.5f, 0.25f, 0.25f}));
    }

    hidden.material()->onTop = true;
    EXPECT_TRUE(looks(colorAt(ahead), Color::white));
}

TEST_F(MeshDrawingTest, OnlyFrontFacesShowAlsoWhenMirrored) {
    MeshRenderer& quad = place(Primitive::Quad, ahead, Color::red);
    // A negative scale reverses the winding of the triangles, so the test for front faces has to
    // be reversed with it or the quad would vanish.
    quad.transform().setLocalScale({-1, 1, 1});
    EXPECT_TRUE(looks(colorAt(ahead), Color::red));
    quad.transform().setEulerAngles({0, 180, 0});
    EXPECT_TRUE(looks(colorAt(ahead), Color::black));
    quad.material()->doubleSided = true;
    EXPECT_TRUE(looks(colorAt(ahead), Color::red));
}

TEST_F(MeshDrawingTest, FollowsEveryChangeAfterItHasSettledOnTheDevice) {
    MeshRenderer& cube = place(Primitive::Cube, ahead, Color::red);
    // Ten frames without a change give the renderer time to treat the cube as settled, so that
    // each change below has to get through whatever it has kept.
    const auto settle = [] {
        for (int frame = 0; frame < 10; ++frame) Graphics::drawFrame();
    };
    settle();
    EXPECT_TRUE(looks(colorAt(ahead), Color::red));
    cube.properties.colors["_BaseColor"] = Color::green;
    EXPECT_TRUE(looks(colorAt(ahead), Color::green));

    settle();
    cube.transform().setPosition({2, 0, 5});
    EXPECT_TRUE(looks(colorAt(ahead), Color::black));

    settle();
    Mesh& mesh = cube.getComponent<MeshSource>()->ownMesh();
    // The object stands at x = 2 now, so shifting its vertices by -2 brings the cube back to the
    // middle without touching the transform.
    for (Vec3& position : mesh.positions) position.x -= 2;
    mesh.commit();
    EXPECT_TRUE(looks(colorAt(ahead), Color::green));

    // Enough to overflow the store that holds the cube.
    for (int count = 0; count < 300; ++count) place(Primitive::Sphere, {2, 0, 8}, Color::blue);
    settle();
    EXPECT_TRUE(looks(colorAt(ahead), Color::green));
    EXPECT_TRUE(looks(colorAt({2, 0, 8}), Color::blue));
}

TEST_F(MeshDrawingTest, ThingsOfManyShapesAndColoursShareADrawCallAndUnseenOnesCostNothing) {
    for (float step = 0; step < 40; ++step)
        place(toInt(step) % 2 ? Primitive::Cube : Primitive::Sphere, {0, 0, 5 + step}, {step / 40, 0, 1}, Shading::Lit);
    Graphics::drawFrame();
    const FrameStatistics before = Graphics::statistics();
    EXPECT_EQ(before.renderers, 40);
    EXPECT_EQ(before.drawCalls, 2) << "the scene, and its copy to the screen";

    // Four things that must add no triangles, each for its own reason: behind the camera, too
    // small at its distance, beyond its own draw distance, and disabled.
    place(Primitive::Cube, {0, 0, -5}, Color::red);
    place(Primitive::Cube, {0, 0, 100}, Color::red).transform().setLocalScale(Vec3::one * 0.1f);
    place(Primitive::Cube, {0, 0, 20}, Color::red).drawDistance = 10;
    place(Primitive::Cube, ahead, Color::red).setEnabled(false);
    Graphics::drawFrame();
    EXPECT_EQ(Graphics::statistics().triangles, before.triangles);
}

TEST_F(MeshDrawingTest, AFarMeshGivesWayToItsSimplerLevel) {
    MeshRenderer& ball = place(Primitive::Sphere, {0, 0, 12}, Color::red);
    ball.detailLevels = {{10, Mesh::primitive(Primitive::Quad)}};
    Graphics::drawFrame();
    // At 12 m the ball is past the level's distance of 10, so the quad with its two triangles
    // stands in. At 5 m the full sphere is back.
    EXPECT_EQ(Graphics::statistics().triangles, 3) << "two, and one that covers the screen";
    ball.transform().setPosition(ahead);
    Graphics::drawFrame();
    EXPECT_GT(Graphics::statistics().triangles, 20);
}

TEST_F(MeshDrawingTest, ASkinFollowsItsBonesAndShapesEvenFarFromItsObject) {
    // A copy, because the shared primitive must not get the bones and shapes added below.
    const Shared<Mesh> mesh = makeShared<Mesh>(*Mesh::primitive(Primitive::Quad));
    mesh->bindPoses.resize(2);
    // The comparison serves as the bone's index: vertices in the upper half follow bone 1 and the
    // rest bone 0, each with its full weight.
    for (const Vec3 position : mesh->positions) mesh->skinWeights.push_back({{position.y > 0}, {1}});
    mesh->blendShapes = {{"Right", std::vector<Vec3>(mesh->positions.size(), {2, 0, 0})}};
    mesh->commit();

    SkinnedMeshRenderer& skin = make<SkinnedMeshRenderer>();
    // Far behind the camera. The bones alone decide where the skin appears, so hiding it by its
    // object's position would be wrong.
    skin.transform().setPosition({0, 0, -50});
    skin.mesh = mesh;
    skin.material()->shading = Shading::Unlit;
    for (int bone = 0; bone < 2; ++bone) skin.bones.add(SceneObject::create("Bone").transform());
    for (const Ref<Transform>& bone : skin.bones) bone->setPosition(ahead);
    EXPECT_TRUE(looks(colorAt({0, 1.5f, 5}), Color::black));

    // Raising the upper bone stretches the quad: its lower edge stays at -0.5 and its upper edge
    // rises to 1.5 + 0.5 = 2.
    skin.bones[1]->setPosition({0, 1.5f, 5});
    EXPECT_TRUE(looks(colorAt({0, 1.5f, 5}), Color::white));
    EXPECT_TRUE(looks(colorAt({0, -0.3f, 5}), Color::white));
    // The baked mesh is relative to the object, which stands at z = -50, so bones at z = 5 give
    // 55.
    EXPECT_TRUE(isNear(skin.bakeMesh()->bounds().max(), {0.5f, 2, 55}));

    skin.blendShapeWeights = {1};
    EXPECT_TRUE(looks(colorAt({2, 0, 5}), Color::white));
    // Bones scaled to nothing draw all vertices together into points, and no surface is left to
    // see.
    for (const Ref<Transform>& bone : skin.bones) bone->setLocalScale(Vec3::zero);
    EXPECT_TRUE(looks(colorAt({2, 0, 5}), Color::black));
}

TEST_F(MeshDrawingTest, TexturesStandUprightCutOutAndFollowTheirImage) {
    const Shared<Image> image = makeShared<Image>(2, 2, Color::red);
    // Without smoothing each quarter of the quad shows exactly one pixel, so the colours can be
    // compared directly.
    image->smooth = false;
    image->setPixel(1, 1, Color::clear);
    place(Primitive::Cube, {0, 0, 3}, Color::blue).transform().setLocalScale({3, 3, 1});
    const Shared<Material> material = place(Primitive::Quad, {0, 0, 2}, Color::white).material();
    material->setTexture("_BaseMap", makeShared<Texture>(image));
    material->blend = Blend::Cutout;
    // The clear pixel is the upper right one, as rows count from the bottom. It is cut out, and
    // the blue cube behind shows.
    EXPECT_TRUE(looks(colorAt({0.25f, 0.25f, 2}), Color::blue));
    EXPECT_TRUE(looks(colorAt({0.25f, -0.25f, 2}), Color::red));

    // Only the image is changed, after it has been drawn. Texture and material stay the same, yet
    // the new pixel must reach the screen.
    image->setPixel(1, 0, Color::green);
    EXPECT_TRUE(looks(colorAt({0.25f, -0.25f, 2}), Color::green));
}

TEST_F(MeshDrawingTest, AFineTextureSeenFromAfarShowsItsAverageColour) {
    // Sides that halve unevenly, too: 72 by 45 pixels of red and green lines, a pixel wide.
    const Shared<Image> image = makeShared<Image>(72, 45, Color::red);
    for (int y = 0; y < image->height(); ++y)
        for (int x = 1; x < image->width(); x += 2) image->setPixel(x, y, Color::green);
    const Shared<Material> material = place(Primitive::Quad, {0, 0, 30}, Color::white).material();
    material->setTexture("_BaseMap", makeShared<Texture>(image));
    for (const Quality quality : {Quality::Low, Quality::High}) {
        Graphics::setQuality(quality);
        // Odd columns are green and even ones red, so the mean is half of each. Picking single
        // texels at this distance would give one of the two colours instead.
        EXPECT_TRUE(looks(colorAt({0, 0, 30}), {0.5f, 0.5f, 0}, 0.08f));
    }
}

TEST_F(MeshDrawingTest, OutlinesSurroundAndHologramsLetTheBackgroundThrough) {
    camera.backgroundColor = Color::red;
    const Shared<Material> material = place(Primitive::Cube, {0, 0, 3}, Color::green, Shading::Outline).material();
    material->outlineColor = Color::blue;
    material->outlineWidth = 0.5f;
    EXPECT_GT(colorAt({0.4f, 0, 2.5f}).g, 0.4f);
    // At this depth the point lies just outside the cube's silhouette but within the outline's
    // width.
    EXPECT_TRUE(looks(colorAt({0.65f, 0, 2.7f}), Color::blue));

    material->shading = Shading::Hologram;
    material->color = Color::green.withAlpha(0.5f);
    const Color through = colorAt({0, 0, 3});
    EXPECT_GT(through.r, 0.2f);
    EXPECT_GT(through.g, 0.3f);
}

TEST_F(MeshDrawingTest, AStippledSurfaceShowsItsShareOfPixelsUntilItsShaderIsSwappedBack) {
    camera.backgroundColor = Color::blue;
    MeshRenderer& front = place(Primitive::Quad, {0, 0, 2}, Color::red, Shading::Stippled);
    front.transform().setLocalScale(Vec3::one * 3);
    // A stippled surface draws a pixel or leaves it out, so one pixel says little. The mean over a
    // patch of 32 by 32 in the middle gives the share.
    const auto redShare = [&] {
        const Shared<Image> picture = Graphics::screenshot();
        float sum = 0;
        for (int y = 40; y < 72; ++y)
            for (int x = 60; x < 92; ++x) sum += picture->pixel(x, y).r;
        return sum / (32 * 32);
    };
    const float whole = redShare();
    EXPECT_GT(whole, 0.5f);
    const Shared<Material> material = front.material();
    for (const float share : {0.5f, 0.25f, 0.0f}) {
        material->setNumber("_TransparentAmount", share);
        EXPECT_NEAR(redShare(), share * whole, 0.03f) << share;
    }
    // The amount was set by its shader name, so this shows that the name reaches the field: the
    // last share of the loop is left in it.
    EXPECT_EQ(material->transparentAmount, 0);

    // The amount is still 0 here, and a shading that does not stipple must take no notice of it.
    material->shading = Shading::Lit;
    EXPECT_NEAR(redShare(), whole, 0.01f);
}

TEST_F(MeshDrawingTest, ARendererFadesEvenlyToItsShareWhateverItsMaterialsAndLeavesThemAlone) {
    camera.backgroundColor = Color::blue;
    MeshRenderer& front = place(Primitive::Quad, {0, 0, 2}, Color::red);
    front.transform().setLocalScale(Vec3::one * 3);
    // The mean of the red in a patch in the middle, and how far its pixels stray from it.
    struct Patch {
        float red = 0;
        float spread = 0;
    };
    const auto measure = [&] {
        const Shared<Image> picture = Graphics::screenshot();
        Patch patch;
        for (int y = 40; y < 72; ++y)
            for (int x = 60; x < 92; ++x) patch.red += picture->pixel(x, y).r / (32 * 32);
        // A second pass is needed, as the mean must be complete before the distance of each pixel
        // from it can be taken.
        for (int y = 40; y < 72; ++y)
            for (int x = 60; x < 92; ++x)
                patch.spread = std::max(patch.spread, std::abs(picture->pixel(x, y).r - patch.red));
        return patch;
    };
    const float whole = measure().red;
    const Shading shading = front.material()->shading;
    front.shownShare = 0.25f;
    for (const Quality quality : {Quality::Low, Quality::High}) {
        Graphics::setQuality(quality);
        const Patch faded = measure();
        EXPECT_NEAR(faded.red, 0.25f * whole, 0.03f);
        // Every pixel alike, not a pattern of dots.
        EXPECT_LT(faded.spread, 0.02f);
        // With a quarter of the red left, three quarters of the blue background come through.
        EXPECT_GT(colorAt(ahead.withZ(2)).b, 0.6f);
    }
    EXPECT_EQ(front.material()->shading, shading);

    // On a stippled material the two shares multiply.
    front.material()->shading = Shading::Stippled;
    front.shownShare = 1;
    const float stippledWhole = measure().red;
    front.material()->transparentAmount = 0.5f;
    front.shownShare = 0.5f;
    // Half of the pixels, each at half strength: 0.5 * 0.5 leaves a quarter of what the stippled
    // surface showed whole.
    EXPECT_NEAR(measure().red, 0.25f * stippledWhole, 0.03f);
    front.material()->shading = shading;
    front.shownShare = 1;
    EXPECT_NEAR(measure().red, whole, 0.01f);
    EXPECT_LT(measure().spread, 0.01f);
}

TEST_F(MeshDrawingTest, AFadedRendererShowsOnlyItsNearestFacesAndStillCastsItsShadow) {
    camera.backgroundColor = Color::blue;
    addSun({0.3f, -1, 0.4f});
    // Seen from inside a two-sided cube, its far faces would show through its near ones when faded by themselves.
    MeshRenderer& box = place(Primitive::Cube, {0, 0, 3}, Color::red);
    box.transform().setLocalScale({1.5f, 1.5f, 1});
    box.material()->doubleSided = true;
    MeshRenderer& behind = place(Primitive::Quad, {0, 0, 6}, Color::green);
    behind.transform().setLocalScale(Vec3::one * 4);
    const Color solid = colorAt(ahead);
    // Read straight after a render, since the statistics are those of the latest frame.
    const int shadowTriangles = Graphics::statistics().shadowTriangles;
    EXPECT_GT(shadowTriangles, 0);

    box.shownShare = 0.5f;
    const Color faded = colorAt(ahead);
    // Exactly half of the box over the green quad. If the far faces were blended in as well, less
    // green would be left, about a quarter.
    EXPECT_TRUE(looks(faded, lerp(Color::green, solid, 0.5f)));
    EXPECT_EQ(Graphics::statistics().shadowTriangles, shadowTriangles);
    const int fadedTriangles = Graphics::statistics().triangles;

    // Faded out altogether, it is not drawn at all, but its shadow stays.
    box.shownShare = 0;
    EXPECT_TRUE(looks(colorAt(ahead), colorAt(ahead.withX(1.4f))));
    EXPECT_LT(Graphics::statistics().triangles, fadedTriangles);
    EXPECT_EQ(Graphics::statistics().shadowTriangles, shadowTriangles);
}

TEST_F(MeshDrawingTest, AFadedThingShowsThroughAWideFadedOneInFrontOfIt) {
    camera.backgroundColor = Color::blue;
    // So wide that its far corners lie further off than the box behind it, as a building's do round the camera.
    MeshRenderer& wall = place(Primitive::Quad, {0, 0, 2}, Color::green);
    wall.transform().setLocalScale(Vec3::one * 40);
    MeshRenderer& box = place(Primitive::Cube, ahead, Color::red);
    wall.shownShare = 0.3f;
    box.shownShare = 0.6f;
    const Color seen = colorAt(ahead);
    // Back to front, the box leaves 0.6 red on the blue, and the wall at 0.3 reduces that to 0.42
    // and adds 0.3 green. The limits lie below these to allow for shading.
    EXPECT_GT(seen.r, 0.3f);
    EXPECT_GT(seen.g, 0.15f);

    // A small faded thing in front of a wide one still goes over it.
    box.transform().setPosition({0, 0, 1});
    wall.transform().setPosition({0, 0, 8});
    // Now the order is reversed: the wall gives 0.3 green, of which the box at 0.6 leaves 0.12
    // under its red.
    const Color over = colorAt(ahead);
    EXPECT_GT(over.r, 0.3f);
    EXPECT_GT(over.g, 0.06f);
}

TEST_F(MeshDrawingTest, ARendererFadedUpToADepthIsDrawnWholeBeyondIt) {
    camera.backgroundColor = Color::blue;
    // A room round the camera, open to it, and a wall across it: the room reaches nearer than the wall, so the wall is
    // drawn first, and the depth that it lays down must not hide the room's back wall.
    MeshRenderer& room = place(Primitive::Cube, {0, 0, 3}, Color::red);
    room.transform().setLocalScale(Vec3::one * 10);
    room.material()->doubleSided = true;
    MeshRenderer& wall = place(Primitive::Quad, {0, 0, 2}, Color::green);
    wall.transform().setLocalScale(Vec3::one * 4);
    // Hides the wall completely, so that the room's back wall can be measured by itself as the
    // yardstick.
    wall.shownShare = 0;
    const Color back = colorAt(ahead);
    EXPECT_GT(back.r, 0.3f);

    wall.shownShare = 0.3f;
    room.shownShare = 0.3f;
    const Color fadedThrough = colorAt(ahead);
    // Both faded, the back wall keeps about 0.3 * 0.7 = 0.21 of its red.
    EXPECT_LT(fadedThrough.r, 0.6f * back.r);
    for (MeshRenderer* faded : {&room, &wall}) faded->wholeBeyond = 4;
    // The back wall, 8 m off, is whole behind the faded wall; the wall, 2 m off, still fades over it.
    const Color seen = colorAt(ahead);
    EXPECT_NEAR(seen.r, 0.7f * back.r, 0.05f);
    EXPECT_GT(seen.g, 0.05f);
    // Both surfaces are nearer than 9 m, so the limit changes nothing and the picture is the same
    // as without one.
    for (MeshRenderer* faded : {&room, &wall}) faded->wholeBeyond = 9;
    EXPECT_TRUE(looks(colorAt(ahead), fadedThrough));
}

TEST_F(MeshDrawingTest, ATransparentSurfaceFadesByItsColoursAlphaWhateverItsBlend) {
    camera.backgroundColor = Color::blue;
    MeshRenderer& front = place(Primitive::Quad, {0, 0, 2}, Color::red, Shading::Transparent);
    front.transform().setLocalScale(Vec3::one * 3);
    const Shared<Material> material = front.material();
    // The blend is left at Opaque on purpose: the fading below has to come from the shading and
    // the colour's alpha.
    EXPECT_EQ(material->blend, Blend::Opaque);
    const auto middle = [&] { return Graphics::screenshot()->pixel(76, 56); };
    const float solid = middle().r;
    EXPECT_GT(solid, 0.5f);

    material->color.a = 0.2f;
    EXPECT_NEAR(middle().r, 0.2f * solid, 0.05f);
    EXPECT_GT(middle().b, 0.6f);
    material->color.a = 0;
    EXPECT_LT(middle().r, 0.02f);
}

TEST_F(MeshDrawingTest, TintingAnOwnMaterialLeavesOtherRenderersAndCopiesAlone) {
    MeshRenderer& cube = place(Primitive::Cube, ahead, Color::red);
    const Shared<Material> shared = cube.material();
    const Shared<Material> own = cube.ownMaterial();
    // The first call makes the renderer's own material, and later calls must return that same one,
    // or earlier changes would be lost.
    EXPECT_EQ(cube.ownMaterial(), own);
    const Ref<MeshRenderer> twin = instantiate(Ref(cube), {2, 0, 5}, Quat::identity);
    // The twin is made after the cube got its own material, and still must not share it, or the
    // tween below would tint both.
    EXPECT_NE(twin->ownMaterial(), own);

    Tween(cube).then(colorTo(own, "_BaseColor", Color::green, 0.1f));
    run(0.2s);
    EXPECT_TRUE(looks(colorAt(ahead), Color::green));
    EXPECT_TRUE(looks(colorAt({2, 0, 5}), Color::red));
    EXPECT_EQ(shared->color, Color::red);
}

TEST_F(MeshDrawingTest, TerrainShowsItsLayersWithoutGapsAndIsCoarserFarAway) {
    Terrain& terrain = make<Terrain>();
    terrain.data = makeShared<TerrainData>();
    terrain.data->resolution = 100;
    terrain.data->noise.height = 2;
    // Green covers everything and red a circle of 4 m round x = 10. Without mottle the colours are
    // flat and can be compared closely.
    terrain.data->layers = {{.color = Color::green, .mottle = 0},
                            {.color = Color::red, .mottle = 0, .areas = {{.at = {10, 0}, .radius = 4, .blend = 1}}}};
    // Called by hand, because this data is put together in code and not read from a file.
    terrain.data->onLoaded();
    terrain.material()->shading = Shading::Unlit;
    camera.transform().setPose({0, 30, 0}, Quat::euler(90, 0, 0));
    // No deviation is tolerated here, which gives the finest mesh and so the count to compare
    // with.
    terrain.tolerance = 0;
    Graphics::drawFrame();
    const int finest = Graphics::statistics().triangles;

    terrain.tolerance = 0.005f;
    const Shared<Image> picture = Graphics::screenshot();
    EXPECT_LT(Graphics::statistics().triangles, finest / 2);
    // The point is lifted to the ground's real height, so that it falls on the pixel where that
    // ground is seen.
    EXPECT_TRUE(looks(colorAt(*picture, {10, terrain.heightAt({10, 0, 0}), 0}), Color::red));
    EXPECT_TRUE(looks(colorAt(*picture, {-10, 0, 0}), Color::green));
    // The layers hold only red and green, so a pixel with too little of both would be a gap
    // between pieces of different coarseness.
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x) ASSERT_GT(picture->pixel(x, y).r + picture->pixel(x, y).g, 0.9f);
}

TEST_F(MeshDrawingTest, AGroupShowsOneLevelForTheDistanceAndAllOfThemWhenDisabled) {
    MeshRenderer& near = place(Primitive::Cube, ahead, Color::red);
    MeshRenderer& far = place(Primitive::Cube, ahead, Color::blue);
    DetailGroup& group = make<DetailGroup>();
    group.cullDistance = 30;
    // The first level holds from 0 m and the second from 10 m, and past 30 m neither shows. The
    // distances 5, 15 and 40 each fall into one of these.
    group.setLevels({{0, {near}}, {10, {far}}});

    const std::tuple<float, Color> cases[] = {{5, Color::red}, {15, Color::blue}, {40, Color::black}};
    for (const auto& [distance, seen] : cases) {
        // The simpler level stands a little nearer, so that it would cover the other if both were drawn.
        near.transform().setPosition({0, 0, distance});
        far.transform().setPosition({0, 0, distance - 0.1f});
        EXPECT_TRUE(looks(colorAt({0, 0, distance - 0.6f}), seen)) << distance;
    }

    // Both at 15 m, where the group picks only the far one. A disabled group must let go of the
    // one it was hiding.
    for (MeshRenderer* renderer : {&near, &far}) renderer->transform().setPosition({0, 0, 15});
    Graphics::drawFrame();
    const int oneLevel = Graphics::statistics().triangles;
    group.setEnabled(false);
    Graphics::drawFrame();
    EXPECT_GT(Graphics::statistics().triangles, oneLevel) << "both cubes";
}

TEST_F(MeshDrawingTest, AChosenNumberOfSamplesDrawsTheSamePictureAndTheQualityDecidesUntilThen) {
    Graphics::setQuality(Quality::High);
    EXPECT_EQ(Graphics::antiAliasingSamples(), 4);
    Graphics::setQualityLevel(0);
    EXPECT_EQ(Graphics::quality(), Quality::Low);
    EXPECT_EQ(Graphics::antiAliasingSamples(), 0);
    // Levels run from 0 to 1, so 7 ends at the higher one. This also puts the quality back to High
    // for the rest of the test.
    Graphics::setQualityLevel(7);
    EXPECT_EQ(Graphics::qualityLevel(), 1) << "the nearest level";

    place(Primitive::Cube, ahead, Color::blue);
    // More samples than any device allows are capped at its limit.
    for (const int samples : {0, 1, 2, 8, 256}) {
        Graphics::setAntiAliasingSamples(samples);
        // The chosen number is reported as it was set, even where the device draws with fewer
        // samples.
        EXPECT_EQ(Graphics::antiAliasingSamples(), samples);
        EXPECT_TRUE(looks(colorAt(ahead), Color::blue)) << samples;
        EXPECT_TRUE(looks(colorAt({2, 0, 5}), Color::black)) << samples;
    }
    // Taking the choice away lets the quality decide again, and High means 4.
    Graphics::setAntiAliasingSamples(std::nullopt);
    EXPECT_EQ(Graphics::antiAliasingSamples(), 4);
}

}  // namespace
}  // namespace engine

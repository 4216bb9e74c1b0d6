/*
 * Draws widgets, text, sprites and particles and checks the outcome, mostly by reading pixels of a
 * screenshot. DrawingTest puts a camera with a black background into the scene, so that a bright
 * channel comes from what a test adds. A test spawns or changes objects, calls draw(), and then
 * reads the result through at() and inked(), which look at the picture taken last. The two tests
 * of sprites cut to their visible part inspect the vertices of a DrawList instead, and others
 * count triangles or draw calls.
 */
#include "engine/Assets/Image.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/Texture.h"
#include "engine/Ui/Atlas.h"
#include "engine/Ui/Font.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/WidgetPainter.h"
#include "engine/Ui/WorldLabel.h"
#include "tests/engine/Ui/UiTest.h"

namespace engine {
namespace {

class DrawingTest : public UiTest {
protected:
    DrawingTest() { spawnFromText("{tag: MainCamera, Camera: {background: Color, backgroundColor: '#000'}}"); }

    // Has to run before at() or inked(), as picture is null until then, and again after each
    // change, as both keep reading the old screenshot.
    void draw() { picture = Graphics::screenshot(); }
    /// Measured from the middle of the screen.
    Color at(int x, int y) const { return picture->pixel(640 + x, 360 + y); }

    /// The smallest rectangle, from the middle of the screen, that holds all pixels in which `channel` is bright.
    Rect inked(float Color::*channel) const {
        std::optional<Bounds> bounds;
        // Only 400 by 300 pixels about the middle are searched: what lies outside is not seen, and
        // a larger shape is measured as cut off there.
        for (int y = -150; y < 150; ++y) {
            for (int x = -200; x < 200; ++x) {
                if (at(x, y).*channel < 0.5f) continue;
                // A pixel counts as a whole unit square: bright pixels from -100 to 99 give x =
                // -100 and a width of 200, not 199.
                const Bounds pixel{Vec3(x + 0.5f, y + 0.5f, 0), Vec3::one / 2};
                // The box starts from the first bright pixel. Starting from a default one could
                // draw in a point that is not bright.
                if (!bounds) bounds = pixel;
                bounds->include(pixel);
            }
        }
        // With nothing bright the result is Rect(), which tests compare with to say that nothing
        // shows.
        return bounds ? Rect{bounds->min().x, bounds->min().y, bounds->size().x, bounds->size().y} : Rect();
    }

    Shared<Image> picture;
};

TEST_F(DrawingTest, FillsShowTheirPart) {
    show("\n  Bar: {Widget: {size: 200}, Picture: {radius: 10}}");
    // The bar covers -100 to 100 both ways, with y upwards. Right at 0.25 leaves 50 of 200 columns
    // from the left, Down at 0.1 the top 20 rows. Turning fills start at the top, and fillStart is
    // counted clockwise from there: half a turn counterclockwise from 90, the right side, passes
    // over the top to the left and fills the upper half. The rounded corners do not change these
    // boxes, as the straight edges still reach each side.
    const struct {
        FillDirection direction;
        float fill, start;
        Rect expected;
    } cases[] = {
        {FillDirection::Right, 0.25f, 0, {-100, -100, 50, 200}},
        {FillDirection::Down, 0.1f, 0, {-100, 80, 200, 20}},
        {FillDirection::Clockwise, 0.25f, 0, {0, 0, 100, 100}},
        {FillDirection::CounterClockwise, 0.5f, 90, {-100, 0, 200, 100}},
        {FillDirection::Up, 0, 0, {}},
    };
    Picture& bar = get<Picture>("Bar");
    for (const auto& fill : cases) {
        bar.fillDirection = fill.direction;
        bar.fill = fill.fill;
        bar.fillStart = fill.start;
        draw();
        EXPECT_EQ(inked(&Color::r), fill.expected);
    }

    // Three quarters of a turn touch all four sides, so inked() would give the whole square. Two
    // pixels tell instead: the lower left quarter is filled and the upper left, the last one, is
    // not. fillStart is still 0 from the last case.
    bar.fillDirection = FillDirection::Clockwise;
    bar.fill = 0.75f;
    draw();
    EXPECT_GT(at(-50, -50).r, 0.9f);
    EXPECT_LT(at(-50, 50).r, 0.1f);
}

TEST_F(DrawingTest, ShapesAreRoundOutlinedFadedAndMasked) {
    show(R"(
  Ring: {Widget: {size: 100, offset: [-300, 0]}, Picture: {round: true, ring: 10}}
  Box: {Widget: {size: 100, offset: [300, 0]}, WidgetGroup: {alpha: 0.5}, Picture: {color: "#f00", outline: 5}}
  Porthole:
    Widget: {size: 100}
    Picture: {round: true, color: clear}
    WidgetMask:
    children: {Sea: {Widget: {size: 300}, Picture: {color: "#00f"}}})");
    draw();
    // The ring has its middle at -300 and a radius of 50, so its band lies 40 to 50 from there:
    // -255 is 45 away and in it, -265 is 35 away and in the hole. The point 45 across and 45 up is
    // about 64 away, outside the circle though inside the widget's square.
    EXPECT_GT(at(-255, 0).g, 0.9f);
    EXPECT_LT(at(-265, 0).g, 0.1f);
    EXPECT_LT(at(-255, 45).g, 0.1f);
    // Red at an alpha of 0.5 over black gives 0.5. The outline takes the outer 5 of the 50 pixels
    // from middle to edge, so 347 lies on it, and it is faded by the group as well.
    EXPECT_NEAR(at(300, 0).r, 0.5f, 0.02f);
    EXPECT_LT(at(300, 0).g, 0.02f);
    EXPECT_GT(at(347, 0).g, 0.4f);
    // The sea is 300 wide but shows only within the porthole, whose picture masks although its own
    // colour is clear. The ring and the box lie outside the part that inked() searches.
    EXPECT_EQ(inked(&Color::b), Rect(-50, -50, 100, 100));
    // About 59 from the middle, so inside the square of 100 but outside the circle: the mask
    // follows the round shape.
    EXPECT_LT(at(42, 42).b, 0.1f);
}

TEST_F(DrawingTest, AGlowRoundTheWholeScreenUnderEverythingLooksAsIfItWereDrawnInTriangles) {
    // Under everything it is worked out as the scene is copied to the screen, or by itself where no camera draws a
    // scene; over a speck it is drawn in triangles.
    show(R"(
  Speck: {Widget: {size: 2}, Picture: {color: "#0f0"}}
  Glow: {Widget: {anchor: Fill, size: 160}, WidgetGroup: {alpha: 0.7}, Picture: {color: "#d81c1cb0", ring: 200, blur: 110}}
  Pane: {Widget: {size: [300, 200], offset: [-560, 300]}, Picture: {color: "#ffffff80"}})");
    // Fetched before the loop, whose second round switches this object off.
    SceneObject& camera = Camera::main()->object();
    Widget& speck = get("Speck");
    // The speck under the glow decides which way the glow is drawn. The returned pair holds on to
    // its image, so the first one outlives the next draw(), which replaces picture.
    const auto drawWithTriangles = [&](bool triangles) {
        speck.object().setActive(triangles);
        draw();
        return std::pair(picture, Graphics::statistics().triangles);
    };
    for (const bool withCamera : {true, false}) {
        SCOPED_TRACE(withCamera ? "with a camera" : "without one");
        camera.setActive(withCamera);
        const auto [worked, workedTriangles] = drawWithTriangles(false);
        const auto [drawn, drawnTriangles] = drawWithTriangles(true);
        // Eight pieces of two triangles make 16; the speck may add its own.
        EXPECT_GE(drawnTriangles - workedTriangles, 16) << "the glow's eight pieces and the speck";

        float mostDifference = 0;
        for (int y = 0; y < 720; y += 3) {
            for (int x = 0; x < 1280; x += 3) {
                // Leaves out the speck itself, which is in only one of the two pictures.
                if (std::abs(x - 640) < 3 && std::abs(y - 360) < 3) continue;
                const Color a = worked->pixel(x, y), b = drawn->pixel(x, y);
                mostDifference =
                    std::max({mostDifference, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        // Allows two steps of an eight-bit channel, but not three. The checks after it make sure
        // that the pictures are not alike merely for being empty: red at the left edge, the pane
        // over it, and black where the glow has run out.
        EXPECT_LE(mostDifference, 2.5f / 255);
        EXPECT_GT(worked->pixel(2, 360).r, 0.3f);
        EXPECT_GT(worked->pixel(2, 700).g, 0.4f) << "the pane lies over the glow";
        EXPECT_LT(worked->pixel(500, 360).r, 0.01f);
    }
}

// The sprite is red with a green middle of 10 by 10, so red shows where the border is drawn and
// green where the stretched middle is.
TEST_F(DrawingTest, ASlicedSpriteKeepsItsBorderAlsoWhenFilled) {
    const auto image = makeShared<Image>(30, 30, Color::red);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) image->setPixel(x, y, Color::green);
    show("\n  Frame: {Widget: {size: [200, 100]}, Picture: {border: 10, fill: 0.5}}");
    get<Picture>("Frame").sprite = makeShared<Texture>(image);
    draw();
    // Half the fill cuts the frame at x = 0. The border stays 10 wide at the left, top and bottom,
    // and the green runs right up to the cut: a border squeezed into the filled half would end it
    // at -10.
    EXPECT_EQ(inked(&Color::r), Rect(-100, -50, 100, 100));
    EXPECT_EQ(inked(&Color::g), Rect(-90, -40, 90, 80));
}

TEST_F(DrawingTest, OnlyThePartOfASpriteThatShowsIsDrawnWithATexelAroundIt) {
    // Clear but for a block of 8 by 8 texels, from 40 across and 8 up.
    const auto blocked = makeShared<Image>(64, 64, Color::clear);
    for (int y = 8; y < 16; ++y)
        for (int x = 40; x < 48; ++x) blocked->setPixel(x, y, Color::red);
    // 64 texels over 128 units make two units a texel. With a texel around it the block spans 39
    // to 49 across and 7 to 17 up, hence 78, 14 and a size of 20. Mirrored, it starts at 64 - 49 =
    // 15 texels, or 30 units. The full red image has no room for a texel around it and stays at
    // 128.
    const struct {
        Shared<Image> image;
        Rect uv;
        std::optional<Rect> drawn;  ///< Over a rectangle of 128 by 128.
    } cases[] = {
        {blocked, {0, 0, 1, 1}, Rect{78, 14, 20, 20}},
        {blocked, {1, 0, -1, 1}, Rect{30, 14, 20, 20}},  // mirrored
        {blocked, {0, 0, 0.5f, 1}, std::nullopt},  // the block lies outside
        {makeShared<Image>(64, 64, Color::clear), {0, 0, 1, 1}, std::nullopt},
        {makeShared<Image>(64, 64, Color::red), {0, 0, 1, 1}, Rect{0, 0, 128, 128}},
    };
    for (const auto& sprite : cases) {
        DrawList list;
        WidgetPainter(list, {}).sprite(makeShared<Texture>(sprite.image), {0, 0, 128, 128}, Color::white, sprite.uv);
        if (!sprite.drawn) {
            EXPECT_TRUE(list.empty());
            continue;
        }
        ASSERT_EQ(list.vertices().size(), 4u);
        // Vertices 0 and 2 are opposite corners of the quad, enough to give both its rectangle and
        // its texture coordinates.
        const DrawList::Vertex& low = list.vertices()[0];
        const DrawList::Vertex& high = list.vertices()[2];
        EXPECT_EQ(
            Rect(low.position.x, low.position.y, high.position.x - low.position.x, high.position.y - low.position.y),
            *sprite.drawn);
        // The picture is not stretched: a texel stays two units wide, in the sprite's own direction.
        const float texel = Atlas::sprite(makeShared<Texture>(sprite.image), 1).uv.width / 64;
        // One texel's share of the atlas is spread over two units. Mirroring turns the sign, as u
        // then falls while x rises.
        EXPECT_NEAR((high.uv.x - low.uv.x) / (high.position.x - low.position.x), texel / 2 * sign(sprite.uv.width),
                    1e-6f);
    }
}

TEST_F(DrawingTest, OnlyThePartOfASpriteTooLargeForTheAtlasThatShowsIsDrawn) {
    // Clear but for a block of 8 by 8 texels, from 320 across and 64 up.
    const auto image = makeShared<Image>(512, 512, Color::clear);
    for (int y = 64; y < 72; ++y)
        for (int x = 320; x < 328; ++x) image->setPixel(x, y, Color::red);
    const auto texture = makeShared<Texture>(image);
    DrawList list;
    WidgetPainter(list, {}).sprite(texture, {0, 0, 1024, 1024}, Color::white);

    ASSERT_EQ(list.batches().size(), 1u);
    // The batch uses the sprite's own texture rather than a sheet of the atlas, so the coordinates
    // below are plain fractions of 512. At two units a texel, the block less its frame starts at
    // 318 texels, or 636 units.
    EXPECT_EQ(list.batches()[0].texture, texture);
    ASSERT_EQ(list.vertices().size(), 4u);
    const DrawList::Vertex& low = list.vertices()[0];
    const DrawList::Vertex& high = list.vertices()[2];
    // Framed by a texel of the next level of detail, two of the sprite's own, or four units.
    EXPECT_EQ(Rect(low.position.x, low.position.y, high.position.x - low.position.x, high.position.y - low.position.y),
              Rect(636, 124, 24, 24));
    EXPECT_NEAR(low.uv.x, 318.0f / 512, 1e-6f);
    EXPECT_NEAR(high.uv.y, 74.0f / 512, 1e-6f);
}

TEST_F(DrawingTest, TextIsAlignedOutlinedAndSharpAtAnyScale) {
    show(R"(
  Text: {Widget: {size: [300, 200]}, Label: {text: H, fontSize: 100, color: "#f00", outline: 4, outlineColor: "#0f0"}})");
    draw();
    const Rect letter = inked(&Color::r);
    EXPECT_TRUE(isNear(Vec3(letter.center()), Vec3::zero, 1.5f));
    EXPECT_NEAR(letter.height, 100 * Font::standard()->capitalHeight(), 1.5f);
    // The outline adds its 4 pixels at the top and at the bottom.
    EXPECT_NEAR(inked(&Color::g).height, letter.height + 8, 1.5f);

    Label& label = get<Label>("Text");
    label.align = Align::TopRight;
    draw();
    // The label reaches to 150 at the right and 100 at the top. The letter's ink ends a little
    // inside both.
    EXPECT_NEAR(inked(&Color::r).max().x, 143, 7);
    EXPECT_NEAR(inked(&Color::r).max().y, 75, 7);

    label.align = Align::Center;
    label.outline = 0;
    // A tenth of the font size at ten times the scale covers the same pixels as before. Letters
    // rasterised for size 10 and then enlarged would have the right height but soft edges.
    label.fontSize = 10;
    label.transform().setLocalScale(Vec3::one * 10);
    draw();
    int blurred = 0;
    // Counts half-lit pixels along a row above the crossbar of the H, which crosses two stems.
    for (int x = -60; x < 60; ++x) blurred += at(x, 25).r > 0.1f && at(x, 25).r < 0.9f;
    EXPECT_NEAR(inked(&Color::r).height, letter.height, 1.5f);
    EXPECT_LE(blurred, 6) << "four edges";
}

TEST_F(DrawingTest, BoldTextIsThickerInItsOwnColourAndKeepsItsOutlineOutside) {
    show("\n  Text: {Widget: {size: [300, 200]}, Label: {text: H, fontSize: 100, color: \"#f00\"}}");
    draw();
    const Rect plain = inked(&Color::r);
    Label& label = get<Label>("Text");
    label.bold = true;
    draw();
    // Bold adds a tenth of the font size to the width, 10 pixels at size 100. No green may show,
    // so the thickening is not drawn as an outline of another colour.
    EXPECT_NEAR(inked(&Color::r).width, plain.width + 10, 1.5f);
    EXPECT_LT(inked(&Color::g).width, 1);

    label.outline = 4;
    label.outlineColor = Color::green;
    draw();
    EXPECT_NEAR(inked(&Color::r).width, plain.width + 10, 1.5f);
    // 10 for the bold and 4 for the outline on each side. The red width stays as it was without
    // the outline, so the outline does not eat into the letter.
    EXPECT_NEAR(inked(&Color::g).width, plain.width + 18, 1.5f);
}

TEST_F(DrawingTest, TextStillShowsAfterTheAtlasHasOverflowed) {
    show("\n  Text: {Label: {text: H, fontSize: 100}}");
    draw();
    const Rect before = inked(&Color::r);
    std::set<Texture*> sheets;
    // Keeps each sheet alive. The set compares bare addresses, and a freed sheet's address could
    // be used again for a new one and be counted as the same.
    std::vector<Shared<Texture>> kept;
    // Each new size asks for 59 more glyphs, until the last glyph of a round has come from three
    // different sheets.
    for (int size = 100; sheets.size() < 3; ++size) {
        for (unsigned index = 1; index < 60; ++index)
            kept.push_back(Atlas::glyph(*Font::standard(), index, size, 0).region.texture);
        sheets.insert(kept.back().get());
        ASSERT_LE(kept.back()->width(), Atlas::side);
    }
    draw();
    EXPECT_EQ(inked(&Color::r), before);
}

TEST_F(DrawingTest, WorldTextIsSizedInMetres) {
    const Ref<SceneObject> sign = spawnFromText("{position: [0, 0, 5], WorldLabel: {text: H, fontSize: 1}}");
    draw();
    // Half the screen, 360 pixels, shows 5 * tan(30°), or about 2.89 metres, at a distance of 5:
    // some 125 pixels a metre. This holds for a vertical field of view of 60 degrees.
    const float pixelsPerMetre = 360 / (5 * std::tan(30 * degreesToRadians));
    EXPECT_NEAR(inked(&Color::r).height, Font::standard()->capitalHeight() * pixelsPerMetre, 2);
    // Behind the camera the text must vanish, not show up mirrored through the middle.
    sign->transform().setPosition({0, 0, -5});
    draw();
    EXPECT_EQ(inked(&Color::r), Rect());
}

TEST_F(DrawingTest, AWorldCanvasOnTopIsNotCutByWhatStandsBeforeIt) {
    const Ref<SceneObject> bar = spawnFromText(R"(
position: [0, 0, 8]
scale: 0.01
Widget: {size: [400, 100]}
Canvas: {mode: World, facesCamera: true}
Picture: {color: "#f00"})");
    spawnFromText("{position: [0, 0, 4], MeshRenderer: {mesh: cube, material: {color: '#00f'}}}");
    draw();
    EXPECT_LT(at(0, 0).r, 0.1f) << "a head in front hides a name behind it";
    // The bar is 4 metres wide at a distance of 8, so it reaches about 156 pixels from the middle,
    // and 120 lies on it but beside the cube.
    EXPECT_GT(at(120, 0).r, 0.7f);

    bar->getComponent<Canvas>()->onTop = true;
    draw();
    EXPECT_GT(at(0, 0).r, 0.7f);
    // The blue has to be gone too, so the bar covers the cube rather than blending with it.
    EXPECT_LT(at(0, 0).b, 0.1f);
}

TEST_F(DrawingTest, WorldTextOnTopIsNotCutByWhatStandsBeforeIt) {
    const Ref<SceneObject> sign =
        spawnFromText("{position: [0, 0, 8], WorldLabel: {text: H, fontSize: 2, color: '#f00'}}");
    spawnFromText("{position: [0, 0, 4], MeshRenderer: {mesh: cube, material: {color: '#00f'}}}");
    draw();
    // The cube is blue, so the red box takes in only the parts of the text that the cube leaves
    // visible.
    const Rect seenBehind = inked(&Color::r);
    sign->getComponent<WorldLabel>()->onTop = true;
    draw();
    EXPECT_GT(inked(&Color::r).height, seenBehind.height + 20) << "a wall in front hides the middle of the text";
}

TEST_F(DrawingTest, ParticlesAreDrawnInTheOrderOfTheWidgets) {
    show(R"(
  Back: {Picture: {color: "#00f"}}
  Spark: {WidgetParticles: , ParticleSystem: {burst: 1, speed: 0, size: 1, variation: 0, color: "#f00"}}
  Front: {Widget: {anchor: FillRight, size: [640, 0]}, Picture: {color: "#0f0"}})");
    // Gives the particle system time to emit its burst before the screenshot.
    runFrames(2);
    draw();
    // Red at -3 puts the particle over the blue back, and no red at 3 puts it under the green
    // front, which covers the right half. At -60 the particle has ended.
    EXPECT_GT(at(-3, 0).r, 0.7f);
    EXPECT_LT(at(3, 0).r, 0.1f);
    EXPECT_LT(at(-60, 0).r, 0.1f);
}

TEST_F(DrawingTest, AWholeHudAndAHundredHealthBarsTakeADrawCallEach) {
    draw();
    // What the scene takes without any widgets, subtracted at the end.
    const int bare = Graphics::statistics().drawCalls;
    show(R"(
  Icons:
    GridLayout:
    children:
      Icon: {repeat: 30, Picture: {radius: 9}, children: {Art: {Picture: }, Name: {Label: {text: "No. ${index}"}}}})");
    // Each icon gets a texture of its own, so the icons can share a draw call only if their images
    // are gathered in one texture.
    for (const Ref<Transform> icon : get("Icons").transform().children())
        icon->child(0).getComponent<Picture>()->sprite = makeShared<Texture>(makeShared<Image>(256, 256, Color::red));
    spawnFromText(R"(
children:
  Bar:
    repeat: 100
    position: [$index / 10 - 5, -2, 8 + $index / 10]
    scale: 0.01
    Widget: {size: [100, 12]}
    Canvas: {mode: World, facesCamera: true}
    Picture: {round: true}
    children: {Health: {Picture: {round: true, fill: 0.5}}})");
    runFrames();
    draw();
    draw();
    // One call for the whole HUD, its pictures and text together, and one for all the bars in the
    // world.
    EXPECT_EQ(Graphics::statistics().drawCalls - bare, 2);
}

TEST_F(DrawingTest, ADamagedFontIsReportedAndTheStandardOneStandsIn) {
    ContentFiles::provide("broken.ttf", "not a font");
    // Has to come before show(), which makes the label that asks for the font.
    expectError("broken.ttf");
    show("\n  Text: {Label: {text: H, font: broken.ttf}}");
    EXPECT_GT(get<Label>("Text").preferredSize().x, 10);
}

}  // namespace
}  // namespace engine

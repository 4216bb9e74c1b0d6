/*
 * Fills two lists shared by the tests and lets a registered source pass them to the renderer, one
 * into the world and one over the screen.
 */
#include "engine/Rendering/DrawListSource.h"
#include "tests/engine/Rendering/PictureTest.h"

namespace engine {
namespace {

DrawList overlay;
DrawList sign;

const DrawListSource source(
    [](const Camera&, const WorldListSink& draw) {
        // Moves the list 5 m ahead, so that the sign's rectangle spans x from -3 to 3 at that
        // depth.
        draw(sign, {{.origin = {0, 0, 5}}});
    },
    [](const OverlayListSink& draw) { draw(overlay); });
// The lists outlive a single test, so rectangles left in them would show up in the next one.
const StateReset reset([] {
    overlay.clear();
    sign.clear();
});

using DrawListTest = PictureTest;

TEST_F(DrawListTest, AnOverlayIsPaintedInOrderAndClippedToThePixelInOneDrawCall) {
    camera.setEnabled(false);
    overlay.addRect(nullptr, {10, 10, 40, 40}, Color::red);
    overlay.setClip(Rect{20, 20, 10, 100});
    overlay.addRect(nullptr, {0, 0, 100, 30}, Color::blue.withAlpha(0.5f));
    overlay.addRect(nullptr, {100, 0, 10, 10}, Color::green);

    const Shared<Image> picture = Graphics::screenshot();
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
    EXPECT_TRUE(looks(picture->pixel(9, 10), Color::black));
    EXPECT_TRUE(looks(picture->pixel(19, 20), Color::red));
    // The clip and the blue rectangle overlap in x and y from 20 to 29. Half blue over red gives
    // (0.5, 0, 0.5) there.
    EXPECT_TRUE(looks(picture->pixel(20, 20), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(looks(picture->pixel(29, 29), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(looks(picture->pixel(30, 29), Color::red));
    EXPECT_TRUE(looks(picture->pixel(105, 5), Color::black));
}

TEST_F(DrawListTest, AListInTheWorldIsHiddenByWhatStandsBeforeIt) {
    sign.addRect(nullptr, {-3, -1, 6, 2}, Color::green);
    place(Primitive::Cube, {0, 0, 3}, Color::red);
    EXPECT_TRUE(looks(colorAt({0, 0, 5}), Color::red));
    EXPECT_TRUE(looks(colorAt({2, 0, 5}), Color::green));
}

}  // namespace
}  // namespace engine

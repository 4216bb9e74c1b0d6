#include "engine/Ui/LabelPlacement.h"

#include "engine/Ui/KeyBinding.h"
#include "engine/Ui/LabelKeepOut.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/WorldLabel.h"
#include "tests/engine/Ui/UiTest.h"

namespace engine {
namespace {

using LabelPlacement::fadeAt;
using LabelPlacement::place;
using LabelPlacement::widgetRects;
using Placements = List<LabelPlacement::Placement>;

constexpr Rect screen{0, 0, 1280, 720};

bool overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect moved(Rect rect, Vec2 shift) {
    return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
}

Rect grown(Rect rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

TEST(LabelPlacementRulesTest, ALabelTakesTheShortestWayOutOfWidgetsAndIntoTheScreenAndWouldRatherRiseThanSink) {
    const Rect healthBar{120, 660, 250, 32};
    const Rect crosshair{616, 336, 48, 48};
    const struct {
        Rect label;
        Vec2 shift;
    } cases[] = {
        {{200, 670, 60, 10}, {0, 25}},  // above the bar, although below it is nearer
        {{200, 655, 60, 10}, {0, -8}},  // below it, which is much nearer
        {{200, 688, 60, 10}, {0, 7}},  // above it
        {{360, 670, 60, 20}, {13, 0}},  // sideways off its end
        {{610, 350, 80, 12}, {0, 37}},  // up off the crosshair, not down over what it names
        {{600, 715, 100, 20}, {0, -15}},  // back inside the top edge
        {{-30, 400, 100, 20}, {30, 0}},  // and the left one
        {{800, 400, 100, 20}, {0, 0}},  // clear already
    };
    for (const auto& test : cases) {
        const Placements placed = place({{test.label, 5}}, {healthBar, crosshair}, screen);
        EXPECT_TRUE(placed[0].shown);
        EXPECT_TRUE(isNear(Vec3(placed[0].shift), Vec3(test.shift), 0.01f)) << toText(placed[0].shift);
    }
}

TEST(LabelPlacementRulesTest, TheNearerOfTwoKeepsItsPlaceAndTheFartherGivesWayALittleUpOrDownOrHides) {
    const Rect farther{500, 300, 100, 20};
    // Their ends meet.
    const Rect nearer{580, 313, 100, 20};
    const Placements placed = place({{farther, 12}, {nearer, 4}}, {}, screen);
    EXPECT_EQ(placed[1].shift, Vec2::zero);
    EXPECT_TRUE(placed[0].shown);
    EXPECT_EQ(placed[0].shift.x, 0);
    EXPECT_FALSE(overlap(moved(farther, placed[0].shift), nearer));

    // Over most of the nearer one, it would have to go so far that the two would stand stacked, and read as one.
    const Placements stacked = place({{farther, 12}, {{520, 305, 100, 20}, 4}}, {}, screen);
    EXPECT_TRUE(stacked[1].shown);
    EXPECT_FALSE(stacked[0].shown);
    // Over or under most of its width, the two would stand stacked however little the farther moved: it hides, even
    // where it only touches, as the names of a crowd would otherwise stand in a tower over the crosshair.
    for (const Rect over : {Rect{520, 317, 100, 20}, Rect{470, 283, 100, 20}, Rect{500, 318, 100, 20}}) {
        const Placements tower = place({{farther, 12}, {over, 4}}, {}, screen);
        EXPECT_TRUE(tower[1].shown);
        EXPECT_FALSE(tower[0].shown) << toText(tower[0].shift);
    }
    // So it does a little under or over it without touching, where it stands over the body in front and reads as
    // the nearer one's second name; two of its heights away, it keeps its place.
    for (const Rect near : {Rect{500, 335, 100, 20}, Rect{510, 250, 100, 20}}) {
        const Placements tower = place({{farther, 12}, {near, 4}}, {}, screen);
        EXPECT_TRUE(tower[1].shown);
        EXPECT_FALSE(tower[0].shown) << toText(near.min());
    }
    // Three zombies' names over the crosshair: of the two farther under the nearest, the one under most of it hides,
    // and the one under only its end stays.
    const Placements crowd =
        place({{{528, 458, 127, 42}, 6}, {{572, 413, 98, 32}, 8}, {{440, 413, 100, 32}, 8}}, {}, screen);
    EXPECT_TRUE(crowd[0].shown);
    EXPECT_FALSE(crowd[1].shown);
    EXPECT_TRUE(crowd[2].shown);
    const Placements apart = place({{farther, 12}, {{500, 361, 100, 20}, 4}}, {}, screen);
    EXPECT_TRUE(apart[0].shown);
    EXPECT_EQ(apart[0].shift, Vec2::zero);
    // Pushed out of a widget and into the nearer one, the same.
    const Placements pushed = place({{farther, 12}, {{500, 330, 100, 20}, 4}}, {{500, 200, 100, 110}}, screen);
    EXPECT_TRUE(pushed[1].shown);
    EXPECT_FALSE(pushed[0].shown);

    // A little past the limit, one that is shown keeps its place a while longer, so that the two do not take turns.
    const Rect overlapping{580, 311, 100, 20};
    EXPECT_FALSE(place({{farther, 12}, {overlapping, 4}}, {}, screen)[0].shown);
    const Placements kept = place({{farther, 12, true}, {overlapping, 4}}, {}, screen);
    EXPECT_TRUE(kept[0].shown);
    EXPECT_FALSE(overlap(moved(farther, kept[0].shift), overlapping));

    // Boxed in by a wide widget above and the nearer label below, it has nowhere near to go.
    const Placements boxed = place({{farther, 12}, {nearer, 4}}, {{300, 331, 600, 200}, {300, 0, 600, 300}}, screen);
    EXPECT_TRUE(boxed[1].shown);
    EXPECT_FALSE(boxed[0].shown);
}

TEST(LabelPlacementRulesTest, ALabelStandsNotInARowOfTheHudBetweenTwoOfItsWidgets) {
    // The experience bar at the top left and the boss's bar at the top middle, with a boss's name between them, level
    // with them: it goes below the row, or hides, where it would read as a part of the HUD.
    const Rect experienceBar{122, 617, 216, 41};
    const Rect bossBar{477, 630, 331, 83};
    const Rect name{345, 625, 125, 27};
    const List<Rect> kept = LabelPlacement::withRoomsBetween({experienceBar, bossBar});
    const Placements placed = place({{name, 6}}, kept, screen);
    EXPECT_TRUE(!placed[0].shown || moved(name, placed[0].shift).y + name.height <= experienceBar.y)
        << toText(placed[0].shift);
    // Where the row leaves room enough, it stays where it stands.
    const Rect fartherBar{700, 630, 331, 83};
    EXPECT_EQ(place({{name, 6}}, LabelPlacement::withRoomsBetween({experienceBar, fartherBar}), screen)[0].shift,
              Vec2::zero);
    // Widgets in one column leave the room between them alone.
    EXPECT_EQ(LabelPlacement::withRoomsBetween({{1100, 500, 100, 100}, {1100, 300, 100, 100}}).count(), 2);
}

TEST(LabelPlacementRulesTest, ATallLabelThatWouldGoFarFromWhatItNamesHidesInstead) {
    // A near sign, tall on the screen, under a dialog: a way up past the dialog would set it over something else.
    const Rect sign{520, 400, 220, 60};
    const Rect dialog{380, 380, 520, 110};
    EXPECT_FALSE(place({{sign, 3}}, {dialog}, screen)[0].shown);
    EXPECT_FALSE(place({{sign, 3, true}}, {dialog}, screen)[0].shown);
    // A short way out still is one.
    const Placements near = place({{sign, 3}}, {{380, 360, 520, 60}}, screen);
    EXPECT_TRUE(near[0].shown);
    EXPECT_LE(near[0].shift.length(), 56);
}

TEST(LabelPlacementRulesTest, ALabelFadesOverTheLastPartOfItsDrawDistance) {
    EXPECT_EQ(fadeAt(0, 20), 1);
    EXPECT_EQ(fadeAt(12, 20), 1);
    EXPECT_NEAR(fadeAt(16, 20), 0.5f, 1e-5f);
    EXPECT_EQ(fadeAt(20, 20), 0);
    EXPECT_EQ(fadeAt(500, infinity), 1);
}

class LabelPlacementTest : public UiTest {
protected:
    LabelPlacementTest() { camera = spawnFromText("{tag: MainCamera, Camera: }")->getComponent<Camera>(); }

    /// A label one metre wide and a fifth high, and its group: labels with the same parent move as one.
    static Ref<SceneObject> label(Vec3 position, bool keepsClear = true) {
        return spawnFromText(
            fmt::format("{{position: [{}, {}, {}], scale: 0.01, Widget: {{size: [100, 20]}}, Picture: , "
                        "Canvas: {{mode: World, facesCamera: true, drawDistance: 20, keepsClear: {}}}}}",
                        position.x, position.y, position.z, keepsClear ? "true" : "false"));
    }

    /// Where the placed label's rectangle lies on the screen.
    Rect placedOnScreen(const Ref<SceneObject>& flat) const {
        const Vec3 centre = flat->transform().position() + LabelPlacement::of(*flat->getComponent<Canvas>())->offset;
        const Vec2 pixel = camera->worldToScreen(centre).xy();
        const float pixelsPerMetre = 720 / (2 * camera->halfSizeAt(camera->worldToScreen(centre).z).y);
        const Vec2 size = Vec2(1, 0.2f) * pixelsPerMetre;
        return {pixel.x - size.x / 2, pixel.y - size.y / 2, size.x, size.y};
    }

    Ref<Camera> camera;
};

TEST_F(LabelPlacementTest, LabelsKeepOutOfTheHudAndTheNearerWinsWhileTheFarOnesFade) {
    show(R"(
  Look: {Widget: {anchor: Fill}, Picture: {color: clear}}
  Bar: {Widget: {anchor: Top, offset: [0, -10], size: [400, 60]}, Picture: })");
    const Ref<SceneObject> underTheBar = label({0, 2.6f, 5});
    const Ref<SceneObject> nearer = label({3, 0, 5});
    const Ref<SceneObject> farther = label({6, 0.1f, 10});
    const Ref<SceneObject> fading = label({0, 0, 16});
    const Ref<SceneObject> plain = label({-3, -1.5f, 6}, false);
    const Ref<SceneObject> outOfSight = label({-5, 0, 2});
    runFrames();

    const List<Rect> hud = widgetRects(screen);
    ASSERT_EQ(hud.count(), 1);
    EXPECT_EQ(hud[0], (Rect{440, 650, 400, 60}));

    const Rect moved = placedOnScreen(underTheBar);
    EXPECT_FALSE(overlap(moved, hud[0]));
    EXPECT_LT(moved.y + moved.height, 650);
    // And a little off it, rather than touching it, where it would read as a part of the bar.
    EXPECT_LE(moved.y + moved.height, 650 - 8 + 0.01f);

    EXPECT_EQ(LabelPlacement::of(*nearer->getComponent<Canvas>())->offset, Vec3::zero);
    // Straight behind the nearer one, it would stand stacked under it.
    EXPECT_EQ(LabelPlacement::of(*farther->getComponent<Canvas>())->alpha, 0);
    EXPECT_EQ(LabelPlacement::of(*nearer->getComponent<Canvas>())->alpha, 1);
    EXPECT_NEAR(LabelPlacement::of(*fading->getComponent<Canvas>())->alpha, 0.5f, 0.01f);
    EXPECT_FALSE(LabelPlacement::of(*plain->getComponent<Canvas>()));
    EXPECT_FALSE(LabelPlacement::of(*outOfSight->getComponent<Canvas>()));
}

TEST_F(LabelPlacementTest, WhatLiesBelowAPartLeftOutIsNotReadAsTheHud) {
    // Bars that a component places by these rules itself, on a panel of the HUD beside its other pictures.
    show(R"(
  Bar: {Widget: {anchor: Top, offset: [0, -10], size: [400, 60]}, Picture: }
  Bars: {Widget: {anchor: Fill}, children: {Plate: {Widget: {size: [132, 44]}, Picture: }}})");
    runFrames();
    ASSERT_EQ(widgetRects(screen).count(), 2);

    const List<Rect> hud = widgetRects(screen, {Ref(*canvas->transform().findDescendant("Bars"))});
    ASSERT_EQ(hud.count(), 1);
    EXPECT_EQ(hud[0], (Rect{440, 650, 400, 60}));
}

TEST_F(LabelPlacementTest, ALabelThatAButtonComesUpOverGoesAtOnceRatherThanFadingUnderIt) {
    // The button is too large to step out of; a label beside it keeps its place.
    show(R"(
  Button: {active: false, Widget: {size: [300, 160]}, Picture: })");
    const Ref<SceneObject> underTheButton = label({0, 0, 5});
    const Ref<SceneObject> beside = label({3.5f, 0, 5});
    runFrames();
    const auto alpha = [](const Ref<SceneObject>& flat) {
        return LabelPlacement::of(*flat->getComponent<Canvas>())->alpha;
    };
    ASSERT_EQ(alpha(underTheButton), 1);

    canvas->transform().findDescendant("Button")->object().setActive(true);
    runFrames();
    EXPECT_EQ(alpha(underTheButton), 0);
    EXPECT_EQ(alpha(beside), 1);
    EXPECT_EQ(LabelPlacement::of(*beside->getComponent<Canvas>())->offset, Vec3::zero);
}

TEST_F(LabelPlacementTest, AFartherLabelThatANearerOneComesOverGoesAtOnceRatherThanFadingStackedUnderIt) {
    const Ref<SceneObject> farther = label({0, 0, 10});
    const Ref<SceneObject> aside = label({1.5f, 0.6f, 9});
    const Ref<SceneObject> nearer = label({-6, 0, 2});
    runFrames(2);
    const auto alpha = [](const Ref<SceneObject>& flat) {
        return LabelPlacement::of(*flat->getComponent<Canvas>())->alpha;
    };
    ASSERT_EQ(alpha(farther), 1);
    ASSERT_EQ(alpha(aside), 1);

    nearer->transform().setPosition({0, 0.05f, 5});
    runFrames(1);
    EXPECT_EQ(alpha(nearer), 1);
    EXPECT_EQ(alpha(farther), 0);
    // One above them and aside, clear of the nearer and not stacked on it, keeps its place.
    EXPECT_EQ(alpha(aside), 1);
}

TEST_F(LabelPlacementTest, LabelsKeepOffTheKeysWrittenOnTheHudAsOffItsPictures) {
    // A look pad's hint over the middle of the screen, as in building, and a clear button with its key below it.
    show(R"(
  Look: {Widget: {anchor: Fill}, Picture: {color: clear}, MouseLook: {dragKey: MouseRight, showHint: true, hint: Hold RMB to look, hintAt: Top, hintOffset: [0, -112]}}
  Jump: {Widget: {anchor: BottomRight, offset: [-40, 40], size: 100}, Picture: {color: clear}, KeyPress: {key: Space}})");
    const Ref<SceneObject> underTheHint = label({0, 1.99f, 5});
    runFrames();

    const Rect lookHint = get<MouseLook>("Look").hintScreenRect();
    const Rect jumpHint = get<KeyPress>("Jump").hintScreenRect();
    ASSERT_GT(lookHint.width, 0);
    const List<Rect> hud = widgetRects(screen);
    EXPECT_TRUE(hud.contains(lookHint));
    EXPECT_TRUE(hud.contains(jumpHint));
    EXPECT_EQ(hud.count(), 2) << "the clear pictures catch fingers only";

    const Rect placed = placedOnScreen(underTheHint);
    EXPECT_FALSE(overlap(placed, lookHint));
    EXPECT_EQ(LabelPlacement::of(*underTheHint->getComponent<Canvas>())->alpha, 1);
}

TEST_F(LabelPlacementTest, LabelsKeepOffAFuseDialThatTurnsToTheCameraButNotOffAMarkOnTheGround) {
    // A dial over a grenade in flight, as a boss's name and a soldier's stood behind it; a word over a head; and a
    // ring laid on the ground, over which the names of those in it still show.
    const Ref<SceneObject> dial = spawnFromText(R"(
position: [0, 0, 5]
scale: 0.005
Widget: {size: 80}
Canvas: {mode: World, facesCamera: true}
children:
  Badge: {Widget: {offset: [0, 80], size: 80}, Picture: {round: true}})");
    const Ref<SceneObject> word = spawnFromText(R"(
position: [-2.1, 0, 5]
WorldLabel: {text: "?", fontSize: 0.3, facesCamera: true})");
    const Ref<SceneObject> ring = spawnFromText(R"(
position: [3, -1, 5]
rotation: [90, 0, 0]
scale: 0.01
Widget: {size: 150}
Canvas: {mode: World, onTop: true}
Picture: {round: true, ring: 30})");
    const Ref<SceneObject> behindTheDial = label({0, 0.4f, 8});
    const Ref<SceneObject> behindTheWord = label({-3, 0, 7});
    const Ref<SceneObject> overTheRing = label({3, -1, 6});
    runFrames();

    const auto dialRect = [&] {
        const Vec2 low = camera->worldToScreen(Vec3(-0.2f, 0.2f, 5)).xy();
        const Vec2 high = camera->worldToScreen(Vec3(0.2f, 0.6f, 5)).xy();
        return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    }();
    const std::optional<LabelPlacement::Placed> byDial = LabelPlacement::of(*behindTheDial->getComponent<Canvas>());
    ASSERT_TRUE(byDial);
    EXPECT_TRUE(byDial->alpha == 0 || !overlap(placedOnScreen(behindTheDial), dialRect))
        << placedOnScreen(behindTheDial).y << " " << dialRect.y;
    const std::optional<LabelPlacement::Placed> byWord = LabelPlacement::of(*behindTheWord->getComponent<Canvas>());
    ASSERT_TRUE(byWord);
    EXPECT_TRUE(byWord->alpha == 0 || byWord->offset != Vec3::zero);
    EXPECT_EQ(LabelPlacement::of(*overTheRing->getComponent<Canvas>())->offset, Vec3::zero);
    EXPECT_EQ(LabelPlacement::of(*overTheRing->getComponent<Canvas>())->alpha, 1);
    // The dial itself is left where it is.
    EXPECT_FALSE(LabelPlacement::of(*dial->getComponent<Canvas>()));
    EXPECT_FALSE(LabelPlacement::of(*ring->getComponent<Canvas>()));
    EXPECT_FALSE(LabelPlacement::of(*word->getComponent<WorldLabel>()));
}

TEST_F(LabelPlacementTest, ASignKeepsWhatHangsBelowItOutOfTheCrosshairToo) {
    show(R"(
  Crosshair: {Widget: {size: 48}, Picture: })");
    // The board is clear of the crosshair by itself, but its second line, below the board, is not.
    const Ref<SceneObject> sign = spawnFromText(R"(
position: [0, 0.45, 5]
scale: 0.01
Widget: {size: [100, 20]}
Canvas: {mode: World, facesCamera: true, drawDistance: 20, keepsClear: true}
Label: {text: Shotgun}
children:
  Ammo: {Widget: {anchor: Bottom, offset: [0, -22], size: [100, 20]}, Label: {text: + full ammo}})");
    runFrames();

    const Vec3 shift = LabelPlacement::of(*sign->getComponent<Canvas>())->offset;
    const float lowestLine = camera->worldToScreen(Vec3(0, 0.45f - 0.32f, 5) + shift).y;
    EXPECT_GE(lowestLine, 360 + 24);
    EXPECT_EQ(LabelPlacement::of(*sign->getComponent<Canvas>())->scale, 1);
}

TEST_F(LabelPlacementTest, LabelsKeepOffWhatAKeepOutNamesATurnedWidgetWithItsMarginABodyAndABox) {
    // An arrow turned a quarter about the middle of the screen, the neighbourhood of a crosshair that shows
    // nothing, a body, and the board of a sign that shows nothing by itself, turned a quarter and scaled.
    show(R"(
  Marker:
    Widget: {size: 300}
    rotation: [0, 0, 90]
    children:
      Arrow: {Widget: {anchor: Top, size: [110, 60]}, LabelKeepOut: }
  Crosshair: {Widget: {size: 0}, LabelKeepOut: {margin: 36}})");
    spawnFromText("{position: [1.5, -1, 8], MeshRenderer: {mesh: cube}, LabelKeepOut: }");
    spawnFromText("{position: [-1.5, 1.2, 8], rotation: [0, 0, 90], scale: 2, LabelKeepOut: {box: [0.8, 0.2, 0.1]}}");
    const Ref<SceneObject> byTheArrow = label({-1.3f, 0, 4});
    const Ref<SceneObject> overTheCrosshair = label({0, 0.1f, 4});
    const Ref<SceneObject> overTheBody = label({1.5f, -0.8f, 7});
    const Ref<SceneObject> overTheBoard = label({-1.5f, 1.2f, 7.5f});
    runFrames();

    const List<Ref<LabelKeepOut>>& keepOuts = LabelKeepOut::active();
    ASSERT_EQ(keepOuts.count(), 4);
    const auto keptOff = [&](int index) { return *keepOuts[index]->screenRect(*camera); };
    // Turned, the arrow lies across the left of the middle, taller than wide.
    const Rect arrow = keptOff(0);
    EXPECT_NEAR(arrow.width, 60, 0.5f);
    EXPECT_NEAR(arrow.height, 110, 0.5f);
    EXPECT_LT(arrow.x + arrow.width, 640 - 80);
    EXPECT_EQ(keptOff(1), (Rect{604, 324, 72, 72}));
    // Turned and scaled with its object, the board stands up, 1.6 m by 0.4 m, left of and over the middle.
    const Rect board = keptOff(3);
    EXPECT_NEAR(board.height / board.width, 4, 0.3f);
    EXPECT_LT(board.x + board.width, 640);
    EXPECT_GT(board.y, 360);

    for (const Ref<SceneObject>& flat : {byTheArrow, overTheCrosshair, overTheBody, overTheBoard}) {
        const Rect placed = placedOnScreen(flat);
        const float alpha = LabelPlacement::of(*flat->getComponent<Canvas>())->alpha;
        EXPECT_EQ(alpha, 1) << flat->name();
        for (int index = 0; index < keepOuts.count(); ++index)
            EXPECT_FALSE(overlap(placed, keptOff(index))) << flat->name() << " over " << index;
    }
}

TEST_F(LabelPlacementTest, ABodyThatTheCameraStandsInKeepsNoLabelsOffWhileOneBesideItStillDoes) {
    // The camera in the head of a body drawn whole, as when he looks through a sight: the corners of its box in front
    // of the camera reach from the foot of the screen to its top, through the middle.
    const Ref<SceneObject> around =
        spawnFromText("{position: [0.2, -0.6, 0.3], scale: [0.8, 2, 1], MeshRenderer: {mesh: cube}, LabelKeepOut: }");
    const Ref<SceneObject> inTheSight = label({0.4f, 0.3f, 8});
    runFrames();
    EXPECT_FALSE(around->getComponent<LabelKeepOut>()->screenRect(*camera).has_value());
    EXPECT_EQ(LabelPlacement::of(*inTheSight->getComponent<Canvas>())->alpha, 1);
    EXPECT_TRUE(isNear(Vec3(LabelPlacement::of(*inTheSight->getComponent<Canvas>())->offset), Vec3::zero, 1e-4f));

    // Out of it, a step ahead, it keeps them off again.
    around->transform().setPosition({0.2f, -0.6f, 3});
    runFrames();
    ASSERT_TRUE(around->getComponent<LabelKeepOut>()->screenRect(*camera).has_value());
    EXPECT_TRUE(around->getComponent<LabelKeepOut>()->screenRect(*camera)->contains(
        camera->worldToScreen(Vec3(0.2f, -0.6f, 3)).xy()));
}

TEST_F(LabelPlacementTest, ALabelThatAsksForClearanceKeepsThatFarOffTheCrosshairBesidesItsMargin) {
    // A popup over what is shot at, on the crosshair: a plain one goes just off the crosshair's neighbourhood, one
    // that asks for room keeps that much farther.
    show(R"(
  Crosshair: {Widget: {size: 0}, LabelKeepOut: {margin: 28}})");
    const auto placedPopup = [&](float clearance) {
        const Ref<SceneObject> flat = spawnFromText(
            fmt::format("{{position: [0, 0, 5], WorldLabel: {{text: 3 xp, fontSize: 0.22, facesCamera: true, "
                        "keepsClear: true, clearance: {}}}}}",
                        clearance));
        runFrames();
        const WorldLabel& label = *flat->getComponent<WorldLabel>();
        const std::optional<LabelPlacement::Placed> at = LabelPlacement::of(label);
        EXPECT_TRUE(at && at->alpha == 1) << clearance;
        const Vec2 centre = camera->worldToScreen(flat->transform().position() + (at ? at->offset : Vec3::zero)).xy();
        const float pixelsPerMetre = 720 / (2 * camera->halfSizeAt(5).y);
        const Rect local = label.rect();
        flat->setActive(false);
        return Rect{centre.x + local.x * pixelsPerMetre, centre.y + local.y * pixelsPerMetre,
                    local.width * pixelsPerMetre, local.height * pixelsPerMetre};
    };
    const Rect crosshair = *LabelKeepOut::active().front()->screenRect(*camera);
    const Rect plain = placedPopup(0);
    EXPECT_FALSE(overlap(plain, grown(crosshair, -1)));
    EXPECT_TRUE(overlap(plain, grown(crosshair, 20)));
    EXPECT_FALSE(overlap(placedPopup(40), grown(crosshair, 38)));
}

TEST_F(LabelPlacementTest, ALabelOverWhatIsAboveThePictureFadesRatherThanBeingPulledIn) {
    const float top = camera->halfSizeAt(5).y;
    const Ref<SceneObject> above = label({-2, top + 0.05f, 5});
    const Ref<SceneObject> inside = label({2, top - 0.05f, 5});
    runFrames();

    EXPECT_EQ(LabelPlacement::of(*above->getComponent<Canvas>())->alpha, 0);
    EXPECT_EQ(LabelPlacement::of(*inside->getComponent<Canvas>())->alpha, 1);
    EXPECT_LE(placedOnScreen(inside).y + placedOnScreen(inside).height, 720.01f);
}

TEST_F(LabelPlacementTest, ALabelAtTheEdgeOfThePictureKeepsALittleInsideIt) {
    const Vec2 half = camera->halfSizeAt(5);
    const Ref<SceneObject> right = label({half.x - 0.4f, 0, 5});
    const Ref<SceneObject> top = label({0, half.y - 0.05f, 5});
    runFrames();

    EXPECT_EQ(LabelPlacement::of(*right->getComponent<Canvas>())->alpha, 1);
    EXPECT_EQ(LabelPlacement::of(*top->getComponent<Canvas>())->alpha, 1);
    const Rect atRight = placedOnScreen(right);
    const Rect atTop = placedOnScreen(top);
    EXPECT_LE(atRight.x + atRight.width, 1280 - 6 + 0.01f);
    EXPECT_GE(atRight.x + atRight.width, 1280 - 6 - 0.5f);
    EXPECT_LE(atTop.y + atTop.height, 720 - 6 + 0.01f);
}

TEST_F(LabelPlacementTest, ALabelOverWhatStandsAtASideOfThePictureHidesRatherThanStandingBesideIt) {
    // Labels a metre wide, 125 pixels here, over points 30 and 60 pixels in from the left edge, and 5 pixels below
    // the top: the first would be pulled in by a third of its width, beside what it names; the second by a little.
    const Vec2 half = camera->halfSizeAt(5);
    const float metresPerPixel = 2 * half.y / 720;
    const Ref<SceneObject> byTheEdge = label({-half.x + 30 * metresPerPixel, 0, 5});
    const Ref<SceneObject> farther = label({-half.x + 60 * metresPerPixel, -1, 5});
    const Ref<SceneObject> underTheTop = label({0, half.y - 5 * metresPerPixel, 5});
    runFrames();

    EXPECT_EQ(LabelPlacement::of(*byTheEdge->getComponent<Canvas>())->alpha, 0);
    EXPECT_EQ(LabelPlacement::of(*farther->getComponent<Canvas>())->alpha, 1);
    EXPECT_NEAR(placedOnScreen(farther).x, 6, 0.5f);
    // Down from the top it still stands over what it names.
    EXPECT_EQ(LabelPlacement::of(*underTheTop->getComponent<Canvas>())->alpha, 1);
}

TEST_F(LabelPlacementTest, ALabelThatTheEdgeOfThePictureWouldCutGoesAtOnceRatherThanFadingCutOff) {
    // As the view turns away from it, a near label goes out at the left: first pushed in, then too far to push, then
    // with its middle out of the picture. Whenever it shows at all, all of it lies inside the picture.
    const float depth = 2.5f;
    const float left = -camera->halfSizeAt(depth).x;
    const Ref<SceneObject> flat = label({left + 0.7f, 0, depth});
    runFrames(2);
    const auto alpha = [&] { return LabelPlacement::of(*flat->getComponent<Canvas>())->alpha; };
    ASSERT_EQ(alpha(), 1);

    int shownFrames = 0;
    for (float x = left + 0.7f; x > left - 0.3f; x -= 0.01f) {
        flat->transform().setPosition({x, 0, depth});
        runFrames(1);
        ASSERT_TRUE(LabelPlacement::of(*flat->getComponent<Canvas>())) << x - left;
        if (alpha() == 0) continue;
        ++shownFrames;
        EXPECT_GE(placedOnScreen(flat).x, -0.01f) << x - left;
    }
    EXPECT_GT(shownFrames, 20);
    EXPECT_EQ(alpha(), 0);
}

TEST_F(LabelPlacementTest, ANearLabelIsShrunkToATenthOfTheScreenAndAFarOneKeepsItsSize) {
    const Ref<SceneObject> far = label({2, 0, 5});
    // A bar and a badge over one head, close to the camera: they shrink as one, towards the middle between them.
    const Ref<SceneObject> head = spawnFromText(R"(
position: [0, 0, 0.8]
children:
  Bar: {scale: 0.01, Widget: {size: [100, 10]}, Picture: , Canvas: {mode: World, facesCamera: true, keepsClear: true}}
  Badge:
    position: [0, 0.15, 0]
    scale: 0.01
    Widget: {size: [100, 10]}
    Picture:
    Canvas: {mode: World, facesCamera: true, keepsClear: true})");
    runFrames();

    EXPECT_EQ(LabelPlacement::of(*far->getComponent<Canvas>())->scale, 1);
    const auto placedAt = [&](const char* name) {
        const Ref<SceneObject> flat = head->transform().find(name)->object();
        return std::pair{flat->transform().position() + LabelPlacement::of(*flat->getComponent<Canvas>())->offset,
                         LabelPlacement::of(*flat->getComponent<Canvas>())->scale};
    };
    const auto [bar, barScale] = placedAt("Bar");
    const auto [badge, badgeScale] = placedAt("Badge");
    EXPECT_EQ(barScale, badgeScale);
    EXPECT_LT(barScale, 0.5f);

    // From the bottom of the bar to the top of the badge, as drawn.
    const float bottom = camera->worldToScreen(bar - Vec3(0, 0.05f * barScale, 0)).y;
    const float top = camera->worldToScreen(badge + Vec3(0, 0.05f * badgeScale, 0)).y;
    EXPECT_NEAR(top - bottom, 720 * 0.09f, 1.5f);
    EXPECT_NEAR((bar.y + badge.y) / 2, 0.075f, 1e-4f);
}

TEST_F(LabelPlacementTest, ANearLabelThatAsksForLessIsShrunkToItsOwnMost) {
    const Ref<SceneObject> near = spawnFromText(R"(
position: [0, 0, 1.5]
scale: 0.01
Widget: {size: [100, 20]}
Picture:
Canvas: {mode: World, facesCamera: true, keepsClear: true, largestPart: 0.05})");
    runFrames();

    EXPECT_NEAR(near->getComponent<Canvas>()->shownHeight(), 720 * 0.05f, 0.5f);
}

TEST_F(LabelPlacementTest, AFuseDialAtTheLensIsShrunkWhereItStandsToItsOwnMostAndFartherOrWithoutOneItIsLeftAlone) {
    // Dials such as a grenade's, with the room under them down to the grenade: one 0.7 m before the lens, one that asks
    // for no most as near, and one as far off as a throw.
    const auto dial = [&](Vec3 at, float largestPart) {
        return spawnFromText(fmt::format(R"(
position: [{}, {}, {}]
scale: 0.005
Widget: {{size: 80}}
Canvas: {{mode: World, facesCamera: true, onTop: true, largestPart: {}}}
children:
  Badge: {{Widget: {{offset: [0, 80], size: 80}}, Picture: {{round: true}}}})",
                                         at.x, at.y, at.z, largestPart));
    };
    const Ref<SceneObject> atTheLens = dial({0.15f, -0.3f, 0.7f}, 0.3f);
    const Ref<SceneObject> asksForNone = dial({-0.15f, -0.3f, 0.7f}, 0);
    const Ref<SceneObject> thrown = dial({1, 0, 6}, 0.3f);
    runFrames();

    const std::optional<LabelPlacement::Placed> shrunk = LabelPlacement::of(*atTheLens->getComponent<Canvas>());
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(shrunk->offset, Vec3::zero);
    EXPECT_EQ(shrunk->alpha, 1);
    // The canvas and the badge over it take 160 units, twice the dial's own height.
    EXPECT_NEAR(atTheLens->getComponent<Canvas>()->shownHeight(), 720 * 0.3f / 2, 1.5f);
    EXPECT_FALSE(LabelPlacement::of(*asksForNone->getComponent<Canvas>()));
    EXPECT_FALSE(LabelPlacement::of(*thrown->getComponent<Canvas>()));
}

TEST_F(LabelPlacementTest, LabelsOverWhatStandsNearerTheCameraThanAKeepOutThatHidesNearerOnesHideAtOnce) {
    // The player, six metres off: one beside him, a little to the camera's side, still shows.
    const Ref<SceneObject> player = spawnFromText("{position: [0, 0, 6], LabelKeepOut: {hidesNearer: true}}");
    const Ref<SceneObject> passing = label({1, 0.5f, 3});
    const Ref<SceneObject> beside = label({-1.2f, 0.5f, 5.8f});
    const Ref<SceneObject> beyond = label({2, 0.5f, 9});
    runFrames();
    const auto alpha = [](const Ref<SceneObject>& flat) {
        return LabelPlacement::of(*flat->getComponent<Canvas>())->alpha;
    };
    EXPECT_EQ(alpha(passing), 0);
    EXPECT_EQ(alpha(beside), 1);
    EXPECT_EQ(alpha(beyond), 1);

    // Gone in the first frame in which it comes nearer; back once the player has passed it.
    beyond->transform().setPosition({3, 0.5f, 4});
    runFrames(1);
    EXPECT_EQ(alpha(beyond), 0);
    player->transform().setPosition({0, 0, 3});
    runFrames();
    EXPECT_EQ(alpha(beyond), 1);
    EXPECT_EQ(alpha(passing), 1);

    // Behind the camera, as the player may be from a camera that flies about, it hides nothing.
    player->transform().setPosition({0, 0, -2});
    runFrames();
    EXPECT_EQ(alpha(beyond), 1);

    // One that asks to show nearer, as a foe at his side does, shows there; the others still hide.
    player->transform().setPosition({0, 0, 6});
    beyond->transform().setPosition({2, 0.5f, 9});
    runFrames();
    passing->getComponent<Canvas>()->showsNearer = true;
    runFrames();
    EXPECT_EQ(alpha(passing), 1);
    beyond->transform().setPosition({-2, 0.5f, 4});
    runFrames(1);
    EXPECT_EQ(alpha(beyond), 0);
}

TEST_F(LabelPlacementTest, EveryFlatHidesAtOnceWhileAScreenCoversThePlayAndThoseThatKeepClearComeBackAfterIt) {
    // Neither a clear look pad nor the hollow ring of a scope covers the play; a dimmed backdrop does.
    show(R"(
  Look: {Widget: {anchor: Fill}, Picture: {color: clear}}
  Scope: {Widget: {size: 2000}, Picture: {round: true, ring: 670}}
  Screen:
    active: false
    Widget: {anchor: Fill}
    Picture: {color: "#00000080"}
    children:
      Title: {Widget: {size: [800, 90]}, Label: {text: You died}})");
    const Ref<SceneObject> overTheTitle = label({0, 0, 5});
    const Ref<SceneObject> aside = label({3, -1, 6});
    const Ref<SceneObject> sign = spawnFromText(R"(
position: [-3, 1, 6]
WorldLabel: {text: Shotgun, fontSize: 0.3, keepsClear: true})");
    // Those that are left where they are: a grenade's fuse dial and a word over a head, which float over the scene
    // and hide too, and the words on a board, which stay with it.
    const Ref<SceneObject> dial = label({-1, 1, 4}, false);
    const Ref<SceneObject> word = spawnFromText(R"(
position: [2, 1, 6]
WorldLabel: {text: "?", fontSize: 0.3, facesCamera: true})");
    const Ref<SceneObject> board = spawnFromText(R"(
position: [0, 2, 8]
WorldLabel: {text: HEALTH RANGE, fontSize: 0.3})");
    const auto backdrop = [&]() -> SceneObject& { return canvas->transform().findDescendant("Screen")->object(); };
    const auto alphaOf = [](const Component& flat) {
        const std::optional<LabelPlacement::Placed> placed = LabelPlacement::of(flat);
        return placed ? placed->alpha : 1.0f;
    };
    const auto alphas = [&] {
        return std::array{overTheTitle->getComponent<Canvas>()->shownAlpha(),
                          aside->getComponent<Canvas>()->shownAlpha(), alphaOf(*sign->getComponent<WorldLabel>()),
                          dial->getComponent<Canvas>()->shownAlpha(), alphaOf(*word->getComponent<WorldLabel>())};
    };
    runFrames();
    EXPECT_FALSE(LabelPlacement::isPlayCovered(screen));
    EXPECT_EQ(alphas(), (std::array{1.0f, 1.0f, 1.0f, 1.0f, 1.0f}));

    // In the first frame of the screen, not after a fade that would show them through it.
    backdrop().setActive(true);
    runFrames(1);
    EXPECT_TRUE(LabelPlacement::isPlayCovered(screen));
    EXPECT_EQ(alphas(), (std::array{0.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
    runFrames(10);
    EXPECT_EQ(alphas(), (std::array{0.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(LabelPlacement::of(*board->getComponent<WorldLabel>()));

    backdrop().setActive(false);
    runFrames(1);
    EXPECT_LT(alphas()[0], 1);
    runFrames(10);
    EXPECT_EQ(alphas(), (std::array{1.0f, 1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(LabelPlacementTest, ALabelThatReachesPastTheNearPlaneHidesRatherThanBeingDrawnTornOverTheHud) {
    // A bar over a car that the camera is pressed against, turned to someone beside the camera: its middle lies at the
    // camera, one end in front of it and the other behind.
    const Ref<SceneObject> pressed = spawnFromText(R"(
position: [-0.3, 0.3, 0.1]
rotation: [0, 60, 0]
scale: 0.01
Widget: {size: [100, 20]}
Picture:
Canvas: {mode: World, drawDistance: 16, keepsClear: true})");
    const Ref<SceneObject> inFront = label({1, 0, 5});
    runFrames();

    ASSERT_TRUE(LabelPlacement::of(*pressed->getComponent<Canvas>()));
    EXPECT_EQ(LabelPlacement::of(*pressed->getComponent<Canvas>())->alpha, 0);
    EXPECT_EQ(LabelPlacement::of(*inFront->getComponent<Canvas>())->alpha, 1);
}

}  // namespace
}  // namespace engine

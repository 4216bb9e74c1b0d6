/*
 * Builds small widget trees from text, then checks the pixels they cover and how labels break into
 * lines. Where a test resizes the screen it runs frames before it reads positions, so that the
 * widgets can catch up. The y axis points up, and a rectangle is given by its lower left corner.
 */
#include "engine/Ui/Label.h"
#include "engine/Ui/Layout.h"
#include "tests/engine/Ui/UiTest.h"

namespace engine {
namespace {

using WidgetTest = UiTest;

TEST_F(WidgetTest, AnchorsFollowTheShapeOfTheScreen) {
    show(R"(
  Group:
    children:
      Corner: {Widget: {anchor: TopRight, offset: [-20, -10], size: [200, 100]}}
  Panel: {Widget: {margins: [10, 20, 30, 40]}})");
    // The canvas scales by the smaller of width / 1280 and height / 720: 640 by 480 gives min(0.5,
    // 0.67) = 0.5, so the corner is 100 by 50 at x = 640 - 10 - 100 = 530. Margins run left, top,
    // right, bottom.
    const struct {
        int width, height;
        Rect corner, panel;
    } cases[] = {
        {1280, 720, {1060, 610, 200, 100}, {10, 40, 1240, 660}},
        {640, 480, {530, 425, 100, 50}, {5, 20, 620, 450}},
        {3360, 1440, {2920, 1220, 400, 200}, {20, 80, 3280, 1320}},
    };
    for (const auto& screen : cases) {
        resizeScreen(screen.width, screen.height);
        runFrames();
        EXPECT_EQ(onScreen("Corner"), screen.corner);
        EXPECT_EQ(onScreen("Panel"), screen.panel);
    }
}

TEST_F(WidgetTest, WritingTheTransformMovesItForGoodAndItStaysAnchored) {
    show("\n  Knob: {Widget: {anchor: TopRight, size: 50}}");
    Widget& knob = get("Knob");
    knob.transform().setPosition({1000, 700, 0});
    // Measured from the top right corner: 1000 - 1280 = -280 and 700 - 720 = -20. On the wider
    // screen that gives 1680 - 280 = 1400.
    EXPECT_EQ(knob.offset(), Vec2(-280, -20));

    resizeScreen(1680, 720);
    runFrames(2);
    EXPECT_TRUE(isNear(knob.transform().position(), {1400, 700, 0}));
}

TEST_F(WidgetTest, CopiesKeepTheirOffsetAndReparentingKeepsThePlace) {
    show(R"(
  Small: {Widget: {size: 100}, children: {Badge: {Widget: {anchor: TopLeft, offset: [5, -5], size: 10}}}}
  Large: {Widget: {size: 400}})");
    const Ref<Widget> copy = instantiate(Ref(get("Badge")), {get("Large").transform()});
    // Large is centred, so its top left corner is at (440, 560), and the copied offset of (5, -5)
    // leads to (445, 555). Under Small the same offset would give (595, 405), so the new parent
    // must change the offset and not the place.
    EXPECT_TRUE(isNear(copy->transform().position(), {445, 555, 0}));

    copy->transform().setParent(get("Small").transform());
    runFrames();
    EXPECT_TRUE(isNear(copy->transform().position(), {445, 555, 0}));
}

TEST_F(WidgetTest, LayoutsPlaceActiveChildrenAndFitThem) {
    show(R"(
  Column:
    Widget: {anchor: TopLeft, size: [300, 0]}
    ColumnLayout: {spacing: 10, padding: 20, stretch: true, fitHeight: true}
    children:
      Row:
        Widget: {size: [0, 40]}
        RowLayout: {spacing: 20, share: true, stretch: true}
        children: {A: {Widget: }, Off: {active: false, Widget: }, B: {Widget: }}
      Words: {Label: {text: One two three four five six seven, fontSize: 24}, FitText: }
      Grid:
        GridLayout: {cellSize: [80, 50], spacing: 10, fitHeight: true}
        children: {"Cell${index}": {repeat: 4, Widget: }})");
    runFrames();
    // Padding leaves 260 across. A and B share 260 - 20 as 120 each, and the inactive child takes
    // neither width nor spacing, so B starts at 20 + 120 + 20 = 160.
    EXPECT_EQ(onScreen("B"), Rect(160, 660, 120, 40));
    EXPECT_EQ(onScreen("Words"), Rect(20, 590, 260, 60));
    EXPECT_EQ(onScreen("Cell2"), Rect(200, 530, 80, 50));
    // Three cells fill the row exactly, 3 * 80 + 2 * 10 = 260, so the fourth wraps.
    EXPECT_EQ(onScreen("Cell3"), Rect(20, 470, 80, 50));
    EXPECT_EQ(onScreen("Column"), Rect(0, 450, 300, 270));

    get("B").transform().translate({0, 7, 0});
    runFrames();
    EXPECT_EQ(onScreen("B").y, 667) << "a layout at rest must leave a tween alone";
}

TEST_F(WidgetTest, TextWrapsAtBlanksSplitsLongWordsAndShrinksToFit) {
    show("\n  Text: {Widget: {size: [100, 30]}, Label: {fontSize: 24}}");
    Label& label = get<Label>("Text");
    // Trailing blanks add no line, an empty line counts, and malformed UTF-8 must still be laid
    // out.
    const std::pair<const char*, int> cases[] = {
        {"", 0},       {"Hello", 1},  {"Hello       ", 1}, {"Hello world", 2},
        {"a\n\nb", 3}, {"MMMMMM", 2}, {"\xff\xe2\x82", 1},
    };
    for (const auto& [text, lines] : cases) {
        label.text = text;
        EXPECT_EQ(label.lineCount(), lines) << text;
    }

    label.text = "eee";
    const float plainWidth = label.preferredSize().x;
    label.text = "éèê";
    EXPECT_NEAR(label.preferredSize().x, plainWidth, 0.5f);

    label.text = "Hello world";
    label.minFontSize = 8;
    EXPECT_EQ(label.lineCount(), 1);
    EXPECT_GT(label.shownFontSize(), 14);
}

}  // namespace
}  // namespace engine

/*
 * Draws one small image definition at a time and checks single pixels of the result. The
 * definition under test is named a and sits beside a ready-made dot, which it can use as a part.
 * Points are given from the centre of the image with y upwards, and at converts them.
 */
#include "tests/tools/Art/ArtTest.h"
#include "tools/Art/Drawing/ImageBaker.h"

namespace art {
namespace {

class ImageTest : public ArtTest {
protected:
    /// One pixel to the unit.
    Image draw(const std::string& definition) const {
        write("a.image.yaml", "style: {size: 100}\nimages:\n  dot: {circle: 5, at: [30, 0]}\n  a: " + definition);
        BakeJob job(content, content / "a.image.yaml");
        const Value source = job.source();
        return drawImage(source, source["images"]["a"], job.palette());
    }

    // Point (0, 0) is the pixel that spans 0 to 1 on both axes, at column 50 and row 49, since
    // rows count downwards.
    static Color at(const Image& image, glm::ivec2 point) { return image.at(50 + point.x, 49 - point.y); }
};

TEST_F(ImageTest, FiguresCoverWhatTheyDescribe) {
    struct Case {
        std::string definition;
        glm::ivec2 inside;
        glm::ivec2 outside;
    };
    // Alpha must be exactly 1 or 0, so the points keep clear of the smoothed edges. The turned dot
    // shows that positive angles run clockwise: 90 takes it from (30, 0) to (0, -30).
    const Case cases[] = {
        {"{circle: 20, width: 6}", {20, 0}, {0, 0}},
        {"{box: [40, 20], round: 10}", {17, 0}, {18, 8}},
        {"{polygon: [[-20, -20], [0, 20], [20, -20], [0, 0]]}", {0, 10}, {0, -10}},
        {"{star: [4, 40, 10]}", {0, 25}, {15, 15}},
        {"{line: [[0, 0], [20, 0]], width: 10}", {23, 0}, {23, 4}},
        {"{arc: [30, 0, 90], width: 6}", {21, 21}, {-21, 21}},
        {"{use: dot, rotate: 90}", {0, -30}, {0, 30}},
        {"{use: dot, flip: true, scale: 0.5}", {-15, 0}, {15, 0}},
        {"{use: dot, around: 4}", {0, 30}, {21, 21}},
        {"{shapes: [{circle: 45}, {use: dot, mirror: true, cut: true}]}", {0, 30}, {-30, 0}},
    };
    for (const Case& each : cases) {
        const Image image = draw(each.definition);
        EXPECT_EQ(at(image, each.inside).a, 1) << each.definition;
        EXPECT_EQ(at(image, each.outside).a, 0) << each.definition;
    }
}

TEST_F(ImageTest, TheOutlineSurroundsTheWholeAndEdgesAreSmooth) {
    const Image image = draw("{box: 40, color: red, outline: 4.5, outlineColor: blue, drop: 5}");
    EXPECT_EQ(at(image, {0, 18}), Color(1, 0, 0, 1));
    EXPECT_EQ(at(image, {0, 22}), Color(0, 0, 1, 1));
    // The box ends at 20 and its outline at 24.5, so the pixel from 24 to 25 is half covered.
    // Below, the drop stretches the outline from -24.5 to -29.5, which takes in -28.
    EXPECT_EQ(at(image, {0, 24}), Color(0, 0, 1, 0.5f));
    EXPECT_EQ(at(image, {0, -28}), Color(0, 0, 1, 1));
}

TEST_F(ImageTest, MistakesAreReported) {
    for (const char* definition :
         {"{cirle: 4}", "{use: a}", "{use: nothing}", "{line: [[0, 0], [1, 1]]}", "{use: dot, scale: 0}"})
        EXPECT_THROW(draw(definition), SourceError) << definition;
}

}  // namespace
}  // namespace art

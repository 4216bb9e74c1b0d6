/*
 * Tests how frames are laid out and how videos are baked. The first test draws a frame directly
 * and looks at single pixels; the others go through `bake`, which writes a source file, runs the
 * video baker on it and returns the outputs by file name. The streams are recognised by searching
 * the bytes of the result.
 */
#include "tests/tools/Art/ArtTest.h"
#include "tools/Art/Drawing/ImageBaker.h"
#include "tools/Art/Video/VideoBaker.h"

namespace art {
namespace {

class VideoTest : public ArtTest {
protected:
    /// The files that a source bakes to.
    std::map<std::string, std::string> bake(const std::string& video, const std::string& more = "") const {
        // `more` holds further top-level keys and goes in front, so it has to end with a line
        // break.
        write("a.video.yaml", more + "videos:\n  clip: " + video);
        BakeJob job(content, content / "a.video.yaml");
        bakeVideos(job);
        return job.outputs();
    }
};

TEST_F(VideoTest, AWideFrameSpansAHundredUnitsUpwards) {
    write("a.image.yaml", "images:\n  a: {shapes: [{circle: 10, at: [70, 0]}, {box: [200, 2], at: [0, -49]}]}");
    BakeJob job(content, content / "a.image.yaml");
    const Value source = job.source();
    const Image frame = drawFrames(source, {source["images"]["a"]}, job.palette(), 200, 100).front();
    ASSERT_EQ(frame.width(), 200);
    // At 200 by 100 pixels a unit is one pixel, with the origin at (100, 50) and y upwards. The
    // circle at x 70 is therefore centred on pixel 170, and the box from y -50 to -48 fills the
    // two lowest rows.
    EXPECT_EQ(frame.at(170, 50).a, 1);
    EXPECT_EQ(frame.at(150, 50).a, 0);
    EXPECT_EQ(frame.at(0, 99).a, 1);
    EXPECT_EQ(frame.at(199, 99).a, 1);
    EXPECT_EQ(frame.at(100, 95).a, 0);
}

TEST_F(VideoTest, BakesTheSameTheoraFileEachTimeWithItsSound) {
    const std::string silent = "{size: [64, 32], rate: 10, length: 0.5, frame: {circle: 20*$t, color: red}}";
    const auto first = bake(silent);
    ASSERT_EQ(first.size(), 1u);
    const std::string& file = first.at("clip.ogv");
    EXPECT_TRUE(file.starts_with("OggS"));
    // The first header of each codec is a type byte followed by the codec's name, so these bytes
    // tell which streams are in the file.
    EXPECT_NE(file.find("\x80theora"), file.npos);
    EXPECT_EQ(file.find("\x01vorbis"), file.npos);
    EXPECT_EQ(bake(silent).at("clip.ogv"), file);

    const auto withSound = bake("{size: [64, 32], rate: 10, length: 0.5, frame: {circle: 10}, sound: {use: beep}}",
                                "parts:\n  beep: {wave: sine, pitch: 440, length: 0.8}\n");
    const std::string& sounding = withSound.at("clip.ogv");
    EXPECT_NE(sounding.find("\x80theora"), sounding.npos);
    EXPECT_NE(sounding.find("\x01vorbis"), sounding.npos);
}

TEST_F(VideoTest, MistakesAreReported) {
    for (const char* video : {
             "{size: [63, 32], length: 1, frame: {circle: 10}}",
             "{size: [64], length: 1, frame: {circle: 10}}",
             "{size: [64, 32], length: 0, frame: {circle: 10}}",
             "{size: [64, 32], length: 1, rate: 0, frame: {circle: 10}}",
             "{size: [64, 32], length: 1, frame: {cirle: 10}}",
             "{size: [64, 32], length: 1, frame: {circle: 10}, colour: red}",
         })
        EXPECT_THROW(bake(video), SourceError) << video;
}

}  // namespace
}  // namespace art

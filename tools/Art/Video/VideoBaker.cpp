/*
 * Bakes each entry of a source's `videos` map into an Ogg file, and draws sheets of sample frames.
 * Pictures first checks the size, rate and length, then drawVideoFrames draws chosen frames with
 * their time as a variable. For a file they go to a TheoraWriter in small batches, and a sound, if
 * given, is encoded separately and joined to the finished video.
 */
#include "tools/Art/Video/VideoBaker.h"

#include "tools/Art/Baking/BakeJob.h"
#include "tools/Art/Drawing/ImageBaker.h"
#include "tools/Art/Sound/Synthesiser.h"
#include "tools/Art/Video/TheoraWriter.h"
#include "tools/Art/Video/VorbisWriter.h"

namespace art {
namespace {

constexpr int largestSide = 1920;
// A minute at 30 frames a second, half a minute at 60.
constexpr int mostFrames = 30 * 60;
// Must differ from the serial of the picture stream, as both end up in one file.
constexpr int soundSerial = 0x50d;

/// The video's sound, as long as its pictures: a tail is cut off, with a fade so that it does not click.
std::vector<float> soundOf(const Value& source, const Value& video, float seconds) {
    constexpr float fadeSeconds = 0.01f;
    std::vector<float> samples = synthesise(video["sound"], source).samples;
    const auto length = static_cast<std::size_t>(std::lround(seconds * sampleRate));
    const auto fade = static_cast<std::size_t>(fadeSeconds * sampleRate);
    // A sound shorter than the pictures is returned as it is, without added silence.
    if (samples.size() > length) {
        samples.resize(length);
        // Runs backwards from the new end: the last sample is multiplied by 0 and earlier ones by
        // steadily more, so the cut ends in silence.
        for (std::size_t index = 0; index < std::min(fade, length); ++index)
            samples[length - 1 - index] *= static_cast<float>(index) / static_cast<float>(fade);
    }
    return samples;
}

/// What a video's source says about its pictures.
struct Pictures {
    int width, height, rate, frameCount;

    explicit Pictures(const Value& video) {
        video.allowKeys({"size", "rate", "length", "quality", "frame", "sound"});
        // items(2) refuses fewer than two, and the next line refuses more.
        const auto size = video["size"].items(2);
        if (size.size() != 2) video["size"].fail("a size is [width, height]");
        width = size[0].integer(16, largestSide);
        height = size[1].integer(16, largestSide);
        // Each chroma sample covers 2 by 2 pixels, so an odd side would leave half a sample.
        if (width % 2 || height % 2) video["size"].fail("a video's sides are even numbers of pixels");
        rate = video.integer("rate", 15, 1, 60);
        // Rounded to whole frames: 2.5 seconds at a rate of 15 is 37.5, so 38 frames.
        frameCount = static_cast<int>(std::lround(video["length"].number() * rate));
        if (frameCount < 1 || frameCount > mostFrames) video["length"].fail("a video runs for one frame to a minute");
    }
    // The time the frames really take, which may differ from the `length` given: 38 frames at 15
    // last about 2.53 seconds. The sound is cut to this.
    float seconds() const { return static_cast<float>(frameCount) / static_cast<float>(rate); }
};

// Limits how many drawn pictures encodeVideo keeps in memory at a time.
constexpr int framesAtOnce = 8;

/// The frames of these numbers, with `$t` their time in seconds and `$frame` their number, laid over black.
std::vector<Image> drawVideoFrames(const Value& source, const Value& video, const Palette& palette,
                                   const Pictures& pictures, const std::vector<int>& frames) {
    std::vector<Value> items;
    for (const int frame : frames) {
        const float seconds = static_cast<float>(frame) / static_cast<float>(pictures.rate);
        // Frame 30 at a rate of 15 sees `$t` as 2. The time comes from the number alone, so a
        // frame can be drawn without those before it.
        items.push_back(video["frame"].with({{"t", Value(seconds)}, {"frame", Value(static_cast<float>(frame))}}));
    }
    std::vector<Image> drawn = drawFrames(source, items, palette, pictures.width, pictures.height);
    for (Image& picture : drawn) {
        for (int y = 0; y < pictures.height; ++y) {
            for (int x = 0; x < pictures.width; ++x) {
                Color& pixel = picture.at(x, y);
                // Multiplying by opacity is the same as laying the pixel over black. With opacity
                // then at 1, the writer's own multiplication changes nothing.
                pixel = Color(vec3(pixel) * pixel.a, 1);
            }
        }
    }
    return drawn;
}

std::string encodeVideo(const Value& source, const Value& video, const Palette& palette) {
    // Checks the settings before an encoder is made or a frame is drawn.
    const Pictures pictures(video);
    TheoraWriter writer(pictures.width, pictures.height, pictures.rate, video.integer("quality", 48, 0, 63));
    for (int first = 0; first < pictures.frameCount; first += framesAtOnce) {
        std::vector<int> frames;
        for (int frame = first; frame < std::min(first + framesAtOnce, pictures.frameCount); ++frame)
            frames.push_back(frame);
        // The writer stores frames in the order they are added, so batches and the pictures in
        // them go in by rising number.
        for (const Image& picture : drawVideoFrames(source, video, palette, pictures, frames)) writer.add(picture);
    }
    std::string file = writer.finish();
    // Without a sound the picture stream is already a complete file.
    if (!video.find("sound")) return file;
    return multiplexed({file, encodeVorbis(soundOf(source, video, pictures.seconds()), sampleRate, soundSerial)});
}

}  // namespace

Image drawVideoSheet(const Value& source, const Value& video, const Palette& palette, int count) {
    constexpr int across = 4, gap = 4;
    const Pictures pictures(video);
    // No more pictures than the video has frames, so none is shown twice.
    count = std::clamp(count, 1, pictures.frameCount);
    const int rows = (count + across - 1) / across;
    // The gaps lie only between cells, so the one after the last column and row is taken off
    // again. Five pictures make two rows of up to four.
    Image sheet(std::min(count, across) * (pictures.width + gap) - gap, rows * (pictures.height + gap) - gap, Color(1));
    std::vector<int> frames;
    // Four pictures of 31 frames are 0, 10, 20 and 30. A single picture takes frame 0, since the
    // spread would divide by zero.
    for (int index = 0; index < count; ++index)
        frames.push_back(count == 1 ? 0 : index * (pictures.frameCount - 1) / (count - 1));
    const std::vector<Image> drawn = drawVideoFrames(source, video, palette, pictures, frames);
    for (int index = 0; index < count; ++index)
        sheet.draw(drawn[index], index % across * (pictures.width + gap), index / across * (pictures.height + gap));
    return sheet;
}

void bakeVideos(BakeJob& job) {
    const Value source = job.source();
    source.allowKeys({"style", "images", "parts", "videos"});
    // Checked here so that a misspelt style key is reported even though this function reads none
    // of them.
    if (const auto style = source.find("style")) style->allowKeys({"outline", "outlineColor", "drop"});

    const Palette palette = job.palette();
    for (const Value::Entry& video : source["videos"].entries())
        job.write(video.key, ".ogv", encodeVideo(source, video.value, palette));
}

}  // namespace art

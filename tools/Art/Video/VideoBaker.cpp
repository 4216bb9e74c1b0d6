#include "tools/Art/Video/VideoBaker.h"

#include "tools/Art/Baking/BakeJob.h"
#include "tools/Art/Drawing/ImageBaker.h"
#include "tools/Art/Sound/Synthesiser.h"
#include "tools/Art/Video/TheoraWriter.h"
#include "tools/Art/Video/VorbisWriter.h"

namespace art {
namespace {

constexpr int largestSide = 1920;
constexpr int mostFrames = 30 * 60;
constexpr int soundSerial = 0x50d;

/// The video's sound, as long as its pictures: a tail is cut off, with a fade so that it does not click.
std::vector<float> soundOf(const Value& source, const Value& video, float seconds) {
    constexpr float fadeSeconds = 0.01f;
    std::vector<float> samples = synthesise(video["sound"], source).samples;
    const auto length = static_cast<std::size_t>(std::lround(seconds * sampleRate));
    const auto fade = static_cast<std::size_t>(fadeSeconds * sampleRate);
    if (samples.size() > length) {
        samples.resize(length);
        for (std::size_t index = 0; index < std::min(fade, length); ++index)
            samples[length - 1 - index] *= static_cast<float>(index) / static_cast<float>(fade);
    }
    return samples;
}

/// Draws each frame of one video, with `$t` its time in seconds and `$frame` its number, and adds its sound.
std::string encodeVideo(const Value& source, const Value& video, const Palette& palette) {
    video.allowKeys({"size", "rate", "length", "quality", "background", "frame", "sound"});
    const auto size = video["size"].items(2);
    if (size.size() != 2) video["size"].fail("a size is [width, height]");
    const int width = size[0].integer(16, largestSide), height = size[1].integer(16, largestSide);
    if (width % 2 || height % 2) video["size"].fail("a video's sides are even numbers of pixels");
    const int rate = video.integer("rate", 15, 1, 60);
    const float length = video["length"].number();
    const int frameCount = static_cast<int>(std::lround(length * rate));
    if (frameCount < 1 || frameCount > mostFrames) video["length"].fail("a video runs for one frame to a minute");
    const Color background = video.find("background") ? palette.read(video["background"]) : Color(0, 0, 0, 1);

    TheoraWriter writer(width, height, rate, video.integer("quality", 48, 0, 63));
    for (int frame = 0; frame < frameCount; ++frame) {
        const float seconds = static_cast<float>(frame) / static_cast<float>(rate);
        const Value item = video["frame"].with({{"t", Value(seconds)}, {"frame", Value(static_cast<float>(frame))}});
        Image picture = drawFrame(source, item, palette, width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Color& pixel = picture.at(x, y);
                pixel = Color(glm::mix(vec3(background), vec3(pixel), pixel.a), 1);
            }
        }
        writer.add(picture);
    }
    std::string pictures = writer.finish();
    if (!video.find("sound")) return pictures;
    return multiplexed({pictures, encodeVorbis(soundOf(source, video, frameCount / static_cast<float>(rate)),
                                               sampleRate, soundSerial)});
}

}  // namespace

void bakeVideos(BakeJob& job) {
    const Value source = job.source();
    source.allowKeys({"style", "images", "parts", "videos"});
    if (const auto style = source.find("style")) style->allowKeys({"outline", "outlineColor", "drop"});

    const Palette palette = job.palette();
    for (const Value::Entry& video : source["videos"].entries())
        job.write(video.key, ".ogv", encodeVideo(source, video.value, palette));
}

}  // namespace art

#pragma once

#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Asset.h"
#include "engine/Core/Shared.h"

namespace engine {

/// A film for a `VideoPlayer`, from an Ogg file (`.ogv`) with a Theora stream and, if it likes, a Vorbis one for its
/// sound. Other streams of the file are skipped. It never changes once made.
class VideoClip : public Asset {
public:
    static constexpr int largestSide = 4096;  ///< Pixels; larger pictures are refused.
    static constexpr float highestFrameRate = 240;

    /// From the bytes of a file. Throws an `Error` when they are damaged, cut short or hold no Theora video.
    static Shared<VideoClip> decode(std::string_view file);

    int width() const { return columns; }
    int height() const { return rows; }
    float frameRate() const { return rate; }
    int frameCount() const { return static_cast<int>(frames.size()); }
    /// Seconds.
    float length() const { return static_cast<float>(frameCount()) / rate; }
    /// Nothing for a silent film.
    Shared<AudioClip> sound() const { return soundTrack; }

    /// The stream's three header packets, and one packet for each frame, as the decoder takes them.
    const std::vector<std::string>& headerPackets() const { return headers; }
    const std::vector<std::string>& framePackets() const { return frames; }

private:
    std::vector<std::string> headers;
    std::vector<std::string> frames;
    Shared<AudioClip> soundTrack;
    int columns = 0;
    int rows = 0;
    float rate = 1;
};

}  // namespace engine

#include "engine/Video/VideoPlayer.h"

#include "engine/Assets/Image.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Error.h"
#include "engine/Core/Time.h"
#include "engine/Rendering/Texture.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Video/Private/VideoDecoder.h"
#include "engine/Video/VideoClip.h"

namespace engine {
namespace {

/// A time that lands on a frame's start by adding up frame times must show that frame, not the one before.
constexpr float frameTolerance = 1e-3f;
/// Seconds by which the sound may stray from the picture before it is put back.
constexpr float soundSlack = 0.1f;
/// How far the picture's pace may differ from real time, as a part of it, for the sound to play along.
constexpr float paceTolerance = 0.01f;

}  // namespace

struct VideoPlayer::Playback {
    Shared<VideoClip> clip;  ///< The one that the decoder reads.
    std::unique_ptr<VideoDecoder> decoder;
    Shared<Image> picture;
    Shared<Texture> texture;
    int shown = -1;  ///< The frame in the picture.
};

VideoPlayer::VideoPlayer() : playback(std::make_unique<Playback>()) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::onEnable() {
    if (playOnEnable && clip) play();
}

void VideoPlayer::onDisable() {
    stop();
}

void VideoPlayer::onUpdate() {
    if (!playing) return;
    const float elapsed =
        (clock == VideoClock::RealTime ? Time::realDelta() : Time::delta()) * std::max(playbackSpeed, 0.0f);
    advance(elapsed);
    // Sound that is not at its own pitch would be worse than none.
    keepSoundInStep(elapsed > 0 && std::abs(elapsed - Time::realDelta()) <= Time::realDelta() * paceTolerance);
}

void VideoPlayer::prepare() {
    readied();
    show(frame());
}

bool VideoPlayer::isPrepared() const {
    return clip && playback->clip == clip && playback->shown >= 0;
}

void VideoPlayer::play() {
    if (!clip || !enabled() || !object().isActiveInHierarchy()) return;
    readied();
    if (!paused && !playing && seconds >= length()) seconds = 0;
    playing = true;
    paused = false;
    show(frame());
    keepSoundInStep(true);
}

void VideoPlayer::pause() {
    if (!playing) return;
    playing = false;
    paused = true;
    if (AudioSource* output = soundOutput()) output->pause();
}

void VideoPlayer::stop() {
    playing = false;
    paused = false;
    seconds = 0;
    if (isPrepared()) show(0);
    if (AudioSource* output = soundOutput()) output->stop();
}

void VideoPlayer::setTime(float value) {
    readied();
    seconds = std::clamp(value, 0.0f, length());
    show(frame());
    if (playing) keepSoundInStep(true);
}

int VideoPlayer::frame() const {
    if (!clip) return 0;
    const float exact = seconds * clip->frameRate() + frameTolerance;
    return std::clamp(static_cast<int>(std::floor(exact)), 0, clip->frameCount() - 1);
}

float VideoPlayer::length() const {
    return clip ? clip->length() : 0;
}

float VideoPlayer::frameRate() const {
    return clip ? clip->frameRate() : 0;
}

int VideoPlayer::frameCount() const {
    return clip ? clip->frameCount() : 0;
}

Shared<Texture> VideoPlayer::texture() const {
    return playback->texture ? playback->texture : Texture::white();
}

/// Starts the decoder over when the clip has been changed.
VideoPlayer::Playback& VideoPlayer::readied() {
    if (!clip) throw Error("The video player has no clip.");
    Playback& state = *playback;
    if (state.clip == clip) return state;

    // A copy of a player readies its own decoder and keeps its time; another clip starts from the beginning.
    if (state.clip) seconds = 0;
    state.decoder = std::make_unique<VideoDecoder>(clip->headerPackets());
    state.clip = clip;
    state.shown = -1;
    if (!state.picture || state.picture->width() != clip->width() || state.picture->height() != clip->height()) {
        state.picture = makeShared<Image>(clip->width(), clip->height(), Color::black);
        state.texture = makeShared<Texture>(state.picture);
    }
    return state;
}

void VideoPlayer::advance(float elapsed) {
    readied();
    seconds += elapsed;
    const float end = length();
    if (seconds < end) {
        show(frame());
        return;
    }

    if (loop) {
        seconds = std::fmod(seconds, end);
    } else {
        seconds = end;
        playing = false;
        if (AudioSource* output = soundOutput()) output->stop();
    }
    show(frame());
    onEnded();
}

AudioSource* VideoPlayer::soundOutput() const {
    return audioOutput && clip && clip->sound() ? &*audioOutput : nullptr;
}

/// The sound runs by itself on real time. It is paused while the picture stands or runs at another pace, and put back
/// where it strays.
void VideoPlayer::keepSoundInStep(bool moving) {
    AudioSource* output = soundOutput();
    if (!output || !playing) return;
    if (!moving) {
        output->pause();
        return;
    }
    const bool soundLeft = seconds < clip->sound()->length();
    if (output->clip != clip->sound()) {
        output->stop();
        output->clip = clip->sound();
    }
    if (!soundLeft) return;
    if (!output->isPlaying() || std::abs(output->time() - seconds) > soundSlack) {
        output->setTime(seconds);
        output->play();
    }
}

void VideoPlayer::show(int index) {
    Playback& state = readied();
    const auto& frames = clip->framePackets();
    index = std::clamp(index, 0, clip->frameCount() - 1);
    // Frames build on those before them, so going back means starting over.
    if (index < state.decoder->framesFed() - 1) state.decoder = std::make_unique<VideoDecoder>(clip->headerPackets());
    while (state.decoder->framesFed() <= index) state.decoder->feed(frames[state.decoder->framesFed()]);
    if (state.shown != index) {
        state.decoder->writePicture(*state.picture);
        state.shown = index;
    }
    if (targetPicture && targetPicture->texture != state.texture) targetPicture->setTexture(state.texture);
}

}  // namespace engine

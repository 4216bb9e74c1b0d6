#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class AudioSource;
class RawPicture;
class Texture;
class VideoClip;

/// The clock that a video runs on.
enum class VideoClock {
    RealTime,  ///< Goes on at any time scale, as menus and tutorials that stop the game want.
    GameTime,  ///< Follows the time scale, and stands still at 0.
};

/// Plays a video clip into a texture that a `RawPicture` or a material shows. Frames follow the engine's clocks, so a
/// run without a window shows the same frame at the same time. Disabling the player stops it, and a disabled player
/// starts nothing.
class VideoPlayer : public Component {
public:
    Shared<VideoClip> clip;
    Ref<RawPicture> targetPicture;  ///< Shows the frames, when set.
    /// Plays the clip's sound, when both are there; its own settings, such as the volume, hold. The player takes over
    /// its clip, and keeps it in step with the picture.
    Ref<AudioSource> audioOutput;
    bool playOnEnable = true;
    bool loop = false;  ///< Starts again at the end instead of stopping there.
    float playbackSpeed = 1;  ///< Seconds of the clip in each second of its clock.
    VideoClock clock = VideoClock::RealTime;
    /// Each time the end is reached: once for a clip that stops there, at every round for one that loops.
    CallbackList<> onEnded;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Readies the clip and shows its first frame. Playing prepares by itself.
    void prepare();
    bool isPrepared() const;
    /// Goes on from where it was paused, or starts again after the end or `stop`.
    void play();
    void pause();
    /// Goes back to the start, and shows the first frame.
    void stop();
    bool isPlaying() const { return playing; }
    bool isPaused() const { return paused; }

    /// Seconds into the clip.
    float time() const { return seconds; }
    /// Shows the frame at that time; clamped to the clip.
    void setTime(float value);
    /// The frame shown, from 0.
    int frame() const;
    float length() const;
    float frameRate() const;
    int frameCount() const;
    /// What the frames are drawn into: one white pixel until a clip is prepared. Another clip of another size gives
    /// another texture.
    Shared<Texture> texture() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    struct Playback;

    Playback& readied();
    void advance(float elapsed);
    void show(int index);
    void keepSoundInStep(bool moving);
    AudioSource* soundOutput() const;

    bool playing = false;
    bool paused = false;
    float seconds = 0;
    /// The decoder and the picture, of this player alone: a copy makes its own.
    std::unique_ptr<Playback> playback;
};

}  // namespace engine

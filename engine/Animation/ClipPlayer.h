#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class AnimationClip;

/// Plays one named clip at a time on its object and those below it: doors, levers, widgets. Each clip keeps its own
/// time and speed, so that `setSpeed(name, -1)`, `setTime(name, length(name))`, `play(name)` runs it backwards.
/// A clip that does not loop ends on its last pose and rewinds. An empty name means the first clip.
class ClipPlayer final : public Component {
public:
    List<Shared<AnimationClip>> clips;
    bool playOnEnable = false;  ///< Starts the first clip whenever the player is enabled.
    bool realTime = false;  ///< Runs whatever the time scale.

    ClipPlayer();
    ~ClipPlayer() override;

    bool hasClip(const std::string& name) const;
    /// Stops any other clip. One that is playing goes on. An unknown name gives a warning and false.
    bool play(const std::string& name = {});
    /// From where it stands if it is playing, otherwise from its start.
    void playForwards(const std::string& name);
    /// From where it stands if it is playing, otherwise from its end.
    void playBackwards(const std::string& name);
    /// Stops and rewinds, leaving the pose as it is.
    void stop();
    bool isPlaying() const;
    bool isPlaying(const std::string& name) const;

    /// Seconds; 0 for an unknown clip.
    float length(const std::string& name) const;
    float time(const std::string& name) const;
    void setTime(const std::string& name, float seconds);
    float speed(const std::string& name) const;
    void setSpeed(const std::string& name, float speed);
    /// Shows the clip's pose at that time without playing it.
    void sample(const std::string& name, float seconds);
    /// Moves the playing clip on at once.
    void advance(float seconds);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Playback;

    Playback* find(const std::string& name) const;

    mutable std::vector<std::unique_ptr<Playback>> playbacks;
    Playback* playing = nullptr;
};

}  // namespace engine

/*
 * Plays single clips on an object and those below it, without a graph. Each clip that is asked for
 * gets a playback of its own, which keeps its time, speed and bound nodes; `playing` points to the
 * one under way, or to none. A frame stage advances the enabled players. An advance moves the
 * time, shows the pose and only then raises the clip's events, so their receivers see the object
 * as it is at that moment.
 */
#include "engine/Animation/ClipPlayer.h"

#include "engine/Animation/Private/ClipEvents.h"
#include "engine/Animation/Private/PropertyBinding.h"
#include "engine/Core/Guard.h"
#include "engine/Scene/FrameStage.h"
#include "engine/Scene/Scene.h"

namespace engine {

struct ClipPlayer::Playback {
    Shared<AnimationClip> clip;
    double time = 0;
    float speed = 1;
    bool isFresh = true;  ///< Has not advanced since it was started.
    bool isBound = false;
    std::vector<Ref<Transform>> nodes;  ///< For each node track.
    std::vector<PropertyBinding> properties;

    void bind(Transform& root) {
        isBound = true;
        // A track whose node is missing still gets an entry, an unset one, because `show` pairs
        // nodes and tracks by index.
        for (const NodeTrack& track : clip->nodeTracks) nodes.push_back(root.findDescendant(track.node));
        properties = PropertyBinding::bindAll(*clip, root);
    }

    void show(Transform& root, float seconds) {
        // Bound on first showing and never again, so nodes added or renamed later are not picked
        // up.
        if (!isBound) bind(root);
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            const NodeTrack& track = clip->nodeTracks[index];
            if (!nodes[index]) continue;
            if (!track.position.empty()) nodes[index]->setLocalPosition(track.position.at(seconds));
            if (!track.rotation.empty()) nodes[index]->setLocalRotation(track.rotation.at(seconds));
            if (!track.scale.empty()) nodes[index]->setLocalScale(track.scale.at(seconds));
        }
        for (const PropertyBinding& property : properties) property.apply(seconds);
    }
};

namespace {

List<Ref<ClipPlayer>> enabledPlayers;
const StateReset reset([] { enabledPlayers.clear(); });

void advanceAll() {
    for (const Ref<ClipPlayer> player : enabledPlayers.snapshot()) {
        if (!player || !player->isPlaying() || !player->isActiveAndEnabled()) continue;
        guarded(player.get(), "advance",
                [&] { player->advance(player->realTime ? Time::realDelta() : Time::delta()); });
    }
}

const FrameStage stage(FramePhase::Animation, advanceAll, -1);

}  // namespace

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::onEnable() {
    enabledPlayers.add(this);
    if (playOnEnable && !playing && !clips.empty()) play();
}

void ClipPlayer::onDisable() {
    enabledPlayers.remove(this);
    stop();
}

// An empty name stands for the first clip that is set. The playback is made on first asking, even
// by a mere query, and is held by pointer, so `playing` stays valid as more are added.
ClipPlayer::Playback* ClipPlayer::find(const std::string& name) const {
    const Shared<AnimationClip>* clip = clips.find(
        [&](const Shared<AnimationClip>& candidate) { return candidate && (name.empty() || candidate->name == name); });
    if (!clip) return nullptr;

    for (const auto& playback : playbacks)
        if (playback->clip == *clip) return playback.get();
    return playbacks.emplace_back(std::make_unique<Playback>(Playback{*clip})).get();
}

bool ClipPlayer::hasClip(const std::string& name) const {
    return find(name) != nullptr;
}

bool ClipPlayer::play(const std::string& name) {
    Playback* playback = find(name);
    if (!playback) {
        Log::warning("{} has no clip \"{}\".", object().path(), name);
        return false;
    }
    // A clip that is already playing just goes on; another one first sends the old clip back to
    // its start.
    if (playback != playing) {
        stop();
        playing = playback;
        playing->isFresh = true;
    }
    return true;
}

void ClipPlayer::playForwards(const std::string& name) {
    setSpeed(name, std::abs(speed(name)));
    // The time can be set before `play`, which rewinds only the clip it replaces.
    if (!isPlaying(name)) setTime(name, 0);
    play(name);
}

void ClipPlayer::playBackwards(const std::string& name) {
    setSpeed(name, -std::abs(speed(name)));
    // Starts at the end, as a clip at 0 with negative speed would be over at once.
    if (!isPlaying(name)) setTime(name, length(name));
    play(name);
}

void ClipPlayer::stop() {
    if (playing) playing->time = 0;
    playing = nullptr;
}

bool ClipPlayer::isPlaying() const {
    return playing != nullptr;
}

bool ClipPlayer::isPlaying(const std::string& name) const {
    return playing && playing == find(name);
}

float ClipPlayer::length(const std::string& name) const {
    const Playback* playback = find(name);
    return playback ? playback->clip->length : 0;
}

float ClipPlayer::time(const std::string& name) const {
    const Playback* playback = find(name);
    return playback ? static_cast<float>(playback->time) : 0;
}

void ClipPlayer::setTime(const std::string& name, float seconds) {
    // Not held to the clip's length; `advance` does that for clips that do not loop.
    if (Playback* playback = find(name); playback && std::isfinite(seconds)) playback->time = seconds;
}

float ClipPlayer::speed(const std::string& name) const {
    const Playback* playback = find(name);
    return playback ? playback->speed : 0;
}

void ClipPlayer::setSpeed(const std::string& name, float speed) {
    if (Playback* playback = find(name); playback && std::isfinite(speed)) playback->speed = speed;
}

void ClipPlayer::sample(const std::string& name, float seconds) {
    if (Playback* playback = find(name)) playback->show(transform(), seconds);
}

void ClipPlayer::advance(float seconds) {
    constexpr double shortestLength = 1e-6;
    if (!playing) return;

    Playback& playback = *playing;
    const AnimationClip& clip = *playback.clip;
    // The lower bound keeps a clip of no length from dividing by 0.
    const double length = std::max<double>(clip.length, shortestLength), step = seconds * playback.speed;
    // Phases of a looping clip run on past 1. With length 2, a step from 1.9 to 2.1 goes from 0.95
    // to 1.05, which tells the events that the end was crossed, and is shown at 0.1. Without
    // looping it stops at 1 and is shown at 2.
    const auto phaseOf = [&](double time) { return clip.loop ? time / length : std::clamp(time / length, 0.0, 1.0); };
    const ClipStretch stretch{phaseOf(playback.time), phaseOf(playback.time + step), clip.loop, playback.isFresh,
                              playback.speed < 0};

    playback.time += step;
    playback.isFresh = false;
    // Before the events, so that one of them can start a clip without having it stopped again.
    // `stop` rewinds the time, but the last pose still comes from `stretch`. With a step of 0 the
    // clip stays, even at its end.
    if (!clip.loop && step != 0 && stretch.to == (step > 0 ? 1 : 0)) stop();
    // `floor` works for backward play too: a phase of -0.05 becomes 0.95.
    playback.show(transform(), static_cast<float>((stretch.to - (clip.loop ? std::floor(stretch.to) : 0)) * length));

    std::vector<const ClipEvent*> events;
    // Gathered in full first, since a receiver may change what is playing.
    collectEvents(clip, stretch, events);
    for (const ClipEvent* event : events) raiseClipEvent(object(), *event);
}

}  // namespace engine

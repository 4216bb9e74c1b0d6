/*
 * Samples a clip definition into evenly spaced frames. `Layers` follows the chain of `use` and
 * answers for all its motions together; from it come the timeline, the tracks and the events, read
 * once at the start of the clip. For each frame the layers are then built again with that moment's
 * `t`, and a `Poser` combines the key poses, solves the limbs and yields the pose. Errors in the
 * definition are raised at the value that caused them where possible.
 */
#include "tools/Art/Animation/ClipBuilder.h"

#include "tools/Art/Animation/Poser.h"

namespace art {
namespace {

constexpr float framesPerSecond = 30;
constexpr float longestClip = 600;  ///< Seconds.
constexpr float toleratedSlip = 0.01f;  ///< Metres.
constexpr size_t deepestNesting = 32;

/// A clip's definition followed by the motions that it uses, at one moment.
class Layers {
public:
    // Follows `use` from motion to motion until one has none. A motion that leads back to itself
    // would never end, so the chain is cut off with an error once it holds more than 32 layers and
    // still goes on.
    Layers(const Value& definition, const PoseReader& reader) : reader(reader), layers{reader.timed(definition)} {
        while (true) {
            layers.back().allowKeys(
                {"use", "with", "params", "length", "loop", "rate", "pose", "keys", "add", "gait", "mirror", "events"});
            if (!layers.back().find("use")) break;
            if (layers.size() > deepestNesting) definition.fail("a motion uses itself");
            layers.push_back(reader.timed(reader.source.usedMotion(layers.back())));
        }
    }

    /// The outermost value for `key`.
    std::optional<Value> find(std::string_view key) const {
        for (const Value& layer : layers) {
            if (auto value = layer.find(key)) return value;
        }
        return std::nullopt;
    }

    // The outermost layer that has the key decides, so `loop: false` in a definition overrides
    // `loop: true` in the motion it uses.
    bool flag(std::string_view key) const { return find(key) && find(key)->flag(); }

    /// The poses of all layers for `key`, the outer over the inner.
    KeyPose merged(std::string_view key) const {
        KeyPose pose;
        // Goes from the innermost layer outwards, so that outer channels overwrite inner ones and
        // the others remain. `find`, in contrast, takes one layer's value whole.
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
            if (const auto value = layer->find(key)) reader.overlay(pose, *value);
        }
        return pose;
    }

    KeyPose added() const { return sided(merged("add")); }

    /// Each key is the one before it with some changes; the first starts from the clip's `pose`.
    std::vector<KeyPose> keyPoses() const {
        // `current` stays unmirrored and only the copies are mirrored; otherwise the changes
        // carried from key to key would be flipped again at each key.
        KeyPose current = merged("pose");
        const auto keys = find("keys");
        if (!keys) return {sided(current)};
        std::vector<KeyPose> poses;
        for (const auto& [time, pose] : keys->entries()) {
            reader.overlay(current, pose);
            poses.push_back(sided(current));
        }
        return poses;
    }

private:
    KeyPose sided(const KeyPose& pose) const { return flag("mirror") ? reader.mirrored(pose) : pose; }

    PoseReader reader;
    std::vector<Value> layers;
};

Timeline readTimeline(const Layers& layers, const Value& definition) {
    const auto length = layers.find("length");
    if (!length) definition.fail("'length' is missing");
    Timeline timeline{{}, length->number(), layers.flag("loop")};
    if (timeline.length <= 0 || timeline.length > longestClip)
        length->fail("expected more than 0 and up to 600 seconds");

    const auto keys = layers.find("keys");
    // A clip without keys has one pose from `keyPoses`, and this is the one key that goes with it.
    // The two lists must keep the same length and order.
    if (!keys) timeline.keys = {{0, Ease::Flow}};
    for (const auto& [moment, pose] : keys ? keys->entries() : std::vector<Value::Entry>()) {
        const float time = moment.number();
        if (time < 0 || (!timeline.keys.empty() && time <= timeline.keys.back().time))
            moment.fail("keys must be in order");
        // In a loop the end is the same moment as the start, so with a length of 2 a key at 2 is
        // refused; a clip that does not loop may have one there.
        if (timeline.loop ? time >= timeline.length : time > timeline.length) moment.fail("this key is past the end");
        // A pose may also be a name or a list, and those cannot carry an ease.
        const auto ease = pose.isMap() ? pose.find("ease") : std::nullopt;
        // The position in this list becomes the enum's value, so both must keep the same order;
        // without an ease it is 0, flow.
        const int index = ease ? ease->oneOf({"flow", "smooth", "linear", "in", "out", "step"}) : 0;
        timeline.keys.push_back({time, Ease(index)});
    }
    if (timeline.keys.empty()) keys->fail("expected at least one key");
    return timeline;
}

std::vector<ClipEvent> readEvents(const Value& list, float length) {
    std::vector<ClipEvent> events;
    for (const Value& entry : list.items()) {
        const std::vector<Value> parts = entry.items(2);
        if (parts.size() > 3) entry.fail("expected [seconds, operation] or [seconds, operation, argument]");
        events.push_back({parts[0].number(), parts[1].text()});
        if (parts.size() == 3) events.back().argument = parts[2];
        if (events.back().time < 0 || events.back().time > length) entry.fail("this event is outside the clip");
    }
    // Stable, so that events at the same time keep the order in which they are written.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    return events;
}

/// A skeleton's clips turn every bone, so that any two of them can be blended.
std::vector<Tracks> findTracks(const Layers& layers, const Model& model, const std::vector<Limb>& limbs) {
    std::vector<Tracks> tracks(model.nodes.size(), {.rotation = model.skinned});
    // The first node is exempt from the rule for skeletons: it gets a track only if a pose names
    // it.
    tracks.front() = {};
    // Key poses accumulate, so the last one has the channels of all keys. Only the channels matter
    // here, not their values.
    KeyPose used = layers.keyPoses().back();
    used.merge(layers.added());
    for (const auto& [channel, value] : used) {
        tracks[channel.node].position |= channel.property == Property::Move;
        tracks[channel.node].rotation |= channel.property == Property::Rotate;
        tracks[channel.node].scale |= channel.property == Property::Scale;
        if (channel.property < Property::Goal) continue;

        const auto limb = std::ranges::find(limbs, channel.node, &Limb::tip);
        if (limb == limbs.end()) {
            layers.find("length")->fail(fmt::format("'{}' is not the tip of a limb", model.nodes[channel.node].name));
        }
        // Goals, aims and poles are reached by turning the limb's joints, so these need rotation
        // tracks even if no pose names them.
        for (const int node : {limb->upper, limb->lower, limb->end}) tracks[node].rotation = true;
    }
    if (used.empty()) layers.find("length")->fail("this clip moves nothing");
    return tracks;
}

Pose makeFrame(const Layers& layers, const Timeline& timeline, float time, const Model& model,
               const std::vector<Limb>& limbs) {
    const auto gaitSettings = layers.find("gait");
    const auto gait = gaitSettings ? std::optional(Gait(*gaitSettings, timeline.length)) : std::nullopt;
    Poser poser(model, timeline, layers.keyPoses(), layers.added(), time);
    for (const Limb& limb : limbs) {
        // The slip is how far a planted foot misses its place. Up to a centimetre is accepted;
        // more stops the build, reported at `use` if the clip has one and otherwise at the gait.
        const float slip = poser.solve(limb, gait);
        if (slip <= toleratedSlip) continue;
        layers.find("use")
            .value_or(*gaitSettings)
            .fail(fmt::format("{} would slide by {:.2f} m at {:.2f} s: lower the hips or shorten the stride",
                              model.nodes[limb.tip].name, slip, time));
    }
    return poser.pose();
}

}  // namespace

// Keeps references to the source and the model, so both must outlive the builder.
ClipBuilder::ClipBuilder(const ModelSource& source, const Model& model, const std::optional<Value>& limbs)
    : source(source), model(model), limbs(limbs ? Limb::readAll(*limbs, model) : std::vector<Limb>()) {}

Clip ClipBuilder::build(const std::string& name, const Value& definition) const {
    // Length, key times, events and rate are read with `t` at 0, so they are fixed for the whole
    // clip even if their formulas use it.
    const Layers atStart(definition, {source, model, 0});
    const Timeline timeline = readTimeline(atStart, definition);
    Clip clip{name, timeline.length, timeline.loop};
    clip.tracks = findTracks(atStart, model, limbs);
    if (const auto events = atStart.find("events")) clip.events = readEvents(*events, clip.length);

    const auto rate = atStart.find("rate");
    const float frameRate = rate ? rate->integer(1, 240) : framesPerSecond;
    // Both ends get a frame: 0.5 s at 30 frames per second makes 15 steps and 16 frames. The steps
    // are stretched to fit, so the last frame falls exactly on the clip's end. At least one step
    // keeps the division below from being by zero.
    const int steps = std::max(static_cast<int>(std::round(clip.length * frameRate)), 1);
    for (int step = 0; step <= steps; ++step) {
        const float phase = static_cast<float>(step) / steps;
        clip.frames.push_back(
            makeFrame({definition, {source, model, phase}}, timeline, phase * clip.length, model, limbs));
    }
    return clip;
}

Pose ClipBuilder::still(const Value& pose) const {
    KeyPose key;
    PoseReader{source, model}.overlay(key, pose);
    // A timeline with a single key at 0 makes the Poser hold that pose; the limbs are still
    // solved, so that goals work here too.
    const Timeline timeline{{{0, Ease::Flow}}};
    Poser poser(model, timeline, {key}, {}, 0);
    for (const Limb& limb : limbs) poser.solve(limb, std::nullopt);
    return poser.pose();
}

}  // namespace art

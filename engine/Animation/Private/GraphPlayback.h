#pragma once

#include "engine/Animation/Private/ClipSample.h"

namespace engine {

/// One animator's run through a graph: its parameters, and the states of its layers. It touches no scene object.
class GraphPlayback {
public:
    /// One stay in a state. Each advance reads and writes all of it, so it fills one line of the cache.
    struct alignas(64) Visit {
        const CompiledGraph::State* state = nullptr;
        const CompiledGraph::Clip* heaviest = nullptr;
        double time = 0;  ///< Normalised.
        double previousTime = 0;
        int serial = 0;
        float length = 0;  ///< Seconds of one round.
        float fadeTime = 0;
        float presence = 1;  ///< How far it has faded in over the visits before it.
        std::optional<Vec2> direction;  ///< Where the blend of a state that steers stands.
        bool isFresh = true;  ///< Has not advanced yet.

        StateInfo info() const;
    };

    struct Layer {
        float weight = 1;
        std::vector<Visit> visits;  ///< The last is the state that the layer is in; the others are fading out.
        // Where the layer's clips of the latest advance lie among `playedSamples`.
        int firstSample = 0;
        int sampleCount = 0;

        const Visit& current() const { return visits[visits.size() > 1 ? visits.size() - 2 : 0]; }
    };

    /// Something to tell the outside, once the pose is written. Either `event` is set, or the rest.
    struct Notice {
        using Hook = void (StateBehaviour::*)(Animator&, const StateInfo&, int);

        const ClipEvent* event = nullptr;
        StateBehaviour* behaviour = nullptr;
        Hook hook = nullptr;
        StateInfo info;
        int layer = 0;
    };

    explicit GraphPlayback(AnimatorGraph& graph);

    const CompiledGraph& graph() const { return *compiled; }
    /// Null when there is none of that name.
    double* parameter(NameId name);
    void adoptParameters(GraphPlayback& other);
    Layer& layer(int index) { return layers[index]; }
    const List<Layer>& allLayers() const { return layers; }

    /// Back to the first states and values.
    void restart();
    /// The layer and the state; a negative `layer` looks in all.
    std::optional<std::pair<int, int>> findState(NameId name, int layer) const;
    /// Without a time, a state that is playing already goes on.
    void goTo(NameId name, int layer, float fade, std::optional<float> time);
    void advance(float seconds);
    /// The layer's clips in the latest advance, with their weights. They are kept only until any playback advances
    /// again, so read them before calling out.
    std::span<const ClipSample> samples(int layer) const {
        if (playedSerial != advanceSerial) failStaleSamples();
        const Layer& played = layers[layer];
        return std::span(playedSamples).subspan(played.firstSample, played.sampleCount);
    }
    std::vector<Notice> takeNotices() { return std::exchange(notices, {}); }

private:
    bool holds(const CompiledGraph::Clause& clause) const;
    void takeTransition(int layer, std::vector<int>& usedTriggers);
    void enter(int layer, int state, float fade, float time);
    void dropOldest(int layer, std::size_t count);
    void advanceLayer(int layer, float seconds);
    void advanceVisit(int layer, Visit& visit, float seconds, float weight);
    /// Appends the visit's clips to `samples` and answers the heaviest of them, or null.
    const ClipSample* weigh(Visit& visit, std::vector<ClipSample>& samples) const;
    void steer(Visit& visit, float seconds) const;
    void noteEvents(const ClipSample& sample, bool includesStart);
    void finishEvents(Visit& visit);
    void note(Notice::Hook hook, const Visit& visit, int layer);
    [[noreturn]] void failStaleSamples() const;

    // What every advance reads and writes first.
    std::shared_ptr<const CompiledGraph> compiled;
    std::vector<double> parameters;
    List<Layer> layers;
    std::vector<Notice> notices;
    std::uint64_t advanceSerial = 0;  ///< Of its latest advance; 0 before the first.
    int visitCount = 0;
    List<Shared<StateBehaviour>> behaviours;

    // The samples of a playback's layers are written in its advance and read by the mix straight after, one playback
    // after another, so one buffer serves them all and stays in the cache.
    static std::vector<ClipSample> playedSamples;
    static std::uint64_t playedSerial;  ///< The advance whose samples `playedSamples` holds.
    static std::uint64_t advances;
};

}  // namespace engine

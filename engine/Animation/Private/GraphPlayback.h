#pragma once

#include "engine/Animation/Private/ClipSample.h"

namespace engine {

/// One animator's run through a graph: its parameters, and the states of its layers. It touches no scene object.
class GraphPlayback {
public:
    /// One stay in a state.
    struct Visit {
        const CompiledGraph::State* state = nullptr;
        int serial = 0;
        double time = 0;  ///< Normalised.
        double previousTime = 0;
        float length = 0;  ///< Seconds of one round.
        float fadeTime = 0;
        std::optional<Vec2> direction;  ///< Where the blend of a state that steers stands.
        float presence = 1;  ///< How far it has faded in over the visits before it.
        bool isFresh = true;  ///< Has not advanced yet.
        const CompiledGraph::Clip* heaviest = nullptr;

        StateInfo info() const;
    };

    struct Layer {
        float weight = 1;
        std::vector<Visit> visits;  ///< The last is the state that the layer is in; the others are fading out.
        std::vector<ClipSample> samples;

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

    std::shared_ptr<const CompiledGraph> compiled;
    std::vector<double> parameters;
    List<Layer> layers;
    List<Shared<StateBehaviour>> behaviours;
    std::vector<Notice> notices;
    int visitCount = 0;
};

}  // namespace engine

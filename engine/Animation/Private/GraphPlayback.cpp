/*
 * Plays a `CompiledGraph` for one animator. Each layer keeps a list of visits to states, oldest
 * first, in which the last is the current state and those before it are fading out. An advance
 * takes at most one transition per layer, clears the triggers that were used, then moves the
 * visits on and writes their weighted clip samples to a buffer shared by all playbacks. Those
 * samples must therefore be read before another playback advances. Events and behaviour hooks are
 * not called here but queued as notices, in the order in which they arise.
 */
#include "engine/Animation/Private/GraphPlayback.h"

#include "engine/Animation/Private/ClipEvents.h"
#include "engine/Reflection/Value.h"

namespace engine {
namespace {

using Condition = CompiledGraph::Condition;
using Visit = GraphPlayback::Visit;

constexpr std::size_t mostVisits = 6;
// A state without clips counts as one second long, so its time still runs and `after` still works.
constexpr float emptyStateLength = 1;
// Keeps the division by a visit's length in `advanceVisit` away from 0.
constexpr float shortestLength = 1e-3f;

/// A class without a table cannot be copied, and is shared.
Shared<StateBehaviour> copyOf(const Shared<StateBehaviour>& original) {
    const reflection::Type* type = reflection::Type::find(typeid(*original));
    if (!type || !type->isConstructible()) return original;
    const Shared<StateBehaviour> copy = reflection::createShared<StateBehaviour>(*type);
    reflection::View::of(*copy).assign(reflection::View::of(*original));
    return copy;
}

bool passes(const Condition& condition, double value) {
    switch (condition.test) {
        case Condition::Test::Equal: return value == condition.value;
        case Condition::Test::Unequal: return value != condition.value;
        case Condition::Test::AtMost: return value <= condition.value;
        case Condition::Test::AtLeast: return value >= condition.value;
        case Condition::Test::Less: return value < condition.value;
        case Condition::Test::Greater: return value > condition.value;
    }
    return false;
}

// In a loop, a time of up to 1 is reached anew in each round, and only by the advance that passes
// it: for 0.9, going from 1.8 to 1.95 lifts the floor from 0 to 1. Otherwise it stays reached from
// then on.
bool hasReached(const Visit& visit, float time) {
    if (!visit.state->info.loops || time > 1) return visit.time >= time;
    return std::floor(visit.time - time) > std::floor(visit.previousTime - time);
}

/// Turns a stretch of the state's time into one of the clip.
void place(ClipSample& sample, const Visit& visit, double from, double to) {
    // Outside a loop the phase stops at the ends, so a finished state yields a stretch of no
    // length. A negative speed mirrors it: 0.25 becomes 0.75.
    sample.loops = visit.state->info.loops;
    const auto phase = [&](double time) {
        if (!sample.loops) time = std::clamp(time, 0.0, 1.0);
        return sample.motion->speed < 0 ? 1 - time : time;
    };
    sample.from = phase(from);
    sample.to = phase(to);
}

}  // namespace

// Overwritten by each advance of any playback. The serial tells whose samples it holds.
std::vector<ClipSample> GraphPlayback::playedSamples;
std::uint64_t GraphPlayback::playedSerial = 0;
std::uint64_t GraphPlayback::advances = 0;

StateInfo GraphPlayback::Visit::info() const {
    StateInfo info = state->info;
    info.normalizedTime = static_cast<float>(time);
    info.length = length;
    return info;
}

// Compiles the graph if that has not been done. The layers must have their number before
// `restart`, which fills them.
GraphPlayback::GraphPlayback(AnimatorGraph& graph) {
    if (!graph.compiled) graph.onLoaded();
    compiled = graph.compiled;
    for (const Shared<StateBehaviour>& behaviour : compiled->behaviours) behaviours.add(copyOf(behaviour));
    layers.resize(compiled->layers.size());
    restart();
}

double* GraphPlayback::parameter(NameId name) {
    const int index = compiled->parameterIndex(name);
    return index < 0 ? nullptr : &parameters[index];
}

// Matches parameters by name. Those that the other graph lacks keep their values.
void GraphPlayback::adoptParameters(GraphPlayback& other) {
    for (int index = 0; index < compiled->parameters.count(); ++index)
        if (const double* value = other.parameter(compiled->parameters[index].id)) parameters[index] = *value;
}

void GraphPlayback::restart() {
    // Comes before the parameters are reset, since finishing the events weighs the blends with the
    // old values.
    for (Layer& layer : layers)
        if (!layer.visits.empty() && layer.visits.back().state->finishEvents) finishEvents(layer.visits.back());

    parameters.clear();
    for (const CompiledGraph::Parameter& parameter : compiled->parameters) parameters.push_back(parameter.initial);
    for (int index = 0; index < layers.count(); ++index) {
        layers[index].weight = compiled->layers[index].weight;
        dropOldest(index, layers[index].visits.size());
        enter(index, 0, 0, 0);
    }
}

// A negative layer searches them all, and the first that has the state wins.
std::optional<std::pair<int, int>> GraphPlayback::findState(NameId name, int layer) const {
    for (int index = 0; index < layers.count(); ++index) {
        if (layer >= 0 && index != layer) continue;
        const int state = compiled->layers[index].states.indexWhere(
            [&](const CompiledGraph::State& candidate) { return candidate.info.is(name); });
        if (state >= 0) return std::pair(index, state);
    }
    return {};
}

// Without a time, a state that is already current just goes on; with one, it is entered again. An
// unknown name does nothing, and a time that is not finite counts as 0.
void GraphPlayback::goTo(NameId name, int layer, float fade, std::optional<float> time) {
    const std::optional<std::pair<int, int>> found = findState(name, layer);
    if (!found) return;

    Visit& latest = layers[found->first].visits.back();
    if (!time && latest.state->info.is(name)) return;
    // Must precede `enter`, which may drop this visit or move it in memory.
    if (latest.state->finishEvents) finishEvents(latest);
    enter(found->first, found->second, fade, time && std::isfinite(*time) ? *time : 0);
}

void GraphPlayback::advance(float seconds) {
    // Triggers are cleared only when every layer has seen them.
    std::vector<int> usedTriggers;
    for (int layer = 0; layer < layers.count(); ++layer) takeTransition(layer, usedTriggers);
    for (const int trigger : usedTriggers) parameters[trigger] = 0;

    playedSamples.clear();
    playedSerial = advanceSerial = ++advances;
    for (int layer = 0; layer < layers.count(); ++layer) advanceLayer(layer, seconds);
}

void GraphPlayback::failStaleSamples() const {
    throw Error("The clips of an animator's latest advance were read after another animator's advance.");
}

bool GraphPlayback::holds(const CompiledGraph::Clause& clause) const {
    return std::ranges::all_of(
        clause, [&](const Condition& condition) { return passes(condition, parameters[condition.parameter]); });
}

// Takes the first transition, in the graph's order, that is due and has a clause that holds. Only
// the triggers of that clause are used up.
void GraphPlayback::takeTransition(int layer, std::vector<int>& usedTriggers) {
    Visit& visit = layers[layer].visits.back();
    bool isHeld = false;
    for (const CompiledGraph::Transition& transition : visit.state->transitions) {
        // Once a transition from any state has held the layer in its present state, later ones of
        // that kind are passed over; those that name this state as their source may still leave
        // it.
        if ((transition.fromAnyState && isHeld) || (transition.after && !hasReached(visit, *transition.after)))
            continue;
        const auto clause = std::ranges::find_if(transition.alternatives, std::bind_front(&GraphPlayback::holds, this));
        if (clause == transition.alternatives.end()) continue;

        const std::size_t triggersBefore = usedTriggers.size();
        for (const Condition& condition : *clause) {
            if (compiled->parameters[condition.parameter].isTrigger && parameters[condition.parameter] != 0)
                usedTriggers.push_back(condition.parameter);
        }
        // Without this a lasting condition, such as "not grounded" leading to a fall, would enter
        // its state afresh in every advance. A trigger that is set may do so, as it is cleared
        // afterwards.
        const bool leadsHere = &compiled->layers[layer].states[transition.to] == visit.state;
        if (transition.fromAnyState && leadsHere && usedTriggers.size() == triggersBefore) {
            isHeld = true;
            continue;
        }

        // Leaving a state that does not loop by `after` counts as playing it out: with `after` at
        // 0.9, the events of the last tenth are still noted.
        if (visit.state->finishEvents || (transition.after && !visit.state->info.loops)) finishEvents(visit);
        return enter(layer, transition.to, transition.fade, transition.offset);
    }
}

// A fade that is not above 0, NaN included, drops all earlier visits, so `advanceLayer` never
// divides by such a fade time.
void GraphPlayback::enter(int layer, int state, float fade, float time) {
    std::vector<Visit>& visits = layers[layer].visits;
    if (!(fade > 0)) dropOldest(layer, visits.size());
    if (visits.size() == mostVisits) dropOldest(layer, 1);

    visits.push_back({.state = &compiled->layers[layer].states[state],
                      .time = time,
                      .previousTime = time,
                      .serial = ++visitCount,
                      .fadeTime = fade,
                      .presence = visits.empty() ? 1.0f : 0.0f});
    // Sets the visit's length and heaviest clip, which the notice of `onStateEnter` needs at once.
    // The samples themselves are thrown away.
    std::vector<ClipSample> unused;
    weigh(visits.back(), unused);
    note(&StateBehaviour::onStateEnter, visits.back(), layer);
}

// Notes the exits while the visits still exist. The oldest one left becomes fully present, as
// nothing lies beneath it to blend with.
void GraphPlayback::dropOldest(int layer, std::size_t count) {
    std::vector<Visit>& visits = layers[layer].visits;
    for (std::size_t index = 0; index < count; ++index) note(&StateBehaviour::onStateExit, visits[index], layer);
    visits.erase(visits.begin(), visits.begin() + count);
    if (!visits.empty()) visits.front().presence = 1;
}

void GraphPlayback::advanceLayer(int layer, float seconds) {
    std::vector<Visit>& visits = layers[layer].visits;
    // Goes from the newest visit down. One that has faded in completely hides all before it, so
    // they are dropped and the loop ends. Running backwards fades in as well.
    for (std::size_t index = visits.size() - 1; index > 0; --index) {
        visits[index].presence = clamp01(visits[index].presence + std::abs(seconds) / visits[index].fadeTime);
        if (visits[index].presence < 1) continue;
        dropOldest(layer, index);
        break;
    }

    layers[layer].firstSample = static_cast<int>(playedSamples.size());
    // Shares out the weight from the newest visit down: presences of 0.25, 0.5 and 1 give 0.25,
    // 0.375 and 0.375, which add up to 1.
    float remaining = 1;
    for (auto visit = visits.rbegin(); visit != visits.rend(); ++visit) {
        advanceVisit(layer, *visit, seconds, remaining * visit->presence);
        remaining *= 1 - visit->presence;
    }
    layers[layer].sampleCount = static_cast<int>(playedSamples.size()) - layers[layer].firstSample;
}

// Appends the samples of the visit and sets its length to the weighted mean of its clips'
// durations: 1 s and 2 s in equal parts give 1.5 s, through which both run in step. The returned
// pointer goes into `samples` and is void once that grows.
const ClipSample* GraphPlayback::weigh(Visit& visit, std::vector<ClipSample>& samples) const {
    const std::size_t first = samples.size();
    weighClips(*compiled, visit.state->motion, parameters, 1, samples, visit.direction);

    const ClipSample* heaviest = nullptr;
    float length = 0, weight = 0;
    for (const ClipSample& sample : std::span(samples).subspan(first)) {
        if (!heaviest || sample.weight > heaviest->weight) heaviest = &sample;
        if (sample.motion->speed == 0) continue;
        length += sample.weight * sample.clip->source->length / std::abs(sample.motion->speed);
        weight += sample.weight;
    }
    visit.heaviest = heaviest ? heaviest->clip : nullptr;
    // When all the clips have a speed of 0 the length is infinite, so time stands still.
    visit.length = !heaviest ? emptyStateLength : weight > 0 ? std::max(length / weight, shortestLength) : infinity;
    return heaviest;
}

// Eases the direction towards the parameters by a share that depends on the time passed: about 63%
// after `steerTime` seconds, however many advances that takes. The first direction is taken at
// once, and a zero one keeps the last.
void GraphPlayback::steer(Visit& visit, float seconds) const {
    const std::vector<int>& axes = visit.state->motion.axes;
    const Vec2 wanted =
        Vec2(static_cast<float>(parameters[axes[0]]), static_cast<float>(parameters[axes[1]])).normalized();
    if (wanted == Vec2()) return;
    const float share = 1 - std::exp(-std::abs(seconds) / visit.state->steerTime);
    visit.direction = lerp(visit.direction.value_or(wanted), wanted, share);
}

void GraphPlayback::advanceVisit(int layer, Visit& visit, float seconds, float weight) {
    if (visit.state->steerTime > 0) steer(visit, seconds);
    std::vector<ClipSample>& samples = playedSamples;
    const std::size_t first = samples.size();
    const ClipSample* heaviest = weigh(visit, samples);

    const int speedParameter = visit.state->speedParameter;
    visit.previousTime = visit.time;
    // Time counts lengths of the state: 0.5 s of a state 2 s long add 0.25. It is not wrapped, so
    // in a loop the whole part counts the rounds.
    visit.time += seconds * (speedParameter < 0 ? 1 : parameters[speedParameter]) / visit.length;
    for (ClipSample& sample : std::span(samples).subspan(first)) {
        place(sample, visit, visit.previousTime, visit.time);
        sample.weight *= weight;
    }

    // Only the heaviest clip of the current state raises events; otherwise blended walks would
    // each sound their footsteps.
    if (heaviest && &visit == &layers[layer].visits.back()) noteEvents(*heaviest, visit.isFresh);
    // The advance that follows the entry notes no update. The flag is cleared last, because the
    // events at the very start depend on it too.
    if (!visit.isFresh) note(&StateBehaviour::onStateUpdate, visit, layer);
    visit.isFresh = false;
}

void GraphPlayback::noteEvents(const ClipSample& sample, bool includesStart) {
    std::vector<const ClipEvent*> events;
    collectEvents(*sample.clip->source, {sample.from, sample.to, sample.loops, includesStart, sample.motion->speed < 0},
                  events);
    for (const ClipEvent* event : events) notices.push_back({.event = event});
}

// Notes the events between the present time and the end of the clip, for a visit about to be left.
void GraphPlayback::finishEvents(Visit& visit) {
    std::vector<ClipSample> samples;
    const ClipSample* heaviest = weigh(visit, samples);
    if (!heaviest) return;

    // Of a loop, the rest of this round.
    ClipSample rest = *heaviest;
    // A loop at 2.75 plays from 0.75 to 1.
    const double time = visit.state->info.loops ? visit.time - std::floor(visit.time) : visit.time;
    place(rest, visit, time, 1);
    // Must follow `place`, which sets the flag. As a loop, the stretch up to 1 would also take in
    // the event at the start of the next round.
    rest.loops = false;
    noteEvents(rest, visit.isFresh);
}

void GraphPlayback::note(Notice::Hook hook, const Visit& visit, int layer) {
    // Takes a copy of the state's info now, as the visit may be gone by the time the notice is
    // handled.
    for (const int behaviour : visit.state->behaviours)
        notices.push_back({nullptr, behaviours[behaviour].get(), hook, visit.info(), layer});
}

}  // namespace engine

/*
 * Renders an item, and the items inside it, into one signal. `render` checks the keys, settles the
 * time span, then either generates raw sound or gathers inner items, each of which goes through
 * `render` itself. Effects and gain follow at every level, so an inner item is finished before it
 * is mixed. `synthesise` starts this at the outermost item and then cleans, trims, levels and
 * checks the result.
 */
#include "tools/Art/Sound/Synthesiser.h"

#include "tools/Art/Sound/Effects.h"
#include "tools/Art/Sound/Generators.h"
#include "tools/Art/Sound/Notes.h"
#include "tools/Art/Sound/Sweep.h"

namespace art {
namespace {

// In seconds. It bounds each length, offset and step, and the start of an inner sound, but not
// where its tail ends.
constexpr float longest = 120;
constexpr int deepestNesting = 32;
constexpr int mostRepeats = 1000;

using Keys = std::vector<std::string_view>;
const Keys itemKeys = {"at",        "gain",    "length",  "attack",  "hold",     "decay",
                       "envelope",  "tremolo", "flutter", "lowpass", "highpass", "bandpass",
                       "resonance", "vowels",  "throat",  "drive",   "echo",     "reverb"};

/// What an item's sound comes from: the first key names the kind, the others are its options.
const std::array<Keys, 7> kinds = {{
    {"wave", "pitch", "vibrato", "wander", "duty", "fm", "fmRatio", "partials", "damping"},
    {"noise", "density"},
    {"pluck"},
    {"layers"},
    {"use", "with"},
    {"repeat", "every", "play"},
    {"notes", "every", "play"},
}};

// Takes `allowed` by value because it extends it. If an item has the first keys of two kinds, the
// earlier kind in the table wins and the other's key is not among those allowed.
std::string_view checkedKind(const Value& item, Keys allowed) {
    const auto kind =
        std::ranges::find_if(kinds, [&](const Keys& keys) { return item.find(keys.front()).has_value(); });
    if (kind == kinds.end()) item.fail("expected one of wave, noise, pluck, layers, use, repeat and notes");
    allowed.insert(allowed.end(), itemKeys.begin(), itemKeys.end());
    allowed.insert(allowed.end(), kind->begin(), kind->end());
    item.allowKeys(allowed);
    return kind->front();
}

/// The time that an item fills unless it has a length of its own.
struct Span {
    float length = 0;
    bool isCircular = false;
    int depth = 0;
};

// An item's own `length` comes first, then its envelope, then the span around it. An attack of
// 0.1, a hold of 0.2 and a decay of 0.5 fill 0.8 seconds. Looping is inherited only together with
// the outer length; an item with its own length loops only if it says so.
Span spanOf(const Value& item, Span outer) {
    const auto seconds = [&](std::string_view key) { return numberWithin(item, key, 0, 0, longest); };
    // The depth grows with every nested item, not only with parts, and stops a part that leads
    // back to itself from recursing without end.
    if (outer.depth > deepestNesting) item.fail("a part uses itself");
    const int depth = outer.depth + 1;
    if (item.find("length")) return {seconds("length"), item.flag("loop", false), depth};
    if (item.find("loop")) item.fail("a loop needs a length");
    if (item.find("decay")) return {seconds("attack") + seconds("hold") + seconds("decay"), false, depth};
    return {outer.length, outer.isCircular, depth};
}

class Synthesiser {
public:
    explicit Synthesiser(const Value& source) : source(source) {}

    Signal render(const Value& item, Span outer, const Keys& moreKeys = {}) const {
        const std::string_view kind = checkedKind(item, moreKeys);
        const Span span = spanOf(item, outer);
        // A gathering item may have a span of 0: it starts as a single sample, and `add` lengthens
        // it as inner sounds arrive.
        Signal signal = Signal::silence(span.length, span.isCircular);
        if (kind == "wave" || kind == "noise" || kind == "pluck")
            generate(signal, item, kind, span);
        else
            gather(signal, item, kind, span);

        applyFilters(signal, item);
        applyFormants(signal, item);
        applyEnvelope(signal, item);
        applyDistortion(signal, item);
        // Comes before echo and reverb, which would otherwise repeat a click at the end in their
        // tails.
        softenEnd(signal);
        applyEcho(signal, item);
        applyReverb(signal, item);
        // Gain sets the peak rather than multiplying it, so an item with a gain of 0.5 peaks at
        // 0.5 however loud its effects made it.
        signal.normalize(item.number("gain", 1));
        return signal;
    }

private:
    static void generate(Signal& signal, const Value& item, std::string_view kind, Span span) {
        if (span.length == 0) item.fail("expected a length or a decay, here or further out");
        if (kind == "wave") generateWave(signal, item);
        if (kind == "noise") generateNoise(signal, item);
        if (kind == "pluck") generatePluck(signal, item);
    }

    void gather(Signal& signal, const Value& item, std::string_view kind, Span span) const {
        // The inner item's own `at` is added to the start that its kind gives it. It gets this
        // item's span as its outer one.
        const auto add = [&](const Value& inner, float start, const Keys& moreKeys = {}) {
            start += numberWithin(inner, "at", 0, 0, longest);
            if (start > longest) inner.fail("the sound is too long");
            signal.add(render(inner, span, moreKeys), start);
        };
        const auto play = [&](int index, int step, Value::Variables variables) {
            variables.emplace_back("i", Value(static_cast<float>(index)));
            // Mixing the index into the seed gives each repeat its own random draws. Without
            // `every` the step is 0, and all of them start together.
            add(item["play"].with(std::move(variables)).seeded(mixSeed(item.seed(), index)), step * stepOf(item));
        };

        // The part is rendered as an inner item with its own effects, and the effects of the item
        // that uses it come on top.
        if (kind == "use") add(partUsedBy(item), 0, {"params"});
        if (kind == "layers")
            for (const Value& layer : item["layers"].items()) add(layer, 0);
        if (kind == "repeat")
            for (int index = 0; index < item["repeat"].integer(1, mostRepeats); ++index) play(index, index, {});
        if (kind != "notes") return;
        // `index` counts notes and not steps, so the notes of a chord share a start but differ in
        // `i` and seed. With `every` at 0.25, a note of 3 steps has a `held` of 0.75 seconds.
        for (int index = 0; const Note& note : readNotes(item["notes"]))
            play(index++, note.start, {{"pitch", Value(note.hertz)}, {"held", Value(note.length * stepOf(item))}});
    }

    static float stepOf(const Value& item) { return numberWithin(item, "every", 0, 0, longest); }

    Value partUsedBy(const Value& item) const {
        const std::optional<Value> parts = source.find("parts");
        const std::optional<Value> part = parts ? parts->find(item["use"].text()) : std::nullopt;
        if (!part) item["use"].fail(fmt::format("there is no part '{}'", item["use"].text()));

        const std::optional<Value> given = item.find("with"), defaults = part->find("params");
        const std::vector<std::string> names = defaults ? defaults->keys() : std::vector<std::string>();
        // `params` both names what a part accepts and supplies the defaults, so `with` may set
        // only names listed there.
        if (given) given->allowKeys({names.begin(), names.end()});
        Value::Variables variables;
        for (const std::string& name : names)
            variables.emplace_back(name, given && given->find(name) ? (*given)[name] : (*defaults)[name]);
        // The part takes the seed of the item that uses it, so its draws can differ from one use
        // to another.
        return part->with(std::move(variables)).seeded(item.seed());
    }

    // A reference, so the source must outlive this object.
    const Value& source;
};

void trimTail(Signal& signal) {
    // About 54 dB below the peak. In a silent signal the threshold is 0 and nothing is removed.
    const float threshold = signal.peak() * 0.002f;
    while (signal.samples.size() > 1 && std::abs(signal.samples.back()) < threshold) signal.samples.pop_back();
}

}  // namespace

Signal synthesise(const Value& sound, const Value& source) {
    constexpr float usualPeak = -3;
    Signal signal = Synthesiser(source).render(sound, {}, {"loop", "peak", "variants"});
    removeRumble(signal);
    if (!signal.isCircular) trimTail(signal);
    // Echo, reverb and trimming have made a new end since `render` softened the last one.
    softenEnd(signal);
    // Decibels to a factor: the usual -3 gives about 0.71.
    signal.normalize(std::pow(10.0f, numberWithin(sound, "peak", usualPeak, -60, 0) / 20));
    // Samples are checked one by one because `peak` passes over NaN: `std::max(highest, NaN)`
    // returns `highest`.
    if (!std::ranges::all_of(signal.samples, [](float sample) { return std::isfinite(sample); }) || signal.peak() == 0)
        sound.fail("the sound is silent or out of range");
    return signal;
}

}  // namespace art

#include "engine/Animation/Private/ClipEvents.h"

#include "engine/Reflection/Type.h"
#include "engine/Scene/Messages.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

/// The argument as the number or switch that it spells, read once for all the components.
struct Spelled {
    std::optional<int> whole;
    std::optional<float> real;
    std::optional<bool> isOn;

    explicit Spelled(const std::string& argument) : whole(parseInt(argument)) {
        if (!whole) real = parseFloat(argument);
        if (whole || real) return;
        if (equalIgnoringCase(argument, "true"))
            isOn = true;
        else if (equalIgnoringCase(argument, "false"))
            isOn = false;
    }
};

/// With the argument as the number or switch that it spells; false when it is neither, or nothing takes it.
bool callWithValue(Component& component, const ClipEvent& event, const Spelled& spelled) {
    if (spelled.whole) return callByName(component, event.name, *spelled.whole);
    if (spelled.real) return callByName(component, event.name, *spelled.real);
    return spelled.isOn && callByName(component, event.name, *spelled.isOn);
}

/// Most components of a character have no operation of the event's name, and nothing would be called on them.
bool mayTake(const Component& component, const ClipEvent& event) {
    const reflection::Type* type = reflection::Type::find(typeid(component));
    return type && !type->findMethods(event.name).empty();
}

}  // namespace

void collectEvents(const AnimationClip& clip, const ClipStretch& stretch, std::vector<const ClipEvent*>& events) {
    constexpr int mostRounds = 100;
    if (clip.events.empty()) return;

    // Backwards is forwards through the mirrored clip.
    const bool backwards = stretch.to == stretch.from ? stretch.facesBackwards : stretch.to < stretch.from;
    const double from = backwards ? 1 - stretch.from : stretch.from, to = backwards ? 1 - stretch.to : stretch.to;
    const double firstRound = stretch.loops ? std::floor(from) : 0;
    const double lastRound = stretch.loops ? std::min(std::floor(to), firstRound + mostRounds) : 0;

    for (int round = 0; firstRound + round <= lastRound; ++round) {
        for (int index = 0; index < clip.events.count(); ++index) {
            const ClipEvent& event = clip.events[backwards ? clip.events.count() - 1 - index : index];
            const double phase = clamp01(event.time / clip.length);
            const double place = firstRound + round + (backwards ? 1 - phase : phase);
            if ((place > from || (place == from && stretch.includesStart)) && place <= to) events.push_back(&event);
        }
    }
}

void raiseClipEvent(SceneObject& object, const ClipEvent& event) {
    List<Ref<Component>> components;
    for (const auto& component : object.componentsView()) components.add(component.get());
    const Spelled spelled(event.argument);
    for (const Ref<Component> component : components) {
        if (!component || !mayTake(*component, event) || callWithValue(*component, event, spelled)) continue;
        if (!event.argument.empty() || !callByName(*component, event.name))
            callByName(*component, event.name, event.argument);
    }
}

}  // namespace engine

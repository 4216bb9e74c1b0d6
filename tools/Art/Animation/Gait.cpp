/*
 * Computes where a foot's ankle is at a given phase of a walking cycle. `step` shifts the phase
 * for the second foot, asks `onGround` or `inAir` for the movement relative to the standing place,
 * and applies it to the standing ankle. The two halves meet in position and pitch, so the foot
 * does not jump as it lands or leaves.
 */
#include "tools/Art/Animation/Gait.h"

namespace art {

Gait::Gait(const Value& settings, float cycleLength) {
    settings.allowKeys({"feet", "speed", "heading", "contact", "stagger", "lift", "kick", "roll", "heel"});
    const std::vector<Value> names = settings["feet"].items(2);
    feet = {names[0].text(), names[1].text()};
    direction = fromEuler({0, settings.number("heading", 0), 0}) * vec3(0, 0, 1);
    // `step` and `inAir` divide by the contact and by what remains of the cycle, so neither may be
    // zero.
    contact = std::clamp(settings.number("contact", 0.6f), 0.05f, 0.95f);
    stagger = settings.number("stagger", 0.5f);
    // At 1.5 m/s, a cycle of 1 s and a contact of 0.6, the ground moves 0.9 m under a planted
    // foot.
    stride = settings["speed"].number() * cycleLength * contact;
    lift = settings.pair("lift", vec2(0.1f));
    kick = std::clamp(settings.number("kick", 0.3f), 0.0f, 1.0f);
    roll = settings.pair("roll", {-15, 35});
    heel = settings.number("heel", 0.07f);
}

std::optional<int> Gait::footIndex(std::string_view node) const {
    if (node == feet[0]) return 0;
    if (node == feet[1]) return 1;
    return std::nullopt;
}

Gait::Step Gait::step(int foot, float phase, const Frame& standing, vec3 ball) const {
    // With a stagger of 0.5, the second foot at phase 0.2 is at fract(-0.3) = 0.7 of its own
    // cycle.
    const float own = glm::fract(phase - foot * stagger);
    const bool planted = own < contact;
    const Swing swing = planted ? onGround(own / contact) : inAir((own - contact) / (1 - contact));

    // The foot tips over its heel or its ball, whichever is lower.
    const vec3 pivot = swing.pitch > 0 ? ball : vec3(0, -standing.position.y, -heel);
    const quat tipped = fromEuler({swing.pitch, 0, 0});
    // The offset keeps the pivot in place while the ankle turns about it.
    Frame ankle = standing * Frame{pivot - tipped * pivot, tipped};
    ankle.position += direction * swing.advance + vec3(0, swing.height * lift[foot], 0);
    return {ankle, -std::max(swing.pitch, 0.0f) * swing.toeShare, planted};
}

Gait::Swing Gait::onGround(float share) const {
    constexpr float flatFrom = 0.25f, flatUntil = 0.5f;
    const float landing = 1 - glm::smoothstep(0.0f, flatFrom, share);
    const float leaving = std::max(share - flatUntil, 0.0f) / (1 - flatUntil);
    return {stride * (0.5f - share), 0, roll.x * landing + roll.y * leaving * leaving, 1};
}

Gait::Swing Gait::inAir(float share) const {
    // The foot leaves and meets the ground moving somewhat as the ground does, which reads as follow-through.
    constexpr float followThrough = 0.6f;
    const float groundTravel = stride * (1 - contact) / contact;
    const float progress = glm::smoothstep(0.0f, 1.0f, share);
    // Smoothstep is at rest at both ends, so this term alone gives the foot its backward speed
    // there, 0.6 of the ground's. It is zero at the start, middle and end.
    const float overshoot = groundTravel * followThrough * share * (1 - share) * (2 * share - 1);

    // A kick of 0.3 moves the highest point from 0.5 to about 0.43 of the swing.
    const float earlyShare = share + kick * share * (1 - share);
    const float height = std::sin(glm::pi<float>() * earlyShare);
    const float pitch = std::lerp(roll.y, roll.x, progress) + roll.y * kick * height * (1 - share);
    return {stride * (progress - 0.5f) + overshoot, height, pitch, 1 - glm::smoothstep(0.0f, 0.3f, share)};
}

}  // namespace art

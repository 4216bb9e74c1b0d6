/*
 * Keeps running tweens in a multimap, so that one id can stop several at once. Sequence adds
 * entries, the kill methods stop and drop them, and DelayAction is a sequence of a wait and a
 * call.
 */
#include "game/shooter/Framework/BaseBehaviour.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

Tween BaseBehaviour::Sequence(std::string id) {
    // Finished sequences leave the map only here or when killed; without this it would grow with
    // each new one.
    std::erase_if(sequences, [](const auto& entry) { return !entry.second.isRunning(); });
    Tween sequence(this);
    // The layer is read once, now: moving the object to another layer later does not change this
    // sequence's clock.
    sequence.realTime(object().layer() == Layers::ui);
    sequences.emplace(std::move(id), sequence);
    return sequence;
}

void BaseBehaviour::KillSequences(const std::string& id) {
    for (const auto& [name, sequence] : sequences)
        if (name == id) sequence.kill();
    // Follows the kill, since dropping the entries first would leave nothing to stop them by.
    sequences.erase(id);
}

void BaseBehaviour::KillAllSequences() {
    for (const auto& [name, sequence] : sequences) sequence.kill();
    sequences.clear();
}

void BaseBehaviour::DelayAction(float delay, std::function<void()> action, std::string id) {
    Sequence(std::move(id)).wait(delay).call(std::move(action));
}

void BaseBehaviour::Activate() {
    object().setActive(true);
}

void BaseBehaviour::Deactivate() {
    object().setActive(false);
}

void BaseBehaviour::SetPosition(Vec3 position) {
    transform().setPosition(position);
}

void BaseBehaviour::SetRotation(Quat rotation) {
    transform().setRotation(rotation);
}

}  // namespace Brackwater

#include "engine/Scene/TransformWatch.h"

#include "engine/Scene/Transform.h"

namespace engine {
namespace {

constexpr int mostWatches = 8;
TransformWatch* watches[mostWatches];
int watchCount = 0;

}  // namespace

TransformWatch::TransformWatch() {
    if (watchCount == mostWatches) throw Error("there are too many transform watches");
    bit = static_cast<std::uint8_t>(1 << watchCount);
    watches[watchCount++] = this;
}

void TransformWatch::add(Transform& transform) {
    transform.watchedBy |= bit;
    transform.localToWorld();  // Only a fresh transform hears of its ancestors' next move.
}

void TransformWatch::remove(Transform& transform) {
    transform.watchedBy &= ~bit;
}

Transform* TransformWatch::next() {
    while (handedOver < changed.size()) {
        Transform* transform = std::exchange(changed[handedOver++], nullptr).get();
        if (!transform) continue;

        transform->queuedFor &= ~bit;
        if (!(transform->watchedBy & bit)) continue;
        transform->localToWorld();
        return transform;
    }
    changed.clear();
    handedOver = 0;
    return nullptr;
}

void TransformWatch::report(Transform& transform) {
    const int unaware = transform.watchedBy & ~transform.queuedFor;
    transform.queuedFor |= transform.watchedBy;
    for (int index = 0; index < watchCount; ++index)
        if (unaware & (1 << index)) watches[index]->changed.emplace_back(transform);
}

}  // namespace engine

#include "engine/Scene/TransformWatch.h"

#include "engine/Scene/Transform.h"

namespace engine {
namespace {

// The watches share a transform's `queuedFor`, in which the upper half marks dismissed changes.
constexpr int mostWatches = 4;
TransformWatch* watches[mostWatches];
int watchCount = 0;

}  // namespace

TransformWatch::TransformWatch() {
    if (watchCount == mostWatches) throw Error("there are too many transform watches");
    bit = static_cast<std::uint8_t>(1 << watchCount);
    dismissedBit = static_cast<std::uint8_t>(bit << mostWatches);
    watches[watchCount++] = this;
}

void TransformWatch::add(Transform& transform) {
    transform.watchedBy |= bit;
    transform.localToWorld();  // Only a fresh transform hears of its ancestors' next move.
}

void TransformWatch::remove(Transform& transform) {
    transform.watchedBy &= ~bit;
}

void TransformWatch::dismiss(Transform& transform) {
    // Its bit is cleared so that the transform reports the next change, which takes the place that is kept.
    if (transform.queuedFor & bit) transform.queuedFor = (transform.queuedFor & ~bit) | dismissedBit;
}

Transform* TransformWatch::next() {
    while (handedOver < changed.size()) {
        Transform* transform = std::exchange(changed[handedOver++], nullptr).get();
        if (!transform) continue;
        if (transform->queuedFor & dismissedBit) {
            transform->queuedFor &= ~dismissedBit;
            continue;
        }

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
    for (int index = 0; index < watchCount; ++index) {
        TransformWatch& watch = *watches[index];
        if (transform.queuedFor & watch.dismissedBit)
            transform.queuedFor &= ~watch.dismissedBit;  // Its change is still in the list.
        else if (unaware & watch.bit)
            watch.changed.emplace_back(transform);
    }
}

}  // namespace engine

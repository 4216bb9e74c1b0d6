#pragma once

#include "engine/Scene/Vocabulary.h"

namespace engine {

/// Tells an engine module which of the transforms that it cares about have changed, so that it need not ask each.
/// A change is a new world pose, parent or layer. There can be four watches; define each as a static object.
class TransformWatch {
public:
    TransformWatch();
    TransformWatch(const TransformWatch&) = delete;

    void add(Transform& transform);
    void remove(Transform& transform);
    /// Passes over a change that has not been handed over yet, for a watcher who knows that it means nothing to it.
    /// A later change is handed over, in the place of the first.
    void dismiss(Transform& transform);

    bool hasChanges() const { return !changed.empty(); }
    /// Hands over each watched transform that changed since the last call, once. Changes made by `visit` are included.
    template <class Visit>
    void drain(Visit visit) {
        while (Transform* transform = next()) visit(*transform);
    }
    /// The next watched transform that changed, or null once there is none, which ends the round.
    Transform* next();

private:
    friend class Transform;
    friend class SceneObject;

    static void report(Transform& transform);

    std::uint8_t bit = 0;
    std::uint8_t dismissedBit = 0;  ///< Marks a change that has been passed over, while it keeps its place.
    std::vector<Ref<Transform>> changed;
    std::size_t handedOver = 0;  ///< Of `changed`, in this round.
};

}  // namespace engine

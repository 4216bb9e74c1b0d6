#pragma once

#include <vector>

#include "engine/Scene/Component.h"

namespace engine {

/// The enabled components that override one of the per-frame hooks, in the order in which they run.
/// Components may join and leave while the pass runs; one that joins waits for the next run.
class Pass {
public:
    /// `hook` is `PhysicsStep`, `Update` or `LateUpdate`.
    static Pass& of(Hook hook);

    void add(Component& component);
    void remove(Component& component);
    void run();

private:
    struct Rank {
        int order = 0;
        int instance = 0;

        auto operator<=>(const Rank&) const = default;
    };

    explicit Pass(Hook hook) : hook(hook) {}

    int& placeOf(Component& component) const { return component.placeInPass[static_cast<int>(hook)]; }
    void tidy();
    template <void (Component::*call)()>
    void callEach(std::string_view name);

    Hook hook;
    std::vector<Component*> members;  ///< Null where one has left.
    std::vector<Rank> ranks;  ///< Of `members`, apart so that the run touches no more memory than it must.
    std::size_t sortedCount = 0;  ///< Those after it have joined since the last run.
    bool hasGaps = false;
};

}  // namespace engine

#pragma once

namespace engine {

/// Registers what puts class-wide state back to its start, so that every test begins clean. Define one beside the
/// state: `const StateReset reset([] { score = 0; });`. Static `Ref`s and `Event`s need none.
/// Resets run after every scene object is gone, in no particular order.
class StateReset {
public:
    explicit StateReset(void (*reset)());

    static void runAll();
};

}  // namespace engine

#pragma once

namespace Velmora::testing {

/// A creature's graph with the parameters that the framework's animator drivers write.
inline constexpr const char* creatureGraph = R"(
type: AnimatorGraph
floats: {Horizontal: 0, Vertical: 0}
ints: {State: 0}
bools: [Grounded, Movement]
clips: [{name: Idle, loop: true, length: 1}]
layers: [{states: [{name: Idle}]}]
)";

}  // namespace Velmora::testing

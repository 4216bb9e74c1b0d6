#pragma once

#include "engine/Scene/Scenes.h"

namespace engine {

/// Knows the scenes of the build, and carries out loads at the start of a frame.
class SceneDirector {
public:
    static SceneDirector& instance();

    /// A later request replaces an earlier one that has not been carried out.
    Shared<SceneLoad> request(int index, bool spreadOverFrames);
    void advance();

    List<Scenes::Source> sources;
    std::string activeName;
    int activeIndex = -1;

private:
    void activate(int index);

    Shared<SceneLoad> pending;
    int pendingIndex = -1;
};

}  // namespace engine

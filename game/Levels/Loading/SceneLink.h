#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Lets a button go straight to another menu scene, which needs no loading screen.
class SceneLink : public engine::Component {
public:
    std::string scene;

    void follow() const;
};

}  // namespace Quillmark

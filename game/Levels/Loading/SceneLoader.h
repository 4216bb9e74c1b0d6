#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Changes scene by way of the loading scene.
class SceneLoader {
public:
    static constexpr std::string_view LoadingScene = "LoadingScene";

    void LoadScene(std::string sceneName);
    const std::string& GetSceneToLoad() const { return _sceneToLoad; }

private:
    std::string _sceneToLoad;
};

}  // namespace Quillmark

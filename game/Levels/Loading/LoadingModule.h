#pragma once

#include "game/Levels/Loading/SceneLoader.h"

namespace Quillmark {

/// Knows the game's fixed scenes by name.
class LoadingModule {
public:
    explicit LoadingModule(Shared<SceneLoader> sceneLoader) : _sceneLoader(sceneLoader) {}

    void LoadMeta() { _sceneLoader->LoadScene("MetaScene"); }
    void LoadCore(int /*index*/) { _sceneLoader->LoadScene("MainScene"); }

private:
    Shared<SceneLoader> _sceneLoader;
};

}  // namespace Quillmark

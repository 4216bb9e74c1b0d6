#pragma once

#include "game/Game.h"

namespace Quillmark {

class SceneLoaderScreen;

/// Loads the scene that the `SceneLoader` remembers, and shows how far that has come.
class LoadingSceneStarter : public engine::Component {
public:
    void Construct(Shared<SceneLoader> sceneLoader, Ref<SceneLoaderScreen> sceneLoaderScreen);

protected:
    void onStart() override { startTask(load()); }

private:
    Routine load();

    Shared<SceneLoader> _sceneLoader;
    Ref<SceneLoaderScreen> _sceneLoaderScreen;
};

}  // namespace Quillmark

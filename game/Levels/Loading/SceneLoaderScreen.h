#pragma once

#include "game/Game.h"

namespace Quillmark {

/// The progress bar of the loading scene.
class SceneLoaderScreen : public engine::Component {
public:
    void SetProgress(float progress);

private:
    Ref<engine::Picture> _progressImage;
};

}  // namespace Quillmark

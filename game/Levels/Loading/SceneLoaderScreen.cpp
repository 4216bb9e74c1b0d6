/*
 * Passes the load progress straight to the picture's fill, with no smoothing or clamping here.
 */
#include "game/Levels/Loading/SceneLoaderScreen.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"

using namespace engine;

namespace Quillmark {

void SceneLoaderScreen::SetProgress(float progress) {
    _progressImage->setFill(progress);
}

}  // namespace Quillmark

/*
 * Loads the scene named in `scene` directly, so the name remembered by `SceneLoader` stays
 * unchanged.
 */
#include "game/Levels/Loading/SceneLink.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"

using namespace engine;

namespace Quillmark {

void SceneLink::follow() const {
    Scenes::load(scene);
}

}  // namespace Quillmark

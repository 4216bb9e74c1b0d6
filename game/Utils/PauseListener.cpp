/*
 * Keeps its object across scene changes, so `PauseEvent` subscribers stay connected.
 */
#include "game/Utils/PauseListener.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark {

void PauseListener::onCreate() {
    object().makePersistent();
}

}  // namespace Quillmark

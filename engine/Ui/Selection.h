#pragma once

#include "engine/Scene/Vocabulary.h"

/// The widget that a gamepad or the keys act on, as menus choose it. One at a time, and none at first.
namespace engine::Selection {

/// Unset when nothing is selected or the selected object is gone.
Ref<SceneObject> selected();
void select(Ref<SceneObject> object);
void clear();

}  // namespace engine::Selection

/*
 * Holds one shared reference that `select` overwrites and `clear` unsets, telling nobody.
 */
#include "engine/Ui/Selection.h"

namespace engine::Selection {

namespace {
Ref<SceneObject> current;
}

Ref<SceneObject> selected() {
    return current;
}

void select(Ref<SceneObject> object) {
    current = object;
}

void clear() {
    current = nullptr;
}

}  // namespace engine::Selection

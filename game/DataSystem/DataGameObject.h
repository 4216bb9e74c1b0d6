#pragma once

#include "game/DataSystem/DataTransform.h"

namespace Quillmark {

/// A built object, as the state files have it.
struct DataGameObject {
    int idIndex = 0;  ///< In the construct catalogue.
    int idGroup = 0;
    DataTransform trans;

    void Save(Ref<Transform> tr) { trans.Save(tr); }
    void Load(Ref<SceneObject> gameObject) const;
};

struct DataGameObjects {
    List<DataGameObject> objs;
};

}  // namespace Quillmark

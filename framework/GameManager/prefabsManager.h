#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A registry of templates by category, looked up by name ignoring case.
class prefabsManager : public engine::Component {
public:
    Ref<SceneObject> getPrefabGameObject(const std::string& prefabName);
};

}  // namespace Velmora

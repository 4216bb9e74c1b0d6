#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The template of a page of the rebind menu.
class editInputPanelInfo : public engine::Component {
public:
    Ref<SceneObject> editInputPanel;  ///< The page object.
    Ref<SceneObject> editButtonInputPrefab;  ///< The row template.
    Ref<SceneObject> bottomGameObject;  ///< Stays after the rows.
    Ref<Transform> buttonsParent;
};

}  // namespace Velmora

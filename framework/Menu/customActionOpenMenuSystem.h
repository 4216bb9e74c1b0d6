#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// What a level's menu opener runs instead of opening a menu; derived forms say what it is.
class customActionOpenMenuSystem : public engine::Component {
public:
    bool customActionEnabled = true;

    virtual void openOrCloseMenu(bool, Ref<SceneObject>) {}
};

}  // namespace Velmora

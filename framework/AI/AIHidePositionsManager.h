#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The scene's places where a friend AI can hide.
class AIHidePositionsManager : public engine::Component {
public:
    List<Ref<Transform>> hidePositionList;
};

}  // namespace Velmora

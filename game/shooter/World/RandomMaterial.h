#pragma once

#include "game/shooter/World/RandomMaterialSetting.h"

namespace Brackwater {

/// Gives a renderer one of several materials, picked when it starts.
class RandomMaterial : public engine::Component {
public:
    Ref<engine::Renderer> rend;
    Shared<RandomMaterialSetting> setting;

    void SetRandomMaterial();

protected:
    void onStart() override { SetRandomMaterial(); }
};

}  // namespace Brackwater

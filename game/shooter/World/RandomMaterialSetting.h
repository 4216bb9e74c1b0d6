#pragma once

#include "game/Game.h"

namespace Brackwater {

/// The materials that a `RandomMaterial` picks from.
class RandomMaterialSetting : public engine::Asset {
public:
    List<Shared<engine::Material>> materials;

    const List<Shared<engine::Material>>& Materials() const { return materials; }
};

}  // namespace Brackwater

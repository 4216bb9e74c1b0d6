#pragma once

#include "game/Game.h"

namespace Brackwater::UI {

struct WeaponIconInfo {
    Shared<engine::Texture> weaponIcon;
    std::string gameObjectTag;  ///< The tag of the weapon's object.
};

/// The pictures that the weapon choosers show.
class WeaponIcons : public engine::Asset {
public:
    List<WeaponIconInfo> weaponIconInfos;

    /// Null for an unknown tag.
    Shared<engine::Texture> GetIconByGameObjectTag(const std::string& tag) const {
        const WeaponIconInfo* info =
            weaponIconInfos.find([&](const auto& entry) { return entry.gameObjectTag == tag; });
        return info ? info->weaponIcon : nullptr;
    }
};

}  // namespace Brackwater::UI

#pragma once

#include "engine/Navigation/AreaMask.h"
#include "engine/Scene/Component.h"

namespace engine {

/// Joins two places of the navigation mesh that one cannot walk between: a gap to jump, a ledge to drop from.
/// The ends may be up to 12 m apart. It follows its object and its fields in play.
class NavigationLink : public Component {
public:
    Vec3 from;  ///< In the object's space.
    Vec3 to = {0, 0, 2};
    bool bothWays = true;
    int area = NavigationAreas::jump;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine

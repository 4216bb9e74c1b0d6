#pragma once

#include "engine/Scene/Component.h"

namespace engine {

/// A lamp, or the sun. The brightest sun lights the scene, and only it casts shadows; of the lamps, the few that matter
/// most to the picture shine.
class Light : public Component {
public:
    enum class Kind {
        Point,
        Spot,  ///< A cone along the object's z axis.
        Sun,  ///< Parallel light along the object's z axis.
    };

    Kind kind = Kind::Point;
    Color color = Color::white;
    float intensity = 1;
    float range = 10;  ///< Metres at which a lamp's light has faded away.
    float spotAngle = 45;  ///< Degrees across the whole cone.
    bool shadows = true;
    float shadowStrength = 1;  ///< How much of the sun's light a shadow takes away.

    static const List<Ref<Light>>& active();

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine

#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The map icon of an object.
class mapObjectInformation : public engine::Component {
public:
    /// Takes the icon off the map and off the on-screen objectives.
    void removeMapObject();
    /// Registers the icon on the map, and its screen marker when it has one.
    void createMapIconInfo();
    /// Registers the object on the map with an icon of that type.
    void addMapObject(const std::string& mapIconType);
};

}  // namespace Velmora

/*
 * Removing, creating and adding an icon each come down to a notBuilt() call, and the icon type is
 * ignored.
 */
#include "framework/Map/mapObjectInformation.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void mapObjectInformation::removeMapObject() {
    notBuilt();
}

void mapObjectInformation::createMapIconInfo() {
    notBuilt();
}

void mapObjectInformation::addMapObject(const std::string& /*mapIconType*/) {
    notBuilt();
}

}  // namespace Velmora

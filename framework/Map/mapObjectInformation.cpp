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

}  // namespace Velmora

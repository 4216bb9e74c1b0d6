#include "framework/Others/ScannerSystem/scannerSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void scannerSystem::enableOrDisableScannerZoom(bool) {
    notBuilt();
}

void scannerSystem::disableScanner() {
    notBuilt();
}

}  // namespace Velmora

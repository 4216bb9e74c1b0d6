#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The scanner visor of a character: it looks at what the camera points at and shows what the database knows of it.
class scannerSystem : public engine::Component {
public:
    bool scannerModeIsActivated = false;

    void disableScanner();
    /// Switches the scanner's zoomed field of view (and its extra scan distance) on or off.
    void enableOrDisableScannerZoom(bool state);
};

}  // namespace Velmora

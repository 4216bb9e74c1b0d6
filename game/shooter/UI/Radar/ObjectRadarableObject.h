#pragma once

#include "game/shooter/UI/Radar/RadarableObject.h"

namespace Brackwater::UI {

/// Shows its object on the radar for as long as it exists.
class ObjectRadarableObject : public RadarableObject {
protected:
    void onDestroy() override { DestroyRadarableObject(); }
};

}  // namespace Brackwater::UI

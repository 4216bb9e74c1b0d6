#pragma once

#include "framework/Camera/cameraAxis.h"

namespace Velmora {

/// Sits on the template of a locked camera and points at the template's own axis, view, trigger parent, triggers and
/// root, so that a new camera made from it can fill its record. It is removed from every new camera at once.
class cameraAxisComponentsInfo : public engine::Component {
public:
    cameraAxis cameraAxisInfo;
};

}  // namespace Velmora

#pragma once

#include "framework/Framework.h"

namespace Velmora {

class VLMSimpleRiderSystem;

/// The socket of a mount that carries its rider system.
class VLMRiderSocketSystem : public engine::Component {
public:
    Ref<VLMSimpleRiderSystem> riderSystem;
};

}  // namespace Velmora

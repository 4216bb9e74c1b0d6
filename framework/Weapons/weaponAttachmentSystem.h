#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The attachments of one fire weapon: sights, silencers, magazines and the places they mount on.
class weaponAttachmentSystem : public engine::Component {};

}  // namespace Velmora

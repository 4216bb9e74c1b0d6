#pragma once

#include "framework/Player/GenericModelController/customCharacterAnimatorDriver.h"

namespace Velmora {

/// A body that drives the character's animator with "Horizontal", "Vertical", "State", "Grounded" and "Movement".
/// It works out its parameters when it is first activated.
class customCharacterControllerSystem : public customCharacterAnimatorDriver {};

}  // namespace Velmora

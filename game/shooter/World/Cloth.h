#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Marks a tent, or anything else whose solid is only a cloth round a space that nobody walks into. The camera behind a
/// player who stands with his back to it goes on into the cloth, where it is not drawn, rather than be pulled in onto
/// the back of his head until his figure leaves the picture; between the camera and him it thins. Place it on the
/// object that carries the collider.
class Cloth : public engine::Component {};

/// Whether `solid` is of such a cloth: its object, or one that it is part of, carries a `Cloth`.
bool isCloth(const engine::Collider& solid);

}  // namespace Brackwater

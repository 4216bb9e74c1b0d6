#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

/// Marks a body part that a cut took off a character, with the identifier of that character's pieces, so that they
/// can be cleared away together.
class slicedCharacterPiece : public engine::Component {
public:
    std::string randomString;  ///< Empty when the character gives its pieces none.
    Ref<SceneObject> body;  ///< The body it came off.
};

}  // namespace Velmora

#pragma once

#include "game/Game.h"

namespace Brackwater {

/// A kind of ground, and how steps sound on it.
struct TextureType {
    std::string name;
    List<Shared<engine::Texture>> textures;  ///< That mean this ground. An unset one stands for ground without any.
    List<Shared<engine::AudioClip>> footstepSounds;
};

class FootsetpData : public engine::Asset {
public:
    List<TextureType> textureTypes;  ///< Searched in order; one without sounds ends the search.
};

}  // namespace Brackwater

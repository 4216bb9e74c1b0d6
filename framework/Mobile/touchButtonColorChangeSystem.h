#pragma once

namespace engine {
class Picture;
}

#include "framework/Framework.h"

namespace Velmora {

/// Two fixed colours for an image, set from callback lists.
class touchButtonColorChangeSystem : public engine::Component {
public:
    Ref<engine::Picture> mainImage;
    Color regularColor;
    Color pressedColor;

    void setRegularColor();
    void setPressedColor();
};

}  // namespace Velmora

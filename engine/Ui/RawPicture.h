#pragma once

#include "engine/Ui/Visual.h"

namespace engine {

class Texture;

/// Shows any texture, or a part of it: an icon, a photograph, what a camera drew. Without one it shows nothing.
class RawPicture : public Visual {
public:
    Shared<Texture> texture;
    Rect uv{0, 0, 1, 1};
    bool keepAspect = false;

    void setTexture(Shared<Texture> value) { texture = std::move(value); }

    void paint(WidgetPainter& painter, Rect rect) override;
};

}  // namespace engine

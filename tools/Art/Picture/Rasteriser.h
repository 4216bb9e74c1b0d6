#pragma once

#include "tools/Art/Model/Model.h"
#include "tools/Art/Picture/Image.h"

namespace art {

/// A camera without perspective.
struct View {
    quat rotation = noRotation;
    vec2 centre{0};  ///< The middle of the picture, along the camera's right and up.
    float span = 2;  ///< Metres from the bottom of the picture to its top.

    /// Degrees. At yaw 0 the camera sees a model's front (+z), at 90 its right side; positive pitch looks down.
    static View from(float yaw, float pitch, float roll = 0);
    /// Centres the mesh and makes it just fill a picture that is `aspect` times as wide as high.
    View fitted(const Mesh& mesh, float aspect) const;
};

/// Draws a mesh, lit and anti-aliased, on a transparent ground. Back faces are left out, as in the game.
Image render(const Mesh& mesh, const View& view, int width, int height);

}  // namespace art

#pragma once

#include <optional>

#include "engine/Core/Geometry.h"
#include "game/Game.h"

namespace engine {
class Camera;
}

namespace Brackwater::UI {

/// The pixels that the meshes of `thing` and of what lies below it cover as `camera` shows them, each mesh as an
/// upright figure of its box's height and its wider half-width turned to the camera: a box's corners would reach out
/// past a figure seen from the side. Blood, trails and glows are left out, since they reach wide of a body and go in a
/// moment, and so is whatever has faded out altogether or lies beyond its draw distance. Nothing when none shows.
std::optional<engine::Rect> figureOnScreen(const engine::Component& thing, const engine::Camera& camera);

}  // namespace Brackwater::UI

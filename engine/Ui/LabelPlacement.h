#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class Camera;

/// Keeps the labels that float over the scene readable: names and bars over heads, signs over stands, popups. It takes
/// the world canvases and world labels that have `keepsClear`, and in every frame places them for the main camera:
/// out of the rectangles of the screen's widgets, and of the narrow room between two in one row, and inside the
/// screen, where one that would be pulled in at a side so far that it stood beside what it names hides, faded out
/// towards their draw distance, shrunk where they would take more than about a tenth of the
/// screen's height, and where two would overlap, the nearer keeps its place and the farther moves aside a little where
/// only their ends meet, or is hidden. They also keep off the places that a `LabelKeepOut` names, such as the
/// crosshair's neighbourhood and the player's own character, and off the flats that turn to the camera but are left
/// where they are, such as a grenade's fuse dial, which are only shrunk to their `largestPart` where they set one; and
/// those over what stands nearer the camera than the player hide.
/// Flats with the same parent move as one, like the bar and the badge over one head. While a screen covers the play,
/// they are hidden at once, and so is every other world canvas and world label that floats over the scene, turned to
/// the camera or drawn on top, such as a grenade's fuse dial. The words on a sign stay, as the sign does.
namespace LabelPlacement {

/// A label, or a group of them, as the screen shows it.
struct Label {
    Rect rect;  ///< Screen pixels.
    float distance = 0;  ///< Metres from the camera.
    bool wasShown = false;  ///< May then be pushed a little farther before it is hidden, so that it does not blink.
    float clearance = 0;  ///< Screen pixels that it keeps round it besides, and may go that much farther to keep.
};

struct Placement {
    Vec2 shift;  ///< Screen pixels.
    bool shown = true;
};

/// The rules by themselves: the labels go nearest first, each to the smallest shift that clears the widgets, the
/// labels placed before it and the screen's edges, where a way down, onto what the label stands over, counts twice
/// its length. One that would have to go too far is hidden, and so is one that shares more than a quarter of the
/// narrower one's width with a label placed before it, which it would stand stacked on. One that asks for clearance
/// keeps that much more room round it, from the widgets, the screen's edges and the other labels.
List<Placement> place(const List<Label>& labels, const List<Rect>& widgets, Rect screen);

/// The widgets, and with them the room between any two that stand in one row with too little of it between them for
/// a label, which would stand there as one more part of the HUD: it keeps off that room as off them.
List<Rect> withRoomsBetween(const List<Rect>& widgets);

/// 1 up to most of the draw distance, and down to 0 at it.
float fadeAt(float distance, float drawDistance);

/// The rectangles of what the screen's canvases show: their pictures and texts, and the keys written on their buttons,
/// but not the clear or the full-screen ones, which only catch fingers, nor the turned ones, which point at things in
/// the view. Those below one of `leftOut` are left out too, such as the panel that holds labels placed by these rules.
List<Rect> widgetRects(Rect screen, const List<Ref<Transform>>& leftOut = {});

/// Whether a screen lies over the play, as the pause menu or the screen after a death does: a canvas shows a solid
/// picture over all of it. The flats, and all others that float over the scene, are hidden meanwhile.
bool isPlayCovered(Rect screen);

/// Places the flats for a camera. Runs by itself for the main one before drawing.
void update(const Camera& camera);

/// Where a flat goes in this frame, as a shift in the world, how opaque and how large. Nothing for flats that are
/// left alone.
struct Placed {
    Vec3 offset;
    float alpha = 1;
    float scale = 1;  ///< Below 1 for one so near that it would fill too much of the screen.

    /// Its placement in the world, shifted and shrunk about its own position.
    Affine applyTo(Affine toWorld) const;
};
std::optional<Placed> of(const Component& flat);
/// How opaque a flat is drawn in this frame, and where on the main camera's screen its position is, shift and all.
float shownAlpha(const Component& flat);
Vec2 shownScreenPoint(const Component& flat);

}  // namespace LabelPlacement

}  // namespace engine

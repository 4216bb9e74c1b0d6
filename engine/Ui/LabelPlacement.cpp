#include "engine/Ui/LabelPlacement.h"

#include <unordered_map>

#include "engine/Core/Options.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/FrameStage.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/KeyBinding.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/LabelKeepOut.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Visual.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetGroup.h"
#include "engine/Ui/WidgetTree.h"
#include "engine/Ui/WorldLabel.h"

namespace engine::LabelPlacement {

namespace {

/// The last part of its draw distance over which a label fades out.
constexpr float fadingPart = 0.4f;
/// Pixels kept free between a label and what it gives way to.
constexpr float gap = 3;
/// Pixels between two widgets that stand in one row, such as the experience bar and the boss's bar at the top of the
/// screen, that are too few for a label: a name standing between them reads as one more part of the HUD, as the
/// boss's name did over its crown, near. The room between such two is kept clear as they are.
constexpr float narrowestRoom = 160;
/// Pixels that the labels of a scene keep off the widgets of the screen.
constexpr float widgetMargin = 8;
/// Pixels that they keep off the edges of the screen: a name whose plate runs up to an edge reads as cut off by it.
constexpr float edgeMargin = 6;
/// The most of its width by which a label may be pulled in sideways at an edge of the screen. Pulled farther, it
/// stands beside what it names rather than over it, by a body that the edge cuts in half, as a raider's name stood at
/// the left edge by his shoulder and read as cut off with him: it hides, as one over what is out of the picture does.
constexpr float farthestPullInPart = 0.25f;
/// How far a label may be pushed: this many of its heights, and some pixels more, but never beyond the most. Pushed
/// further, a name or a sign would stand by something else, over the next sign or beside a bar of the HUD, and reads
/// as that one's: it is hidden instead.
constexpr float farthestPushInHeights = 1.5f;
constexpr float farthestPushPixels = 24;
constexpr float farthestPushAtMost = 56;
/// How much farther a label that is shown may be pushed, or give way to a nearer one.
constexpr float shownReach = 1.25f;
/// How far a farther label may give way to a nearer one, in its heights: a little, where they only touch. Pushed
/// further, it would stand stacked under or over the nearer one and read as a part of it, as the name of a townsman
/// behind a zombie did: it hides, and the nearer wins.
constexpr float farthestAsideInHeights = 0.5f;
/// The most of the narrower one's width that two labels may share where the farther gives way to the nearer. Over or
/// under most of it, the farther stands stacked on the nearer, however little it moves, and the two read as a tower of
/// names over one head, as a crowd's did over the crosshair: it hides, and only where their ends meet does it give way.
constexpr float mostSharedWidth = 0.25f;
/// How near above or below a nearer label, in the farther one's heights, a farther one that shares most of its width
/// stands stacked on it, though the two do not touch: under it, it stands over the nearer one's body and reads as its
/// second name, as a soldier's name and bar did under a big mutant's that stood in front of him. It hides.
constexpr float stackedWithinHeights = 2;
/// A label stands over what it names, a name or a bar over a head: sunk, it would cover it, as a rise would not. A
/// way down counts this many times its length.
constexpr float sinkingCost = 2;
/// Rounds of pushing out of one thing and into the next.
constexpr int pushRounds = 3;
/// Widgets that cover more than this part of the screen are backgrounds and look pads, not something to keep clear of.
constexpr float largestWidgetPart = 0.25f;
/// A widget fainter than this is not seen.
constexpr float faintestAlpha = 0.05f;
/// Per real second, how fast a label that is hidden or shown again fades.
constexpr float showingSpeed = 8;
/// The most of the screen's height that a label takes, however near it is, unless it asks for less: nearer, it is
/// shrunk to this.
constexpr float tallestPart = 0.09f;
/// Pixels by which a backdrop may fall short of an edge of the screen and still cover it.
constexpr float coverSlack = 1;
/// Metres by which a label must stand nearer the camera than a keep-out that hides nearer ones, before it hides: the
/// name of one who stands beside the player, a step to the camera's side of him, still shows.
constexpr float hiddenNearerBy = 0.5f;

Rect grown(Rect rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

Rect moved(Rect rect, Vec2 shift) {
    return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
}

/// Whether all of `inner` lies inside `outer`.
bool within(Rect inner, Rect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

Rect scaledAbout(Rect rect, Vec2 point, float scale) {
    return {point.x + (rect.x - point.x) * scale, point.y + (rect.y - point.y) * scale, rect.width * scale,
            rect.height * scale};
}

/// The shift that brings `rect` inside the screen, or its lower left corner when it is larger.
Vec2 intoScreen(Rect rect, Rect screen) {
    const auto along = [](float low, float size, float screenLow, float screenSize) {
        if (low + size > screenLow + screenSize) low = screenLow + screenSize - size;
        return std::max(low, screenLow);
    };
    return Vec2(along(rect.x, rect.width, screen.x, screen.width),
                along(rect.y, rect.height, screen.y, screen.height)) -
           rect.min();
}

/// Whether `rect` would have to be pulled in sideways at an edge of `screen` by more than `farthestPullInPart` of its
/// width, or that much farther by `reach`.
bool isPulledAside(Rect rect, Rect screen, float reach) {
    return std::abs(intoScreen(rect, screen).x) > rect.width * farthestPullInPart * reach;
}

/// The part of the narrower one's width that two rectangles share.
float sharedWidth(Rect a, Rect b) {
    const float shared = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    return std::max(shared, 0.0f) / std::max(std::min(a.width, b.width), 1.0f);
}

/// Whether `rect` stands stacked over or under `nearer`: most of the narrower one's width in common, and less than
/// `within` pixels between them.
bool isStackedOn(Rect rect, Rect nearer, float within, float reach) {
    const float between = std::max(nearer.y - (rect.y + rect.height), rect.y - (nearer.y + nearer.height));
    return between < within && sharedWidth(rect, nearer) > mostSharedWidth * reach;
}

/// How much a shift costs: its length, with the part that sinks counted `sinkingCost` times over.
float costOf(Vec2 shift) {
    return Vec2(shift.x, shift.y < 0 ? shift.y * sinkingCost : shift.y).length();
}

/// The cheapest shift, within `farthest`, that keeps `rect` inside the screen and clear of the widgets and of the
/// labels placed before it. A label gives way to another only upwards or downwards, so that it stays over what it
/// names, and it would rather rise than sink onto it. Nor may it stand stacked within `stackedWithin` pixels over or
/// under one of those labels.
std::optional<Vec2> clearShift(Rect rect, const List<Rect>& widgets, const List<Rect>& labels, Rect screen,
                               float farthest, float stackedWithin, float reach) {
    struct Try {
        Vec2 shift;
        bool besideLabel = false;  ///< It gave way to a label on the way, and may go only a little.
    };
    const float farthestAside = std::min(farthest, rect.height * farthestAsideInHeights * reach);
    std::optional<Vec2> best;
    List<Try> tries{{intoScreen(rect, screen)}};
    for (int round = 0; round <= pushRounds && !tries.empty(); ++round) {
        List<Try> pushed;
        for (const auto [shift, besideLabel] : tries) {
            if (shift.length() > (besideLabel ? farthestAside : farthest) || (best && costOf(shift) >= costOf(*best)))
                continue;
            const Rect at = moved(rect, shift);
            const auto hits = [&](Rect other) { return at.overlaps(other); };
            const auto widget = std::ranges::find_if(widgets, hits);
            const auto label = std::ranges::find_if(labels, hits);
            if (widget == widgets.end() && label == labels.end()) {
                const auto stacked = [&](Rect nearer) { return isStackedOn(at, nearer, stackedWithin, reach); };
                if (std::ranges::any_of(labels, stacked)) continue;
                best = shift;
                continue;
            }
            const bool isWidget = widget != widgets.end();
            if (!isWidget && sharedWidth(at, *label) > mostSharedWidth * reach) continue;
            const Rect around = grown(isWidget ? *widget : *label, gap);
            List<Vec2> ways{Vec2(0, around.y + around.height - at.y), Vec2(0, around.y - at.y - at.height)};
            if (isWidget)
                ways.insert(ways.end(), {Vec2(around.x - at.x - at.width, 0), Vec2(around.x + around.width - at.x, 0)});
            for (const Vec2 out : ways) {
                const Vec2 next = shift + out;
                pushed.add({next + intoScreen(moved(rect, next), screen), besideLabel || !isWidget});
            }
        }
        tries = std::move(pushed);
    }
    return best;
}

// --- The flats of a scene ---

struct Member {
    const Component* flat;
    Rect rect;  ///< Screen pixels.
    float fade;
    float smallestPart = 0;
    float largestPart = 0;
    float clearance = 0;
};

struct Group {
    Ref<Transform> key;
    List<Member> members;
    float distance = infinity;
    Vec3 middle;  ///< Of the members' positions: what the group shrinks towards.
    float scale = 1;
    /// One of its members stands over a point in the picture. A group over what is out of the picture, such as
    /// the heads of those who crowd the camera, hides rather than being pulled in at the edge.
    bool anchored = false;
};

struct Shown {
    float alpha = 1;
    bool wasPlaced = false;
    bool seen = false;  ///< In this frame.
};

std::unordered_map<const Component*, Placed> placedFlats;
std::map<Ref<Transform>, Shown> shownGroups;
/// Flats in range that reach past the camera's near plane, as the bar over a car that the camera is pressed against,
/// or stand nearer the camera than the player: hidden in this frame, rather than drawn torn or large over the HUD.
List<const Component*> tooNear;

const StateReset reset([] {
    placedFlats.clear();
    shownGroups.clear();
    tooNear.clear();
});

/// Whether some of the flat lies at the camera or behind it, where the screen shows it torn and huge, if at all.
bool reachesPastNearPlane(const Camera& camera, const Affine& toWorld, Rect local) {
    for (const Vec2 corner :
         {local.min(), local.max(), Vec2(local.x, local.y + local.height), Vec2(local.x + local.width, local.y)})
        if (camera.worldToScreen(toWorld.point(Vec3(corner))).z <= camera.nearClip) return true;
    return camera.worldToScreen(toWorld.origin).z <= camera.nearClip;
}

Rect screenRectOf(const Camera& camera, const Affine& toWorld, Rect local) {
    Rect bounds;
    bool first = true;
    for (const Vec2 corner :
         {local.min(), local.max(), Vec2(local.x, local.y + local.height), Vec2(local.x + local.width, local.y)}) {
        const Vec2 pixel = camera.worldToScreen(toWorld.point(Vec3(corner))).xy();
        bounds = first ? Rect{pixel.x, pixel.y, 0, 0} : bounds.joinedWith({pixel.x, pixel.y, 0, 0});
        first = false;
    }
    return bounds;
}

/// A picture or a text that the screen shows.
bool isSeen(const Visual& visual) {
    if (!visual.isActiveAndEnabled() || visual.color.a < faintestAlpha) return false;
    if (const auto* text = dynamic_cast<const engine::Label*>(&visual); text && text->text.empty()) return false;
    return WidgetGroup::alphaAt(visual) >= faintestAlpha;
}

/// What a world canvas shows, in its own space: its rectangle, and whatever of its pictures and texts reaches beyond
/// it, such as a line of text hung below a sign.
Rect extentOf(const Canvas& canvas) {
    const Widget* widget = widgetOn(canvas.object());
    Rect extent = widget ? widget->rectWithin({}) : Rect();
    const Transform& space = canvas.transform();
    for (const Ref<Visual> visual : canvas.getComponentsInChildren<Visual>()) {
        if (&visual->transform() == &space || !isSeen(*visual)) continue;
        const Rect local = visual->widget().rect();
        for (const Vec2 corner : {local.min(), local.max()}) {
            const Vec3 point = space.pointToLocal(visual->transform().pointToWorld(Vec3(corner)));
            extent = extent.joinedWith({point.x, point.y, 0, 0});
        }
    }
    return extent;
}

Affine labelPlacement(const WorldLabel& label, const Camera& camera) {
    const Transform& at = label.transform();
    return label.facesCamera ? Affine::from(at.position(), camera.transform().rotation(), absPerAxis(at.worldScale()))
                             : at.localToWorld();
}

Rect boundsOf(const Group& group) {
    Rect bounds = group.members.front().rect;
    for (const Member& member : group.members) bounds = bounds.joinedWith(member.rect);
    return bounds;
}

/// The room that a group's members ask for round it.
float clearanceOf(const Group& group) {
    float clearance = 0;
    for (const Member& member : group.members) clearance = std::max(clearance, member.clearance);
    return clearance;
}

/// Metres from the camera over the ground, which a label shares with the body that it stands over.
float groundDistance(const Camera& camera, Vec3 point) {
    const Vec3 away = point - camera.transform().position();
    return Vec2(away.x, away.z).length();
}

/// How near the camera a label may stand: as near as the nearest keep-out that hides nearer ones, and lies in front of
/// the camera, less a step.
float nearestAllowed(const Camera& camera) {
    float nearest = infinity;
    for (const Ref<LabelKeepOut> keepOut : LabelKeepOut::active()) {
        const Vec3 position = keepOut->transform().position();
        if (!keepOut->hidesNearer || camera.worldToScreen(position).z <= camera.nearClip) continue;
        nearest = std::min(nearest, groundDistance(camera, position) - hiddenNearerBy);
    }
    return std::isfinite(nearest) ? nearest : 0;
}

/// Adds a flat that the camera sees, in front of it and in range.
template <class Flat>
void gather(std::map<Ref<Transform>, Group>& groups, const Camera& camera, const Flat& flat, const Affine& toWorld,
            Rect local, float nearest) {
    if (!camera.cullingMask.contains(flat.object().layer())) return;
    const float distance = ::engine::distance(flat.transform().position(), camera.transform().position());
    if (distance > flat.drawDistance) return;
    bool showsNearer = false;
    if constexpr (requires { flat.showsNearer; }) showsNearer = flat.showsNearer;
    if (reachesPastNearPlane(camera, toWorld, local) ||
        (!showsNearer && groundDistance(camera, flat.transform().position()) < nearest)) {
        tooNear.add(&flat);
        return;
    }

    // One that is out of sight stays there, rather than being pulled in at the edge.
    const Rect rect = screenRectOf(camera, toWorld, local);
    if (!rect.overlaps(camera.pixelRect())) return;

    const Ref<Transform> parent = flat.transform().parent();
    Group& group = groups[parent ? parent : flat.transform()];
    group.key = parent ? parent : flat.transform();
    float smallestPart = 0;
    float largestPart = 0;
    if constexpr (requires { flat.smallestPart; }) smallestPart = flat.smallestPart;
    if constexpr (requires { flat.largestPart; }) largestPart = flat.largestPart;
    float clearance = 0;
    if constexpr (requires { flat.clearance; }) clearance = flat.clearance;
    group.members.add({&flat, rect, fadeAt(distance, flat.drawDistance), smallestPart, largestPart, clearance});
    group.distance = std::min(group.distance, distance);
    group.anchored = group.anchored || camera.pixelRect().contains(camera.worldToScreen(toWorld.origin).xy());
}

/// Shrinks a group that is too tall on the screen towards the middle of its members, and grows one that is smaller
/// than one of its members asks.
void limitSize(Group& group, const Camera& camera, Rect screen) {
    Vec3 sum;
    float smallestPart = 0;
    float largestPart = tallestPart;
    for (const Member& member : group.members) {
        sum += member.flat->transform().position();
        smallestPart = std::max(smallestPart, member.smallestPart);
        if (member.largestPart > 0) largestPart = std::min(largestPart, member.largestPart);
    }
    group.middle = sum / static_cast<float>(group.members.count());

    const float height = boundsOf(group).height;
    const float tallest = screen.height * largestPart;
    const float shortest = std::min(screen.height * smallestPart, tallest);
    if (height <= 0 || (height <= tallest && height >= shortest)) return;
    group.scale = (height > tallest ? tallest : shortest) / height;
    // A far one grows up from its lowest member, a bar over a head, which stays where it names.
    if (group.scale > 1) {
        const Member* lowest = &group.members.front();
        for (const Member& member : group.members)
            if (member.rect.y < lowest->rect.y) lowest = &member;
        group.middle = lowest->flat->transform().position();
    }
    const Vec2 middle = camera.worldToScreen(group.middle).xy();
    for (Member& member : group.members) member.rect = scaledAbout(member.rect, middle, group.scale);
}

/// The rectangle of a widget on the screen, in pixels.
Rect screenRectOf(const Widget& widget) {
    const Rect local = widget.rect();
    const Vec2 low = widget.localToScreen(local.min());
    const Vec2 high = widget.localToScreen(local.max());
    return Rect{low.x, low.y, 0, 0}.joinedWith({high.x, high.y, 0, 0});
}

bool covers(Rect rect, Rect screen) {
    return rect.x <= screen.x + coverSlack && rect.y <= screen.y + coverSlack &&
           rect.x + rect.width >= screen.x + screen.width - coverSlack &&
           rect.y + rect.height >= screen.y + screen.height - coverSlack;
}

/// Whether a flat floats over the scene, as a name or a fuse dial does, rather than being part of it, as the words on
/// a sign are: one that keeps clear, turns to the camera or is drawn over what stands in front of it.
bool floats(const Canvas& canvas) {
    return canvas.mode == CanvasMode::World && canvas.isOutermost() &&
           (canvas.keepsClear || canvas.facesCamera || canvas.onTop);
}

bool floats(const WorldLabel& label) {
    return label.keepsClear || label.facesCamera;
}

bool anyFloats() {
    return std::ranges::any_of(WorldLabel::active(), [](const Ref<WorldLabel>& label) { return floats(*label); }) ||
           std::ranges::any_of(Canvas::active(), [](const Ref<Canvas>& canvas) { return floats(*canvas); });
}

/// Every flat that floats goes at once, whether it keeps clear or not, such as a grenade's fuse dial: one that only
/// faded would show through the screen for a moment. Those that keep clear fade in again once the screen has gone.
void hideUnderScreen() {
    for (const Ref<Canvas> canvas : Canvas::active())
        if (floats(*canvas)) placedFlats[canvas.get()] = {Vec3::zero, 0, 1};
    for (const Ref<WorldLabel> label : WorldLabel::active())
        if (floats(*label)) placedFlats[label.get()] = {Vec3::zero, 0, 1};
    for (auto& [key, shown] : shownGroups) shown = {.alpha = 0, .wasPlaced = false, .seen = true};
}

/// The screen rectangle of a flat that floats over the scene but is left where it is, such as a grenade's fuse dial or
/// the "Too close!" over a throw: the labels keep off it as off a widget, since a name behind a dial reads as neither.
/// Nothing for one out of range, reaching past the near plane or out of the picture.
template <class Flat>
std::optional<Rect> fixedRect(const Camera& camera, const Flat& flat, const Affine& toWorld, Rect local) {
    if (!camera.cullingMask.contains(flat.object().layer())) return std::nullopt;
    if (::engine::distance(flat.transform().position(), camera.transform().position()) > flat.drawDistance)
        return std::nullopt;
    if (local.width <= 0 || local.height <= 0 || reachesPastNearPlane(camera, toWorld, local)) return std::nullopt;
    const Rect rect = screenRectOf(camera, toWorld, local);
    if (!rect.overlaps(camera.pixelRect())) return std::nullopt;
    return rect;
}

/// A world canvas that turns to the camera and is left where it is, such as a grenade's fuse dial.
bool isFixedFlat(const Canvas& canvas) {
    return canvas.mode == CanvasMode::World && !canvas.keepsClear && canvas.facesCamera && canvas.isOutermost();
}

/// Shrinks those of them that set a most part of the screen's height about their own position, where they would take
/// more: a dial on a grenade that lies at the lens would cover half of the view. They stay where they are.
void limitFixedSizes(const Camera& camera, Rect screen) {
    for (const Ref<Canvas> canvas : Canvas::active()) {
        if (!isFixedFlat(*canvas) || canvas->largestPart <= 0) continue;
        const std::optional<Rect> rect = fixedRect(camera, *canvas, canvas->placementFor(&camera), extentOf(*canvas));
        const float tallest = screen.height * canvas->largestPart;
        if (rect && rect->height > tallest) placedFlats[canvas.get()] = {Vec3::zero, 1, tallest / rect->height};
    }
}

/// Its placement in the world, as shrunk in this frame.
Affine placedNow(const Component& flat, Affine toWorld) {
    const auto placed = placedFlats.find(&flat);
    return placed == placedFlats.end() ? toWorld : placed->second.applyTo(toWorld);
}

/// Those of the flats that turn to the camera and do not keep clear themselves.
List<Rect> fixedFlatRects(const Camera& camera) {
    List<Rect> rects;
    for (const Ref<Canvas> canvas : Canvas::active()) {
        if (!isFixedFlat(*canvas)) continue;
        const Affine toWorld = placedNow(*canvas, canvas->placementFor(&camera));
        if (const auto rect = fixedRect(camera, *canvas, toWorld, extentOf(*canvas))) rects.add(*rect);
    }
    for (const Ref<WorldLabel> label : WorldLabel::active()) {
        if (label->keepsClear || !label->facesCamera || label->text.empty()) continue;
        if (label->color.a < faintestAlpha) continue;
        if (const auto rect = fixedRect(camera, *label, labelPlacement(*label, camera), label->rect()))
            rects.add(*rect);
    }
    return rects;
}

void updateMain() {
    if (const Ref<Camera> camera = Camera::main(); camera && !camera->target) update(*camera);
}

const FrameStage afterLayout(FramePhase::Layout, updateMain, 1);

}  // namespace

List<Rect> withRoomsBetween(const List<Rect>& widgets) {
    List<Rect> rects = widgets;
    for (const Rect& left : widgets)
        for (const Rect& right : widgets) {
            const float from = left.x + left.width;
            const float room = right.x - from;
            if (room <= 0 || room >= narrowestRoom) continue;
            const float top = std::max(left.y, right.y);
            const float bottom = std::min(left.y + left.height, right.y + right.height);
            if (bottom <= top) continue;
            const float low = std::min(left.y, right.y);
            const float high = std::max(left.y + left.height, right.y + right.height);
            rects.add({from, low, room, high - low});
        }
    return rects;
}

List<Placement> place(const List<Label>& labels, const List<Rect>& widgets, Rect screen) {
    List<int> order;
    for (int index = 0; index < labels.count(); ++index) order.add(index);
    std::ranges::stable_sort(order, {}, [&](int index) { return labels[index].distance; });

    List<Placement> placements(labels.count());
    List<Rect> placed;
    for (const int index : order) {
        const Label& label = labels[index];
        const Rect rect = grown(label.rect, label.clearance);
        // Also aside of a nearer label: one that hides at once where it loses its place to it would otherwise blink
        // while the two jostle at the limit.
        const float reach = label.wasShown ? shownReach : 1;
        // And round the margin by which it keeps off the widgets.
        const float farthest =
            (std::min(label.rect.height * farthestPushInHeights + farthestPushPixels, farthestPushAtMost) +
             label.clearance + widgetMargin) *
            reach;
        // In its own height, not the room that it keeps round it besides, which the two rectangles hold already.
        const float stackedWithin = label.rect.height * stackedWithinHeights / reach;
        const std::optional<Vec2> shift = clearShift(rect, widgets, placed, screen, farthest, stackedWithin, reach);
        placements[index] = {shift.value_or(Vec2::zero), shift.has_value()};
        if (shift) placed.add(moved(rect, *shift));
    }
    return placements;
}

float fadeAt(float distance, float drawDistance) {
    if (!std::isfinite(drawDistance)) return 1;
    const float fadeFrom = drawDistance * (1 - fadingPart);
    return 1 - clamp01((distance - fadeFrom) / (drawDistance - fadeFrom));
}

List<Rect> widgetRects(Rect screen, const List<Ref<Transform>>& leftOut) {
    const auto isLeftOut = [&](const Transform& part) {
        for (const Transform* at = &part; at; at = at->parent().get())
            if (leftOut.indexWhere([&](const Ref<Transform>& it) { return it.get() == at; }) >= 0) return true;
        return false;
    };
    List<Rect> rects;
    const float largest = screen.width * screen.height * largestWidgetPart;
    for (const Ref<Canvas> canvas : Canvas::active()) {
        if (!canvas->isOverlay() || !canvas->isOutermost()) continue;
        for (const Ref<Visual> visual : canvas->getComponentsInChildren<Visual>()) {
            if (!isSeen(*visual) || (!leftOut.empty() && isLeftOut(visual->transform()))) continue;
            // A turned one points at something, as a hit marker does, and is drawn over the view rather than beside it.
            if (visual->transform().rotation() != canvas->transform().rotation()) continue;

            const Rect rect = screenRectOf(visual->widget());
            if (rect.width * rect.height > largest || rect.width <= 0 || rect.height <= 0) continue;
            rects.add(rect);
        }
        // The key drawn on a button, or below a look pad as "Hold RMB to look", is read as a part of the HUD too,
        // though no picture of its own holds it.
        for (const Ref<KeyBinding> binding : canvas->getComponentsInChildren<KeyBinding>()) {
            if (!binding->isActiveAndEnabled() || WidgetGroup::alphaAt(*binding) < faintestAlpha) continue;
            const Rect hint = binding->hintScreenRect();
            if (hint.width > 0 && hint.height > 0) rects.add(hint);
        }
    }
    return rects;
}

bool isPlayCovered(Rect screen) {
    for (const Ref<Canvas> canvas : Canvas::active()) {
        if (!canvas->isOverlay() || !canvas->isOutermost()) continue;
        for (const Ref<Picture> picture : canvas->getComponentsInChildren<Picture>())
            if (isSeen(*picture) && picture->ring <= 0 && covers(screenRectOf(picture->widget()), screen)) return true;
    }
    return false;
}

void update(const Camera& camera) {
    placedFlats.clear();
    tooNear.clear();
    const Rect screen = camera.pixelRect();
    // A screen over the play, as after a death or in a menu, is read by itself: the names, bars and dials of the
    // scene behind it would only crowd its own texts.
    if (anyFloats() && isPlayCovered(screen)) {
        hideUnderScreen();
        return;
    }

    std::map<Ref<Transform>, Group> groups;
    const float nearest = nearestAllowed(camera);
    for (const Ref<Canvas> canvas : Canvas::active()) {
        if (canvas->mode != CanvasMode::World || !canvas->keepsClear || !canvas->isOutermost()) continue;
        gather(groups, camera, *canvas, canvas->placementFor(&camera), extentOf(*canvas), nearest);
    }
    for (const Ref<WorldLabel> label : WorldLabel::active())
        if (label->keepsClear) gather(groups, camera, *label, labelPlacement(*label, camera), label->rect(), nearest);
    for (auto& [key, shown] : shownGroups) shown.seen = false;
    for (const Component* flat : tooNear) placedFlats[flat] = {Vec3::zero, 0, 1};
    limitFixedSizes(camera, screen);
    if (groups.empty()) {
        shownGroups.clear();
        return;
    }

    List<Label> labels;
    for (auto& [key, group] : groups) {
        if (!group.anchored) continue;
        limitSize(group, camera, screen);
        const auto known = shownGroups.find(key);
        const bool wasShown = known != shownGroups.end() && known->second.wasPlaced;
        if (isPulledAside(boundsOf(group), grown(screen, -edgeMargin), wasShown ? shownReach : 1)) {
            group.anchored = false;
            continue;
        }
        labels.add({boundsOf(group), group.distance, wasShown, clearanceOf(group)});
    }
    // A little off the widgets, too: a name that touches the radar or a button reads as a part of it.
    List<Rect> widgets;
    for (const Rect widget : widgetRects(screen)) widgets.add(grown(widget, widgetMargin));
    List<Rect> keptClear = withRoomsBetween(widgets);
    for (const Ref<LabelKeepOut> keepOut : LabelKeepOut::active())
        if (const std::optional<Rect> rect = keepOut->screenRect(camera)) keptClear.add(*rect);
    for (const Rect flat : fixedFlatRects(camera)) keptClear.add(grown(flat, widgetMargin));
    const List<Placement> placements = place(labels, keptClear, grown(screen, -edgeMargin));
    List<Rect> placedLabels;
    for (int label = 0; label < labels.count(); ++label)
        if (placements[label].shown) placedLabels.add(moved(labels[label].rect, placements[label].shift));

    const Quat turn = camera.transform().rotation();
    int index = 0;
    for (const auto& [key, group] : groups) {
        const Label* label = group.anchored ? &labels[index] : nullptr;
        const Placement placement = group.anchored ? placements[index++] : Placement{Vec2::zero, false};
        const auto entry = shownGroups.try_emplace(key, Shown{placement.shown ? 1.0f : 0.0f}).first;
        Shown& shown = entry->second;
        shown.seen = true;
        shown.wasPlaced = placement.shown;
        shown.alpha = moveTowards(shown.alpha, placement.shown ? 1.0f : 0.0f, showingSpeed * Time::realDelta());
        // One that has lost its place goes at once where it would fade out over a button or a bar, or over a
        // nearer label that has won it, rather than showing through under it for a moment: a crowd that jostles
        // would keep some of them half faded in, stacked over the nearer names.
        // So it does where the edge of the picture would cut it as it fades, as the view turns away from it.
        const Rect drawn = label ? label->rect : boundsOf(group);
        const auto overlapsRect = [&](Rect kept) { return drawn.overlaps(kept); };
        if (!placement.shown && (!within(drawn, screen) || std::ranges::any_of(keptClear, overlapsRect) ||
                                 std::ranges::any_of(placedLabels, overlapsRect)))
            shown.alpha = 0;

        const Vec3 shift = turn * Vec3(placement.shift.x, placement.shift.y, 0);
        for (const Member& member : group.members) {
            const Vec3 position = member.flat->transform().position();
            const float depth = camera.worldToScreen(position).z;
            const float metresPerPixel = 2 * camera.halfSizeAt(depth).y / std::max(screen.height, 1.0f);
            const Vec3 towardsMiddle = (group.middle - position) * (1 - group.scale);
            placedFlats[member.flat] = {shift * metresPerPixel + towardsMiddle, shown.alpha * member.fade, group.scale};
        }
    }
    std::erase_if(shownGroups, [](const auto& entry) { return !entry.second.seen; });
}

Affine Placed::applyTo(Affine toWorld) const {
    toWorld.x *= scale;
    toWorld.y *= scale;
    toWorld.z *= scale;
    toWorld.origin += offset;
    return toWorld;
}

std::optional<Placed> of(const Component& flat) {
    const auto found = placedFlats.find(&flat);
    if (found == placedFlats.end()) return std::nullopt;
    return found->second;
}

float shownAlpha(const Component& flat) {
    const std::optional<Placed> placed = of(flat);
    return placed ? placed->alpha : 1;
}

Vec2 shownScreenPoint(const Component& flat) {
    const Ref<Camera> main = Camera::main();
    if (!main) return Vec2::zero;
    const std::optional<Placed> placed = of(flat);
    return main->worldToScreen(flat.transform().position() + (placed ? placed->offset : Vec3::zero)).xy();
}

}  // namespace engine::LabelPlacement

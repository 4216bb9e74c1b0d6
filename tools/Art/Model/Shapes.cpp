/*
 * Turns the shape items of a model into surfaces. findShapeKind picks the table row whose key the
 * item has, and that row's function reads the measures. Most shapes draw a flat outline, lift it
 * along an axis into a series of rings and let Surface::overRings join them; flat shapes and blobs
 * add their faces directly. Colour and bone influences come from the style and travel with each
 * ring or face. The order of an outline's points matters, as it decides which way a face looks.
 */
#include "tools/Art/Model/Shapes.h"

#include "tools/Art/Picture/Lettering.h"

namespace art {
namespace {

using Outline = std::vector<vec2>;
using Rings = std::vector<Surface::Ring>;

constexpr int mostSides = 128;
constexpr float fullTurn = glm::two_pi<float>();

/// The direction in which a shape runs. Its cross-sections lie in (z, y), (x, z) or (x, y).
enum class Axis { X, Y, Z };

Axis readAxis(const Value& item, Axis fallback) {
    const auto axis = item.find("axis");
    // The list must keep the order of Axis, since the index found is cast to it. The same number
    // also picks a vector's component, as in makeBox and makeFlat.
    return axis ? Axis(axis->oneOf({"x", "y", "z"})) : fallback;
}

// For example, (1, 2) across and 5 along becomes (5, 2, 1) on X, (1, 5, 2) on Y and (1, 2, 5) on
// Z. On X and Y an anticlockwise outline thus faces against the axis, which makeFlat corrects.
vec3 lift(Axis axis, vec2 across, float along) {
    if (axis == Axis::X) return {along, across.y, across.x};
    if (axis == Axis::Y) return {across.x, along, across.y};
    return {across.x, across.y, along};
}

int readSides(const Value& item, int fallback) {
    return item.integer("sides", fallback, 3, mostSides);
}

Outline readOutline(const Value& points, size_t atLeast) {
    Outline outline;
    for (const Value& point : points.items(atLeast)) outline.push_back(point.pair());
    return outline;
}

/// A regular polygon of radius 1 that rests on a flat side.
Outline circle(int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a side at the bottom. With 4 sides the first points are (0.71, -0.71)
        // and (0.71, 0.71): the radius reaches the corners, while the flat sides lie at 0.71.
        const float angle = (i + 0.5f) / sides * fullTurn;
        outline.emplace_back(std::sin(angle), -std::cos(angle));
    }
    return outline;
}

/// Always eight points: those of a corner coincide when nothing is cut from it.
Outline cutRectangle(vec2 half, float cut) {
    // Half sizes of (1, 0.5) with a cut of 0.2 leave (0.8, 0.3). A cut larger than a half size
    // stops at 0, where that side shrinks to a point in its middle.
    const vec2 inner = glm::max(half - cut, 0.0f);
    return {{half.x, -inner.y}, {half.x, inner.y},   {inner.x, half.y},   {-inner.x, half.y},
            {-half.x, inner.y}, {-half.x, -inner.y}, {-inner.x, -half.y}, {inner.x, -half.y}};
}

Outline scaled(Outline outline, vec2 scale, vec2 offset = vec2(0)) {
    for (vec2& point : outline) point = point * scale + offset;
    return outline;
}

/// The outline with each edge moved inwards by `distance`.
Outline inset(const Outline& outline, float distance) {
    constexpr float sharpestMitre = 0.3f;
    const size_t count = outline.size();
    const auto leftOfEdge = [&](size_t i) {
        const vec2 edge = outline[(i + 1) % count] - outline[i];
        // Left is inwards if the outline runs anticlockwise. Two equal neighbouring points give a
        // zero normal instead of a division by 0.
        return vec2(unitOr({-edge.y, edge.x, 0}, vec3(0)));
    };
    float area = 0;
    for (size_t i = 0; i < count; ++i) {
        // Adds up to twice the signed area. Its sign turns the offset round for a clockwise
        // outline.
        area += glm::cross(vec3(outline[i], 0), vec3(outline[(i + 1) % count], 0)).z;
    }

    Outline result;
    for (size_t i = 0; i < count; ++i) {
        const vec2 before = leftOfEdge((i + count - 1) % count), after = leftOfEdge(i);
        // Moves the corner so that both its edges shift by the distance. At a right angle the
        // normals (1, 0) and (0, 1) give (1, 1) / 1; on a straight line they give 2n / 2. At very
        // sharp corners the divisor stops at 0.3, which keeps the point from shooting far off.
        const vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), sharpestMitre);
        result.push_back(outline[i] + mitre * std::copysign(distance, area));
    }
    return result;
}

Surface::Ring ringOf(const Outline& outline, Axis axis, float along, const Style& style) {
    Surface::Ring ring{{}, style.color, style.influences};
    for (const vec2 point : outline) ring.positions.push_back(lift(axis, point, along));
    return ring;
}

Surface hull(const Rings& rings, const Value& item) {
    return Surface::overRings(rings, !item.flag("open", false));
}

/// What boxes, cylinders, cones and extrusions have in common.
struct Prism {
    Axis axis;
    float length;
    Outline outline;
    // Needs as many points as `outline`, since both serve as rings of one surface.
    Outline bevelledEnd;
    vec2 usualTaper{1};
};

Surface makePrism(const Prism& prism, const Value& item, const Style& style) {
    // Becomes a share of the length: 0.5 on a length of 2 gives 0.25, so the rings lie at -1,
    // -0.5, 0.5 and 1. The bevels meet in the middle at most, and a length of 0 is not divided by.
    const float bevel = std::clamp(item.number("bevel", 0) / std::max(prism.length, 1e-6f), 0.0f, 0.5f);
    const vec2 taper = item.pair("taper", prism.usualTaper);
    const vec2 shift = item.pair("shift", vec2(0));
    const auto ringAt = [&](const Outline& outline, float share) {
        const Outline tapered = scaled(outline, glm::mix(vec2(1), taper, share), shift * share);
        return ringOf(tapered, prism.axis, (share - 0.5f) * prism.length, style);
    };
    if (bevel == 0) return hull({ringAt(prism.outline, 0), ringAt(prism.outline, 1)}, item);
    return hull({ringAt(prism.bevelledEnd, 0), ringAt(prism.outline, bevel), ringAt(prism.outline, 1 - bevel),
                 ringAt(prism.bevelledEnd, 1)},
                item);
}

Surface makeBox(const Value& item, const Style& style) {
    const Axis axis = readAxis(item, Axis::Y);
    const vec3 size = item["box"].triple();
    // Picks the two sizes that the outline spans: a box of (2, 4, 6) along X has half sizes (3,
    // 2), from z and y, and the length 2.
    const vec2 half = vec2(glm::dot(size, lift(axis, {1, 0}, 0)), glm::dot(size, lift(axis, {0, 1}, 0))) / 2.0f;
    const float bevel = item.number("bevel", 0);
    const float corner = item.number("corner", bevel);
    // The end shrinks by the bevel and so does its corner cut. With both at 0.2 the end has plain
    // corners, and the cut at each upright edge narrows to a point there.
    const Outline end = cutRectangle(glm::max(half - bevel, 0.0f), std::max(corner - bevel, 0.0f));
    return makePrism({axis, size[int(axis)], cutRectangle(half, corner), end}, item, style);
}

Surface makeRoundPrism(vec2 radiusAndLength, float usualTaper, const Value& item, const Style& style) {
    const Outline unit = circle(readSides(item, 8));
    const float radius = radiusAndLength.x;
    const Outline end = scaled(unit, vec2(std::max(radius - item.number("bevel", 0), 0.0f)));
    return makePrism({readAxis(item, Axis::Y), radiusAndLength.y, scaled(unit, vec2(radius)), end, vec2(usualTaper)},
                     item, style);
}

Surface makeCylinder(const Value& item, const Style& style) {
    return makeRoundPrism(item["cylinder"].pair(), 1, item, style);
}

Surface makeCone(const Value& item, const Style& style) {
    return makeRoundPrism(item["cone"].pair(), 0, item, style);
}

Surface makeExtrusion(const Value& item, const Style& style) {
    const Outline outline = readOutline(item["extrude"], 3);
    const Outline end = inset(outline, item.number("bevel", 0));
    return makePrism({readAxis(item, Axis::Z), item["depth"].number(), outline, end}, item, style);
}

Surface stretched(Surface surface, vec3 scale) {
    // The sign is dropped, as a single negative factor would turn the faces inside out.
    for (Surface::Point& point : surface.points) point.position *= glm::abs(scale);
    return surface;
}

/// A ball from the latitude `lowest`, in radians, up to its pole.
Surface makeGlobe(const Value& radii, float lowest, int usualBands, const Value& item, const Style& style) {
    const Outline unit = circle(readSides(item, 8));
    const int bands = item.integer("rings", usualBands, 1, mostSides);
    Rings rings;
    for (int i = 0; i <= bands; ++i) {
        // The angles are evenly spaced: a dome's 3 bands put rings at 0, 30, 60 and 90 degrees,
        // with radii 1, 0.87, 0.5 and 0. The ball has radius 1 until stretched applies the real
        // radii along x, y and z, whatever the axis.
        const float latitude = std::lerp(lowest, fullTurn / 4, float(i) / bands);
        const Outline outline = scaled(unit, vec2(std::cos(latitude)));
        rings.push_back(ringOf(outline, readAxis(item, Axis::Y), std::sin(latitude), style));
    }
    return stretched(hull(rings, item), radii.triple());
}

Surface makeSphere(const Value& item, const Style& style) {
    return makeGlobe(item["sphere"], -fullTurn / 4, 5, item, style);
}

Surface makeDome(const Value& item, const Style& style) {
    return makeGlobe(item["dome"], 0, 3, item, style);
}

// Expects corners at distance 1 from the origin and pushes the middles of the edges out to that
// distance. All four parts keep the turning direction of a, b, c, so they face the same way. A
// level multiplies the faces by 4: detail 3 makes 1280 out of 20.
void addSubdivided(Surface& surface, vec3 a, vec3 b, vec3 c, int detail, const Style& style) {
    if (detail == 0) return surface.addFace({a, b, c}, style.color, style.influences);
    const vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
    for (const auto& part : {std::array{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}}) {
        addSubdivided(surface, part[0], part[1], part[2], detail - 1, style);
    }
}

/// An icosahedron, its faces split `detail` times.
Surface makeBlob(const Value& item, const Style& style) {
    // Points around the middle, 36 degrees apart, the even ones above and the odd ones below.
    // Indices past 9 go round again: 10 lies where 0 does.
    const auto zigzag = [](int i) {
        const float angle = i * fullTurn / 10;
        return glm::normalize(vec3(std::cos(angle), i % 2 ? -0.5f : 0.5f, std::sin(angle)));
    };
    const int detail = item.integer("detail", 0, 0, 3);
    Surface surface;
    // A pass adds one face at the top, two in the belt and one at the bottom, 20 in five passes.
    // The corners are ordered so that the faces point outwards.
    for (int i = 0; i < 10; i += 2) {
        addSubdivided(surface, {0, 1, 0}, zigzag(i + 2), zigzag(i), detail, style);
        addSubdivided(surface, zigzag(i), zigzag(i + 2), zigzag(i + 1), detail, style);
        addSubdivided(surface, zigzag(i + 1), zigzag(i + 2), zigzag(i + 3), detail, style);
        addSubdivided(surface, {0, -1, 0}, zigzag(i + 1), zigzag(i + 3), detail, style);
    }
    return stretched(std::move(surface), item["blob"].triple());
}

Surface makeTorus(const Value& item, const Style& style) {
    const vec2 radii = item["torus"].pair();
    const Axis axis = readAxis(item, Axis::Y);
    const int steps = readSides(item, 12);
    const float arc = glm::radians(item.number("arc", 360));
    // Here `rings` counts the corners of the tube and `sides` the steps around. The section is
    // moved out by the first radius.
    const Outline section = scaled(circle(item.integer("rings", 5, 3, mostSides)), vec2(radii.y), {radii.x, 0});
    Rings rings;
    for (int i = 0; i <= steps; ++i) {
        const vec2 outwards(std::cos(arc * i / steps), std::sin(arc * i / steps));
        Surface::Ring& ring = rings.emplace_back(Surface::Ring{{}, style.color, style.influences});
        for (const vec2 point : section) ring.positions.push_back(lift(axis, outwards * point.x, point.y));
    }
    // On a full turn the last ring lies on the first, which closes the tube without end faces. A
    // shorter arc leaves two ends to close.
    return Surface::overRings(rings, item.number("arc", 360) < 360);
}

Surface makeLathe(const Value& item, const Style& style) {
    const Outline unit = circle(readSides(item, 8));
    Style current = style;
    Rings rings;
    for (const Value& step : item["lathe"].items(2)) {
        const std::vector<Value> parts = step.items(2);
        if (parts.size() > 3) step.fail("expected [radius, height] or [radius, height, colour]");
        // A colour also holds for the steps after it, until another is given.
        if (parts.size() == 3) current.color = style.palette->read(parts[2]);
        const Outline outline = scaled(unit, vec2(parts[0].number()));
        rings.push_back(ringOf(outline, readAxis(item, Axis::Y), parts[1].number(), current));
    }
    return hull(rings, item);
}

/// The cross-section of a loft at size 1.
Outline readProfile(const Value& item) {
    if (const auto profile = item.find("profile")) return readOutline(*profile, 3);
    if (const auto corner = item.find("corner")) return cutRectangle(vec2(0.5f), corner->number());
    const Outline round = circle(readSides(item, 4));
    vec2 reach(0);
    for (const vec2 point : round) reach = glm::max(reach, glm::abs(point));
    // Puts the farthest point on each axis at 0.5. Four sides give the unit square, while three
    // reach from -0.25 to 0.5 in height.
    return scaled(round, 0.5f / reach);
}

Surface makeLoft(const Value& item, const Style& style) {
    const Axis axis = readAxis(item, Axis::Y);
    const Outline profile = readProfile(item);
    Style current = style;
    Rings rings;
    for (const Value& section : item["loft"].items(2)) {
        section.allowKeys({"at", "size", "rotate", "color", "bone"});
        // Builds on the section before, so a colour or bone carries on to later sections.
        current = current.changedBy(section);
        const Value at = section["at"];
        const Frame frame{at.isList() ? at.triple() : lift(axis, vec2(0), at.number()),
                          fromEuler(section.triple("rotate", vec3(0)))};
        rings.push_back(ringOf(scaled(profile, section["size"].pair()), axis, 0, current));
        // The ring was made around the origin, so `rotate` turns it about its own centre before
        // `at` moves it.
        for (vec3& position : rings.back().positions) position = frame * position;
    }
    return hull(rings, item);
}

std::vector<vec3> readPoints(const Value& list, size_t atLeast) {
    std::vector<vec3> points;
    for (const Value& point : list.items(atLeast)) points.push_back(point.triple());
    return points;
}

Surface makeTube(const Value& item, const Style& style) {
    const std::vector<vec3> path = readPoints(item["tube"], 2);
    const std::vector<Value> radii = item["radius"].oneOrMany();
    if (radii.size() != 1 && radii.size() != path.size()) item["radius"].fail("expected one radius, or one a point");
    const Outline unit = circle(readSides(item, 6));

    Rings rings;
    vec3 up(0, 1, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        // The first point has no incoming direction and the last no outgoing one; the zero drops
        // out of the sum. Elsewhere the ring faces halfway between the two.
        const vec3 incoming = unitOr(path[i] - path[i > 0 ? i - 1 : i], vec3(0));
        const vec3 outgoing = unitOr(path[std::min(i + 1, path.size() - 1)] - path[i], vec3(0));
        const vec3 forward = unitOr(incoming + outgoing, {0, 0, 1});
        // If the path runs along up, the cross product is zero. A path that starts straight
        // upwards gets the side (1, 0, 0), and up becomes (0, 0, -1).
        const vec3 side = unitOr(glm::cross(up, forward), {1, 0, 0});
        // Carried on to the next point, which keeps neighbouring rings from twisting against each
        // other.
        up = glm::cross(forward, side);

        Surface::Ring& ring = rings.emplace_back(Surface::Ring{{}, style.color, style.influences});
        for (const vec2 point : scaled(unit, vec2(radii[i % radii.size()].number()))) {
            ring.positions.push_back(path[i] + side * point.x + up * point.y);
        }
    }
    return hull(rings, item);
}

/// Flat shapes, seen from the side that their axis points to.
Surface makeFlat(const std::vector<Outline>& outlines, const Value& item, const Style& style) {
    const Axis axis = readAxis(item, Axis::Z);
    Surface surface;
    for (const Outline& outline : outlines) {
        surface.addFace(ringOf(outline, axis, 0, style).positions, style.color, style.influences);
    }
    for (Surface::Face& face : surface.faces) {
        if (surface.normalOf(face)[int(axis)] < 0) std::ranges::reverse(face.points);
    }
    return surface;
}

Surface makePlane(const Value& item, const Style& style) {
    return makeFlat({cutRectangle(item["plane"].pair() / 2.0f, item.number("corner", 0))}, item, style);
}

Surface makeDisc(const Value& item, const Style& style) {
    return makeFlat({scaled(circle(readSides(item, 8)), item["disc"].pair())}, item, style);
}

Surface makePolygon(const Value& item, const Style& style) {
    const Value points = item["polygon"];
    // The first point decides. Pairs lie flat across the axis; triples are used as they stand, so
    // their order sets the facing and `axis` is not read.
    if (points.items(3).front().items().size() == 2) return makeFlat({readOutline(points, 3)}, item, style);
    Surface surface;
    surface.addFace(readPoints(points, 3), style.color, style.influences);
    return surface;
}

Surface makeText(const Value& item, const Style& style) {
    const Lettering lettering(item["text"].text());
    const float unit = item.number("height", 1) / Lettering::capitalHeight;
    const float bolder = item.number("bold", 0.15f);
    // Seen from +z, x runs to the left.
    const vec2 scale = vec2(readAxis(item, Axis::Z) == Axis::Z ? -unit : unit, -unit);
    std::vector<Outline> strokes;
    for (const auto& [low, high] : lettering.strokes) {
        // Centres the whole text on the origin. `bold` is added before scaling, in the lettering's
        // own units: at 0.15 a stroke of no width becomes 0.3 wide.
        const vec2 centre = (low + high - lettering.size) / 2.0f;
        strokes.push_back(scaled(cutRectangle((high - low) / 2.0f + bolder, 0), scale, centre * scale));
    }
    return makeFlat(strokes, item, style);
}

}  // namespace

const ShapeKind* findShapeKind(const Value& item) {
    static const ShapeKind kinds[] = {
        {"box", {"axis", "bevel", "corner", "taper", "shift", "open"}, makeBox},
        {"cylinder", {"axis", "sides", "bevel", "taper", "shift", "open"}, makeCylinder},
        {"cone", {"axis", "sides", "taper", "shift", "open"}, makeCone},
        {"extrude", {"axis", "depth", "bevel", "taper", "shift", "open"}, makeExtrusion},
        {"sphere", {"axis", "sides", "rings"}, makeSphere},
        {"dome", {"axis", "sides", "rings", "open"}, makeDome},
        {"blob", {"detail"}, makeBlob},
        {"torus", {"axis", "sides", "rings", "arc"}, makeTorus},
        {"lathe", {"axis", "sides", "open"}, makeLathe},
        {"loft", {"axis", "sides", "corner", "profile", "open"}, makeLoft},
        {"tube", {"radius", "sides", "open"}, makeTube},
        {"plane", {"axis", "corner"}, makePlane},
        {"disc", {"axis", "sides"}, makeDisc},
        {"polygon", {"axis"}, makePolygon},
        {"text", {"axis", "height", "bold"}, makeText},
    };
    // The first match in table order wins. checkKeys accepts a kind's options from this table, so
    // a new key that a maker reads must be listed there too. The table is static, so the pointer
    // stays valid.
    for (const ShapeKind& kind : kinds) {
        if (item.find(kind.key)) return &kind;
    }
    return nullptr;
}

}  // namespace art

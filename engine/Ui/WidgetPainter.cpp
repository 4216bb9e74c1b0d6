/*
 * Turns boxes, sprites and finished lists into textured polygons of one draw list. Shapes are
 * split into quads in the widget's own space; `quad` carries them through `toList`, and `emit`
 * clips, tints and adds them. Placement, tint and cuts are shared state that a `Scope` notes and
 * puts back, so scopes must end in reverse order. `polygon` and `remainder` are scratch space that
 * the next polygon overwrites.
 */
#include "engine/Ui/WidgetPainter.h"

#include "engine/Core/Options.h"
#include "engine/Ui/Atlas.h"

namespace engine {

namespace {

using Vertex = DrawList::Vertex;

/// Texels may be stretched this much before finer ones are made.
constexpr float mostMagnification = 1.15f;
// These limit how finely a corner is made, however high the density. A blurred one has little
// detail to lose, so it gets by with fewer texels.
constexpr float largestCornerTexels = 160;
constexpr float largestBlurredCornerTexels = 40;
constexpr int cutsPerCorner = 8;

Vertex between(const Vertex& from, const Vertex& to, float t) {
    return {lerp(from.position, to.position, t), lerp(from.uv, to.uv, t), lerp(from.color, to.color, t),
            lerp(from.glow, to.glow, t)};
}

Color saturated(Color color) {
    return {clamp01(color.r), clamp01(color.g), clamp01(color.b), clamp01(color.a)};
}

Rect partOf(Rect whole, Rect part) {
    // `part` is in fractions of `whole`: 0.2 of a whole that starts at 0.5 and is 0.25 wide lies
    // at 0.55.
    return {whole.x + whole.width * part.x, whole.y + whole.height * part.y, whole.width * part.width,
            whole.height * part.height};
}

/// The rectangle and the part of the picture in it where that part overlaps `shown`, or nothing where they do not.
/// Either size may be negative, for a mirrored picture.
std::optional<std::pair<Rect, Rect>> within(Rect rect, Rect uv, Rect shown) {
    Vec2 corner = rect.min(), size = rect.size(), uvCorner = uv.min(), uvSize = uv.size();
    for (const int axis : {0, 1}) {
        const float start = uv.min()[axis], end = uv.max()[axis];
        const float low = std::max(std::min(start, end), shown.min()[axis]);
        const float high = std::min(std::max(start, end), shown.max()[axis]);
        // This also catches an axis without extent, so `place` never divides by zero.
        if (!(high > low)) return std::nullopt;
        if (low == std::min(start, end) && high == std::max(start, end)) continue;

        // Keeps the direction of a mirrored picture: for 1 to 0 across a width of 100, of which
        // 0.25 to 0.75 shows, `from` is 0.75 and lands at 25, and `to` lands at 75.
        const float from = start < end ? low : high, to = start < end ? high : low;
        const auto place = [&](float at) {
            return rect.min()[axis] + (at - start) / (end - start) * rect.size()[axis];
        };
        corner[axis] = place(from);
        size[axis] = place(to) - corner[axis];
        uvCorner[axis] = from;
        uvSize[axis] = to - from;
    }
    return std::pair{Rect{corner.x, corner.y, size.x, size.y}, Rect{uvCorner.x, uvCorner.y, uvSize.x, uvSize.y}};
}

}  // namespace

WidgetPainter::Scope::Scope(WidgetPainter& painter)
    : painter(painter), placement(painter.toList), tint(painter.currentTint), cutCount(painter.cuts.size()) {}

WidgetPainter::Scope::~Scope() {
    painter.toList = placement;
    painter.currentTint = tint;
    // Newer cuts are at the end, so shortening the list drops just those.
    painter.cuts.resize(cutCount);
}

void WidgetPainter::cut(Vec2 point, Vec2 normal) {
    // The edge is transformed and the normal rebuilt from it, because under uneven scaling a
    // transformed normal no longer stands square to its edge. The sign is then chosen so that the
    // kept side stays the same in a mirrored placement. The length does not matter: `applyCut`
    // uses only signs and ratios of depths.
    const Vec2 along = toList.vector({normal.y, -normal.x, 0}).xy();
    Vec2 across{-along.y, along.x};
    if (dot(across, toList.vector(Vec3(normal)).xy()) < 0) across = -across;
    cuts.push_back({across, dot(across, toList.point(Vec3(point)).xy())});
}

void WidgetPainter::cutToBox(Rect rect, float radius) {
    // Four cuts make the plain sides; 32 make a convex outline whose edges touch the round corners
    // from outside.
    const int steps = radius > 0 ? 4 * cutsPerCorner : 4;
    const Vec2 core = rect.size() / 2 - Vec2::one * radius;
    for (int step = 0; step < steps; ++step) {
        const float turn = 2 * pi * static_cast<float>(step) / static_cast<float>(steps);
        const Vec2 outward{std::cos(turn), std::sin(turn)};
        // Where a cosine or sine is close to zero its sign may go either way. Both choices lie on
        // the same side of the box, so the cut is the same.
        cut(rect.center() + core * Vec2(sign(outward.x), sign(outward.y)) + outward * radius, -outward);
    }
}

bool WidgetPainter::isBlank() const {
    return currentTint.a <= 0 || toList.x.lengthSquared() == 0 || toList.y.lengthSquared() == 0;
}

float WidgetPainter::density() const {
    const float pixels = std::max(toList.x.length(), toList.y.length()) * surface.pixelsPerUnit;
    // The lower bound keeps the logarithm finite when the scale is zero.
    const float relative = std::max(pixels / surface.density, 1e-6f);
    // Goes in steps of two, so that a slow zoom does not ask for new texels at each frame. With a
    // surface density of 2, 2.3 pixels per unit still get 2, but 2.4 get 4.
    return surface.density * std::exp2(std::ceil(std::log2(relative / mostMagnification)));
}

std::optional<float> WidgetPainter::exactPixel() const {
    // Turned, mirrored or scaled axes fail this test, as their texels could not match the pixels
    // one to one.
    const auto isNear = [&](Vec3 axis, Vec2 unit) { return distance(axis.xy() / surface.density, unit) < 1e-3f; };
    if (!surface.isScreen || !isNear(toList.x, Vec2::right) || !isNear(toList.y, Vec2::up)) return std::nullopt;
    return 1 / surface.density;
}

Vec2 WidgetPainter::snap(Vec2 point) const {
    const Vec2 pixel = toList.point(Vec3(point)).xy();
    // Rounds in pixels and takes the correction back to units, which holds only for placements
    // that `exactPixel` accepts. With a density of 2, 3.2 lies at pixel 6.4 and moves to 3.
    return point + (Vec2(std::round(pixel.x), std::round(pixel.y)) - pixel) / surface.density;
}

void WidgetPainter::box(const BoxShape& shape, Color top, Color bottom) {
    const Rect rect = shape.rect;
    const float half = std::min(rect.width, rect.height) / 2;
    if (!(half > 0) || (top.a <= 0 && bottom.a <= 0)) return;

    // A blur needs a corner at least as wide as itself, even on a box with sharp corners.
    const float radius = clamp(std::max(shape.radius, shape.blur), 0, half);
    const float band = clamp(shape.band, 0, half);
    const float reach = std::max({radius, band, shape.blur});
    if (reach <= 0) {
        const Atlas::Region white = Atlas::white();
        return quad(white.texture, rect, white.uv, top, bottom);
    }

    // One corner is kept in the atlas and mirrored into the others; its innermost texels are stretched between them.
    const float texels =
        std::min(density(), (shape.blur > 0 ? largestBlurredCornerTexels : largestCornerTexels) / reach);
    if (top == bottom && shape.blur * texels > 0.5f && tryUnderlay({rect, radius, band, shape.blur, top})) return;
    const Atlas::Corner corner = Atlas::corner(radius * texels, band * texels, shape.blur * texels);
    const float outside = corner.outside / texels;
    const float inside = corner.inside / texels;
    const auto slices = [&](float start, float length, float uvStart, float uvLength) -> Slices {
        // The corner ends at the middle of a short side. With 4 outside and 20 inside, a length of
        // 100 is split at -4, 20, 80 and 104; a length of 30 uses only 15 of the 20, and the
        // middle slice has no width.
        const float used = std::min(inside, length / 2);
        const float uvInner = uvStart + uvLength * (outside + used) / (outside + inside);
        // The texture runs inwards and back out again, which mirrors the corner.
        return {{start - outside, start + used, start + length - used, start + length + outside},
                {uvStart, uvInner, uvInner, uvStart}};
    };
    const Rect uv = corner.region.uv;
    grid(corner.region.texture, slices(rect.x, rect.width, uv.x, uv.width),
         slices(rect.y, rect.height, uv.y, uv.height), top, bottom, band > 0);
}

bool WidgetPainter::tryUnderlay(const SoftBox& shape) {
    // Only what lies under everything else, over the whole screen and in its own pixels, is worth working out for
    // each pixel of the screen, and can be without changing the picture.
    if (!surface.isScreen || !list.empty() || !cuts.empty()) return false;
    const float scale = toList.x.x;
    // The underlay takes a single scale for all its lengths, so the placement must be upright and
    // equally scaled both ways.
    if (!(scale > 0) || std::abs(toList.x.y) > 1e-6f * scale || std::abs(toList.y.x) > 1e-6f * scale ||
        std::abs(toList.y.y - scale) > 1e-4f * scale)
        return false;

    const Vec3 corner = toList.point({shape.rect.x, shape.rect.y, 0});
    const Rect placed{corner.x, corner.y, shape.rect.width * scale, shape.rect.height * scale};
    const float reach = shape.blur * scale;
    const Rect screen{0, 0, static_cast<float>(options().width), static_cast<float>(options().height)};
    // The box with its blur has to reach every edge of the screen.
    if (placed.x - reach > screen.x || placed.y - reach > screen.y || placed.max().x + reach < screen.max().x ||
        placed.max().y + reach < screen.max().y)
        return false;

    // This way does not pass through `emit`, so the tint is applied here. A clear box needs no
    // underlay but still counts as done.
    const Color color = saturated(shape.color * currentTint);
    if (color.a > 0) list.setUnderlay({placed, shape.radius * scale, shape.band * scale, reach, color});
    return true;
}

void WidgetPainter::sprite(const Shared<Texture>& texture, Rect rect, Color color, Rect uv) {
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;

    const bool tiles =
        std::min({uv.x, uv.y, uv.max().x, uv.max().y}) < 0 || std::max({uv.x, uv.y, uv.max().x, uv.max().y}) > 1;
    // A repeating picture needs its own texture: in the atlas, coordinates beyond its region would
    // show the neighbours.
    if (tiles) return quad(texture, rect, uv, color, color);

    // Texels wanted per pixel of the picture: 50 units at a density of 2 showing all of 200 pixels
    // give 0.5, and showing half of them gives 1. Mirrored pictures make it negative, hence the
    // absolute values.
    const Vec2 shown = rect.size() * density() / (texture->size() * uv.size());
    const Atlas::Region region = Atlas::sprite(texture, std::max(std::abs(shown.x), std::abs(shown.y)));
    // A software rasteriser blends every pixel of a quad, clear or not: so only the part that shows is drawn.
    const std::optional<std::pair<Rect, Rect>> trimmed = within(rect, uv, region.shown);
    if (!trimmed) return;
    quad(region.texture, trimmed->first, partOf(region.uv, trimmed->second), color, color);
}

void WidgetPainter::slicedSprite(const Shared<Texture>& texture, Rect rect, Color color, Vec4 border,
                                 float borderScale) {
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;

    const Atlas::Region region = Atlas::sprite(texture, density() * borderScale);
    const auto slices = [&](int axis, float low, float high) -> Slices {
        // Borders that do not fit shrink together: 30 and 30 in a width of 40 become 20 each. The
        // lower bound of 1 avoids a division by zero without borders.
        const float scale = std::min(borderScale, rect.size()[axis] / std::max(low + high, 1.0f));
        const float texel = region.uv.size()[axis] / texture->size()[axis];
        const float start = rect.min()[axis], end = rect.max()[axis];
        const float uvStart = region.uv.min()[axis], uvEnd = region.uv.max()[axis];
        return {{start, start + low * scale, end - high * scale, end},
                {uvStart, uvStart + low * texel, uvEnd - high * texel, uvEnd}};
    };
    // The border is in the order left, top, right, bottom, and rows count upwards, so the bottom
    // comes first.
    grid(region.texture, slices(0, border.x, border.z), slices(1, border.w, border.y), color, color, false);
}

void WidgetPainter::quad(const Shared<Texture>& texture, Rect rect, Rect uv, Color top, Color bottom) {
    const Vec3 corner = toList.point({rect.x, rect.y, 0});
    const Vec3 across = toList.x * rect.width;
    const Vec3 up = toList.y * rect.height;
    polygon = {{corner, uv.min(), bottom},
               {corner + up, {uv.x, uv.max().y}, top},
               {corner + across + up, uv.max(), top},
               {corner + across, {uv.max().x, uv.y}, bottom}};
    emit(texture);
}

// The vertices already lie in the list's space, so `toList` is not applied, but the present cuts
// and tint are. Each triangle goes alone, because a cut may turn it into a polygon with more
// corners.
void WidgetPainter::append(const DrawList& placed) {
    for (const DrawList::Batch& batch : placed.batches()) {
        const auto indices = placed.indices().subspan(batch.firstIndex, batch.indexCount);
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            polygon.clear();
            for (const int index : indices.subspan(first, 3)) polygon.push_back(placed.vertices()[index]);
            emit(batch.texture);
        }
    }
}

void WidgetPainter::grid(const Shared<Texture>& texture, const Slices& columns, const Slices& rows, Color top,
                         Color bottom, bool hollow) {
    const float thinnest = 1e-5f * std::max(columns.at[3] - columns.at[0], rows.at[3] - rows.at[0]);
    // The gradient spans the whole height, and neighbouring rows take the same colour at their
    // common edge, so no seam shows.
    const auto colorAt = [&](int row) { return lerp(bottom, top, inverseLerp(rows.at[0], rows.at[3], rows.at[row])); };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{columns.at[x], rows.at[y], columns.at[x + 1] - columns.at[x], rows.at[y + 1] - rows.at[y]};
            // Drops slices that have shrunk to nothing, and the middle of a hollow box.
            if (cell.width < thinnest || cell.height < thinnest || (hollow && x == 1 && y == 1)) continue;

            const Rect uv{columns.uv[x], rows.uv[y], columns.uv[x + 1] - columns.uv[x], rows.uv[y + 1] - rows.uv[y]};
            quad(texture, cell, uv, colorAt(y + 1), colorAt(y));
        }
    }
}

void WidgetPainter::emit(const Shared<Texture>& texture) {
    for (const Cut& cut : cuts) {
        applyCut(cut);
        if (polygon.size() < 3) return;
    }
    for (Vertex& vertex : polygon) {
        // Limited only after tinting, so a bright colour can still be dimmed: 1.6 under a tint of
        // 0.5 gives 0.8.
        vertex.color = saturated(vertex.color * currentTint);
        if (surface.isScreen) vertex.position.z = 0;
    }
    list.addPolygon(texture, polygon);
}

void WidgetPainter::applyCut(const Cut& cut) {
    if (std::ranges::all_of(polygon, [&](const Vertex& vertex) { return cut.depthOf(vertex) >= 0; })) return;

    remainder.clear();
    // Starts with the edge that closes the polygon, from its last corner to its first.
    const Vertex* from = &polygon.back();
    for (const Vertex& to : polygon) {
        const float fromDepth = cut.depthOf(*from);
        const float toDepth = cut.depthOf(to);
        // The signs differ, so the divisor is not zero: depths of 3 and -1 cross at 0.75. The
        // crossing goes in before the corner to keep the corners in order.
        if ((fromDepth < 0) != (toDepth < 0))
            remainder.push_back(between(*from, to, fromDepth / (fromDepth - toDepth)));
        if (toDepth >= 0) remainder.push_back(to);
        from = &to;
    }
    polygon.swap(remainder);
}

Rect fitInside(Rect room, Vec2 shape) {
    if (shape.x <= 0 || shape.y <= 0) return room;

    // The smaller ratio lets both sides fit: a square in a room of 200 by 100 becomes 100 by 100,
    // with 50 free on either side.
    const Vec2 size = shape * std::min(room.width / shape.x, room.height / shape.y);
    const Vec2 corner = room.center() - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

bool isInsideRoundBox(Vec2 point, Rect rect, float radius) {
    // Only near a corner does this differ from the plain test: in a box of 100 by 100 with a
    // radius of 20, (5, 5) is 21.2 from (20, 20) and so outside.
    const Vec2 nearestInCore{clamp(point.x, rect.x + radius, rect.max().x - radius),
                             clamp(point.y, rect.y + radius, rect.max().y - radius)};
    return rect.contains(point) && distance(point, nearestInCore) <= radius;
}

}  // namespace engine

/*
 * Turns a system's particles into triangles, for a camera's render queue or a canvas's draw list,
 * and leaves the particles as they are. `submit` builds either sprites or meshes, and each way
 * first needs a sighting of `bounds` from the queue; `appendTo` fills its list without one.
 * Fading, growth and colour are worked out afresh from a particle's age and its look at birth. One
 * index reads both `particles()` and `looks()`, so the two must stay in step.
 */
#include "engine/Assets/Mesh.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Private/Pipeline/RenderQueue.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

/// A sprite fades away when the camera comes within this many times its size, before it can fill the picture.
constexpr float nearFadeReach = 0.6f;
/// A mesh particle, which cannot fade, is left out within this many times its width of the camera, and always within
/// `nearestMesh` metres: a clod of a blast that flew at the camera stood over the crosshair as a dark blob.
constexpr float nearMeshReach = 4;
constexpr float nearestMesh = 1.5f;

// Clamped because the dead are dropped before the emitter runs: a particle born early in a long
// frame can be drawn with an age past its lifetime.
float lifePart(const Particle& particle) {
    return clamp01(particle.age / particle.lifetime);
}

/// From 0 to 1: how much of it is there, between fading in and fading out.
float presence(const ParticleSystem& system, const Particle& particle) {
    const float part = lifePart(particle);
    // With a `fadeIn` of 0.2 and a `fadeOut` of 0.5, a particle is half there at 0.1 of its life,
    // whole from 0.2 to 0.5 and half there again at 0.75. A setting of 0 skips its fade and the
    // division by it.
    const float risen = system.fadeIn > 0 ? clamp01(part / system.fadeIn) : 1;
    return risen * (system.fadeOut > 0 ? clamp01((1 - part) / system.fadeOut) : 1);
}

/// The corners of a particle's picture in the plane that the unit vectors `right` and `up` span.
std::array<DrawList::Vertex, 4> spriteOf(const ParticleSystem& system, const Particle& particle,
                                         const ParticleLook& look, const Affine& placement, Vec3 right, Vec3 up,
                                         Rect uv, Color tint) {
    const float half = system.sizeOf(particle, look) * placement.x.length() / 2;
    // Half the streak: moving the centre back by it keeps the head at the particle while the tail
    // trails. At 10 metres a second across the view and a `stretch` of 0.1 it is 0.5, so a
    // particle 0.2 across is drawn 1.2 long.
    const Vec3 flight = placement.vector(particle.velocity) * (system.stretch / 2);
    const Vec2 streak{dot(flight, right), dot(flight, up)};
    const float turn = look.angle * degreesToRadians;
    // A streak points the way it flies, whatever its angle. Without stretch, or in flight straight
    // through the plane, there is no direction to normalise and the angle decides, with 0 along
    // `up`.
    const Vec2 heading = streak != Vec2::zero ? streak.normalized() : Vec2(std::sin(turn), std::cos(turn));

    const Vec3 centre = placement.point(particle.position) - flight;
    const Vec3 along = (right * heading.x + up * heading.y) * half + flight;
    const Vec3 across = (right * heading.y - up * heading.x) * half;
    const Color color = system.colorOf(particle, look) * tint;
    return {{{centre - across - along, uv.min(), color, system.glow},
             {centre - across + along, {uv.x, uv.max().y}, color, system.glow},
             {centre + across + along, uv.max(), color, system.glow},
             {centre + across - along, {uv.max().x, uv.y}, color, system.glow}}};
}

struct Picture {
    Shared<Texture> texture;
    Rect uv;
};

Picture pictureOf(const ParticleSystem& system, const Appearance& look) {
    if (look.surface.texture) return {look.surface.texture, {0, 0, 1, 1}};
    return {particleAtlas(), atlasRect(system.shape)};
}

}  // namespace

float ParticleSystem::sizeOf(const Particle& particle, const ParticleLook& look) const {
    const float part = lifePart(particle);
    // With a `growth` of 3, half a life makes 0.75 of the change, so the particle is 2.5 times its
    // first size.
    const float grown = lerp(1, growth, part * (2 - part));  // Quickly at first, like a puff.
    return look.size * grown * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.evaluate(part)) *
           (mesh ? presence(*this, particle) : 1);
}

Color ParticleSystem::colorOf(const Particle& particle, const ParticleLook& look) const {
    const float part = lifePart(particle);
    const Color result = lerp(look.color, endColor.value_or(look.color), part) * colorOverLife.evaluate(part);
    // A mesh has its presence in `sizeOf` already, so it counts once either way.
    return mesh ? result : result.withAlpha(result.a * presence(*this, particle));
}

Bounds ParticleSystem::bounds() const {
    if (particles().empty()) return {transform().position()};

    Bounds box{particles().front().position};
    // A sprite's corner lies about 0.71 of its size from the centre, so 1 covers it at any angle.
    // A mesh turns about its own origin, which may lie off its centre, hence the sum.
    const float radius = mesh ? mesh->bounds().center.length() + mesh->bounds().extents.length() : 1;
    float reach = 0;
    for (std::size_t index = 0; index < particles().size(); ++index) {
        const Particle& particle = particles()[index];
        box.include(particle.position);
        reach = std::max(reach, sizeOf(particle, looks()[index]) * radius + particle.velocity.length() * stretch);
    }
    box.extents += Vec3::one * reach;
    return particlesToWorld().bounds(box);
}

void ParticleSystem::appendTo(DrawList& list, const Affine& placement, float alpha) const {
    if (particles().empty()) return;
    const Appearance look = Appearance::of(*this);
    const Picture picture = pictureOf(*this, look);
    const Color shade = look.paint.color * Color::white.withAlpha(alpha);
    for (std::size_t index = 0; index < particles().size(); ++index) {
        auto corners =
            spriteOf(*this, particles()[index], looks()[index], placement, Vec3::right, Vec3::up, picture.uv, shade);
        // Positions and streaks may have depth of their own; the list gets them all in one plane.
        for (DrawList::Vertex& corner : corners) corner.position.z = placement.origin.z;
        list.addPolygon(picture.texture, corners);
    }
}

void ParticleSystem::submit(RenderQueue& queue) {
    if (particles().empty() || drawnByWidget) return;
    if (mesh)
        submitMeshes(queue);
    else
        submitSprites(queue);
}

void ParticleSystem::submitSprites(RenderQueue& queue) const {
    const Sighting sighting = queue.sightEffect(*this, bounds());
    if (!sighting) return;

    const ViewVolume& volume = queue.view().volume();
    const Affine& eye = volume.pose;
    const Affine plane = facing == Facing::Camera ? eye
                         : facing == Facing::Up   ? Affine{Vec3::right, Vec3::forward}
                                                  : Affine{transform().right(), transform().up()};
    const Appearance look = Appearance::of(*this);
    const Picture picture = pictureOf(*this, look);
    const Affine placement = particlesToWorld();
    // An additive surface gets full light whatever `glow` says. This goes into the vertices in
    // place of the glow that `spriteOf` fills in.
    const float light = look.surface.blend == Blend::Additive ? 1 : glow;

    Triangles& sprites = queue.scratch();
    for (std::size_t index = 0; index < particles().size(); ++index) {
        const Particle& particle = particles()[index];
        const ParticleLook& particleLook = looks()[index];
        Color shade = look.paint.color;
        if (facing == Facing::Camera) {
            const float depth = dot(placement.point(particle.position) - eye.origin, eye.z);
            const float across = sizeOf(particle, particleLook) * placement.x.length();
            // A sprite 0.5 across is whole from a depth of 0.6, half gone at 0.45 and gone at 0.3.
            // Behind the camera the depth is negative, which gives 0 too.
            shade.a *= clamp01(depth / (across * nearFadeReach) - 1);
            if (largestPart > 0 && depth > 0) {
                // A streak takes its length of the picture, not its width: a drop that flies past the lens is a
                // slab across it however small it is.
                const Vec3 flight = placement.vector(particle.velocity) * stretch;
                const float length = across + Vec2(dot(flight, plane.x), dot(flight, plane.y)).length();
                // With a `largestPart` of 0.25, a sprite is whole up to a quarter of the height,
                // half gone at three eighths and gone at a half.
                shade.a *= clamp01(2 - volume.apparentSize(length, depth) / 2 / largestPart);
            }
        }
        if (shade.a <= 0) continue;
        std::array<WorldVertex, 4> quad;
        std::ranges::transform(spriteOf(*this, particle, particleLook, placement, plane.x, plane.y, picture.uv, shade),
                               quad.begin(), [&](const DrawList::Vertex& corner) {
                                   return WorldVertex{corner.position, {}, corner.uv, pack(corner.color), light};
                               });
        sprites.addQuad(quad);
    }
    queue.add(sprites, Surface::sprite(picture.texture, look.surface.onTop), sighting);
}

void ParticleSystem::submitMeshes(RenderQueue& queue) const {
    const Sighting sighting = queue.sight(*this, bounds());
    if (!sighting) return;

    const Appearance look = Appearance::of(*this);
    const Mesh& model = *mesh;
    const ViewVolume& volume = queue.view().volume();
    const Affine& eye = volume.pose;
    const Affine toWorld = particlesToWorld();
    const Vec3 extents = model.bounds().extents;
    const float across = 2 * std::max({extents.x, extents.y, extents.z}) * toWorld.x.length();
    Triangles& pieces = queue.scratch();
    for (std::size_t index = 0; index < particles().size(); ++index) {
        const Particle& particle = particles()[index];
        const ParticleLook& particleLook = looks()[index];
        const float size = sizeOf(particle, particleLook);
        const Vec3 position = toWorld.point(particle.position);
        // For a model 1 wide in an unscaled system, size 0.5 gives 2 metres, while size 0.2 gives
        // 0.8 and so falls back to 1.5. Depth is measured along the view, so pieces behind the
        // camera drop out as well.
        const float nearest = std::max(size * across * nearMeshReach, nearestMesh);
        if (dot(position - eye.origin, eye.z) < nearest) continue;
        const Quat turn = Quat::angleAxis(particleLook.angle, particleLook.axis);
        const Affine placement = toWorld * Affine::from(particle.position, turn, Vec3::one * size);
        const Color shade = colorOf(particle, particleLook) * look.paint.color;
        // Must be read before this piece's vertices go in, as the model counts its indices from 0:
        // with 24 vertices in the buffer, its index 2 becomes 26.
        const auto first = static_cast<std::uint32_t>(pieces.vertices.size());
        for (const std::uint32_t index : model.indices) pieces.indices.push_back(first + index);
        for (std::size_t index = 0; index < model.positions.size(); ++index) {
            // Normals, texture coordinates and colours may each be absent as a whole. One that is
            // present needs an entry for each position, since the same index reads it.
            pieces.vertices.push_back({placement.point(model.positions[index]),
                                       placement.vector(model.normals.empty() ? Vec3::up : model.normals[index]),
                                       model.uvs.empty() ? Vec2::zero : model.uvs[index],
                                       pack(model.colors.empty() ? shade : model.colors[index] * shade), glow});
        }
    }
    queue.add(pieces, look.surface, sighting);
}

}  // namespace engine

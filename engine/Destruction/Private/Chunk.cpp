/*
 * Collects placed mesh triangles as convex polygons, cuts them by planes and turns what is left
 * back into a mesh. The clipping leaves its own chunk unchanged and answers a new one, gathering
 * the cut points of all faces so that one outline can close the opening. Positions stay in the
 * space that the placements map into until the mesh is built around an origin, so cutting planes
 * have to be given in that space too.
 */
#include "engine/Destruction/Private/Chunk.h"

namespace engine::destruction {

void Chunk::add(const Mesh& mesh, const Affine& placement, Color tint, int firstMaterial, int materialCount) {
    // A negative determinant means that the placement mirrors, as a scale of (-1, 1, 1) does.
    const bool mirrored = dot(cross(placement.x, placement.y), placement.z) < 0;
    // The cross products of the axes keep normals perpendicular to their surface under uneven
    // scale, which the placement itself would not. They come out reversed when it mirrors, hence
    // the factor of -1 below.
    const Affine normals{cross(placement.y, placement.z), cross(placement.z, placement.x),
                         cross(placement.x, placement.y)};
    const auto cornerAt = [&](std::uint32_t index) {
        const Vec3 normal =
            normals.vector(mesh.normals.empty() ? Vec3::up : mesh.normals[index]) * (mirrored ? -1.0f : 1.0f);
        return Corner{placement.point(mesh.positions[index]), normal.normalized(),
                      mesh.colors.empty() ? tint : mesh.colors[index] * tint,
                      mesh.uvs.empty() ? Vec2() : mesh.uvs[index]};
    };

    for (int part = 0; part < mesh.subMeshCount(); ++part) {
        const SubMesh run = mesh.subMesh(part);
        // One or two indices left over at the end of a run make no triangle and are skipped.
        for (int first = run.firstIndex; first + 2 < run.firstIndex + run.indexCount; first += 3) {
            const std::uint32_t* index = &mesh.indices[first];
            // Mirroring reverses the winding, so two corners swap places to undo it. Parts beyond
            // the last material share it: with firstMaterial 4 and two materials, parts 0, 1 and 2
            // get 4, 5 and 5.
            faces.push_back({{cornerAt(index[0]), cornerAt(index[mirrored ? 2 : 1]), cornerAt(index[mirrored ? 1 : 2])},
                             firstMaterial + std::min(part, materialCount - 1)});
        }
    }
}

Bounds Chunk::bounds() const {
    // Starts inside out, so that the first corner sets both ends. Without faces it stays that way,
    // so ask isEmpty first.
    Vec3 low = Vec3::one * infinity, high = -low;
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) {
            low = minPerAxis(low, corner.position);
            high = maxPerAxis(high, corner.position);
        }
    }
    return Bounds::between(low, high);
}

// Walks around each face, keeps the corners behind the plane and adds a new one wherever an edge
// crosses it. A corner exactly on the plane counts as in front.
Chunk Chunk::clipped(const Plane& plane) const {
    Chunk rest;
    Face cap;
    for (const Face& face : faces) {
        Face kept{{}, face.material};
        for (std::size_t index = 0; index < face.corners.size(); ++index) {
            const Corner& from = face.corners[index];
            const Corner& to = face.corners[(index + 1) % face.corners.size()];
            const float fromHeight = plane.signedDistance(from.position), toHeight = plane.signedDistance(to.position);
            if (fromHeight < 0) kept.corners.push_back(from);
            if ((fromHeight < 0) == (toHeight < 0)) continue;

            // The heights lie on different sides here, so the divisor is never zero. From -1 to 3,
            // t is -1 / -4 = 0.25, a quarter of the way along the edge.
            const float t = fromHeight / (fromHeight - toHeight);
            const Corner cut{lerp(from.position, to.position, t), lerp(from.normal, to.normal, t),
                             lerp(from.color, to.color, t), lerp(from.uv, to.uv, t)};
            kept.corners.push_back(cut);
            cap.corners.push_back({cut.position, plane.normal, cut.color, cut.uv});
            // The cap has a single material, that of the last face that was cut.
            cap.material = face.material;
        }
        if (kept.corners.size() >= 3) rest.faces.push_back(std::move(kept));
    }

    cap.corners = outlineOf(std::move(cap.corners), plane.normal);
    if (cap.corners.size() >= 3) rest.faces.push_back(std::move(cap));
    return rest;
}

/// The convex outline of points in a plane, wound so that it faces along `normal`: a chain out and a chain back.
std::vector<Chunk::Corner> Chunk::outlineOf(std::vector<Corner> corners, Vec3 normal) {
    if (corners.size() < 3) return {};
    const Vec3 across = perpendicular(normal);
    const Vec3 along = across + cross(normal, across) * 0.37f;  // Askew, so that no straight side ties.
    // Both chains below rely on this order along one direction.
    std::ranges::sort(corners, {}, [&](const Corner& corner) { return dot(corner.position, along); });

    std::vector<Corner> outline;
    const auto turnsOutwards = [&](Vec3 next) {
        const Vec3 last = outline.back().position, before = outline[outline.size() - 2].position;
        return dot(cross(last - before, next - last), normal) <= 1e-6f;
    };
    // The first chain runs from the lowest point to the highest, the second back again over the
    // reversed points. Each drops a point as soon as the next one shows that it lies inside the
    // outline or on a straight side. A chain removes only its own points, hence the check against
    // start.
    for (int chain = 0; chain < 2; ++chain) {
        const std::size_t start = outline.size();
        for (const Corner& corner : corners) {
            while (outline.size() >= start + 2 && turnsOutwards(corner.position)) outline.pop_back();
            outline.push_back(corner);
        }
        // The last point of a chain is also the first of the other, so it would appear twice.
        outline.pop_back();
        std::ranges::reverse(corners);
    }
    return outline;
}

Shared<Mesh> Chunk::makeMesh(Vec3 origin, std::vector<int>& materials) const {
    std::map<int, std::vector<const Face*>> byMaterial;
    // The map sorts by material number, so the parts and the numbers added to materials run in the
    // same, ascending order.
    for (const Face& face : faces) byMaterial[face.material].push_back(&face);

    const Shared<Mesh> mesh = makeShared<Mesh>();
    for (const auto& [material, itsFaces] : byMaterial) {
        const int firstIndex = static_cast<int>(mesh->indices.size());
        for (const Face* face : itsFaces) {
            const auto first = static_cast<std::uint32_t>(mesh->positions.size());
            // Splits the convex polygon into a fan around its first corner: four corners give 0 1
            // 2 and 0 2 3. Faces share no vertices, so each keeps its own normals.
            for (std::uint32_t corner = 2; corner < face->corners.size(); ++corner)
                mesh->indices.insert(mesh->indices.end(), {first, first + corner - 1, first + corner});
            for (const Corner& corner : face->corners) {
                mesh->positions.push_back(corner.position - origin);
                mesh->normals.push_back(corner.normal);
                mesh->colors.push_back(corner.color);
                mesh->uvs.push_back(corner.uv);
            }
        }
        mesh->subMeshes.push_back({firstIndex, static_cast<int>(mesh->indices.size()) - firstIndex});
        materials.push_back(material);
    }
    mesh->commit();
    return mesh;
}

}  // namespace engine::destruction

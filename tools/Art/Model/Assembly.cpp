/*
 * Merges, moves, scales and reflects a tree of triangles and named nodes. A child's contents are
 * relative to the child's frame, so a rigid move changes that frame and goes no deeper. Stretching
 * and mirroring change shape, so they descend through the whole tree.
 */
#include "tools/Art/Model/Assembly.h"

namespace art {

void Assembly::add(Assembly other) {
    std::ranges::move(other.mesh, std::back_inserter(mesh));
    std::ranges::move(other.children, std::back_inserter(children));
}

void Assembly::place(const Frame& frame) {
    for (Triangle& triangle : mesh) {
        for (Vertex& vertex : triangle.corners) {
            vertex.position = frame * vertex.position;
            vertex.normal = frame.rotation * vertex.normal;
        }
    }
    for (Child& child : children) child.frame = frame * child.frame;
}

void Assembly::stretch(const mat3& scaling) {
    // Normals need the inverse transpose to stay perpendicular: doubling x halves a normal's x
    // before it is normalized. The scaling must therefore be invertible.
    const mat3 forNormals = glm::transpose(glm::inverse(scaling));
    const bool turnsInsideOut = glm::determinant(scaling) < 0;
    for (Triangle& triangle : mesh) {
        for (Vertex& vertex : triangle.corners) {
            vertex.position = scaling * vertex.position;
            vertex.normal = glm::normalize(forNormals * vertex.normal);
        }
        // A reflection reverses the winding, so two corners change places to keep the front in
        // front.
        if (turnsInsideOut) std::swap(triangle.corners[1], triangle.corners[2]);
    }
    for (Child& child : children) {
        const mat3 rotation = glm::mat3_cast(child.frame.rotation);
        child.frame.position = scaling * child.frame.position;
        // Expresses the scaling in the child's axes. For a child turned 90 degrees about z, a
        // stretch along the parent's x becomes one along its own y.
        child.contents.stretch(glm::transpose(rotation) * scaling * rotation);
    }
}

void Assembly::mirror(int axis) {
    for (Triangle& triangle : mesh) {
        std::swap(triangle.corners[1], triangle.corners[2]);
        for (Vertex& vertex : triangle.corners) {
            vertex.position[axis] *= -1;
            vertex.normal[axis] *= -1;
            if (axis != 0) continue;
            for (Influence& influence : vertex.influences) influence.bone = otherSide(influence.bone);
        }
    }
    for (Child& child : children) {
        if (axis == 0) child.name = otherSide(child.name);
        child.frame = child.frame.mirrored(axis);
        child.contents.mirror(axis);
    }
}

}  // namespace art

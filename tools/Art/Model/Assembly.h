#pragma once

#include "tools/Art/Model/Model.h"

namespace art {

/// A piece of a model while it is being built: loose triangles, and named nodes with pieces of their own.
struct Assembly {
    struct Child;

    Mesh mesh;
    std::vector<Child> children;

    void add(Assembly other);
    void place(const Frame& frame);
    /// Scales the triangles and the nodes' positions; the nodes themselves stay unscaled.
    void stretch(const mat3& scaling);
    /// Reflects along axis 0, 1 or 2. Along x, "Left" and "Right" are exchanged in the names of nodes and bones.
    void mirror(int axis);
};

struct Assembly::Child {
    std::string name;
    Frame frame;
    Assembly contents;
};

}  // namespace art

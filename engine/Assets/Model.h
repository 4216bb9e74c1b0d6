#pragma once

#include "engine/Assets/AnimationClip.h"
#include "engine/Assets/Image.h"
#include "engine/Assets/Mesh.h"

namespace engine {

/// How a model file says that a surface looks. Vertex colours multiply `color` and `texture`.
struct MaterialDescription {
    enum class Alpha { Opaque, Cutout, Blend };

    std::string name;
    Color color = Color::white;
    Shared<Image> texture;
    Color emission = Color::black;
    float metallic = 0;
    float roughness = 1;
    Alpha alpha = Alpha::Opaque;
    float alphaCutoff = 0.5f;
    bool doubleSided = false;
    bool unlit = false;
};

struct ModelNode {
    std::string name;
    int parent = -1;  ///< Always an earlier node; -1 for one at the top.
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one;
    Shared<Mesh> mesh;
    std::vector<int> materials;  ///< For each sub-mesh, an index into the model's materials.
    int skin = -1;  ///< An index into the model's skins; -1 for a rigid mesh.
};

/// The nodes that a skinned mesh follows. A vertex goes to the weighted sum of bone's world pose * bind pose * vertex.
struct ModelSkin {
    std::vector<int> bones;  ///< Node indices, in the order of the mesh's bind poses.
};

/// The contents of a glTF file in the engine's axes. Content names a part of one as `file.glb#Name`; for a mesh or
/// a clip, the file alone means its first.
class Model : public Asset {
public:
    List<ModelNode> nodes;
    List<Shared<Mesh>> meshes;
    List<MaterialDescription> materials;
    List<ModelSkin> skins;
    List<Shared<AnimationClip>> clips;

    /// A magenta cube that stands in for a model that cannot be read.
    static Shared<Model> placeholder();

    /// -1 when there is none of that name.
    int nodeIndex(std::string_view name) const;
    /// By its own name or that of a node that shows it. Unset when there is none.
    Shared<Mesh> findMesh(std::string_view name) const;
    Shared<AnimationClip> findClip(std::string_view name) const;
};

}  // namespace engine

/*
 * Turns picture files into textures and model files into scene objects, and registers both by file
 * extension through the static objects at the end. A model is built in three passes: materials,
 * then objects, then renderers. The last pass finds materials, objects and bones by index, so the
 * lists must keep the order of the model's own.
 */
#include "engine/Assets/Model.h"
#include "engine/Content/AssetLoader.h"
#include "engine/Content/Content.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

/// "picture.png#tiled" repeats; any other picture stretches its edge, as icons and panels need.
Shared<Texture> loadTexture(const AssetRequest& request) {
    if (!request.part.empty() && request.part != "tiled") throw Error("The only variant of a picture is \"tiled\".");
    const std::string bytes = request.read();
    const Shared<Image> image = Image::decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    // After the check above, a part that is not empty can only be "tiled".
    image->repeats = !request.part.empty();
    return makeShared<Texture>(image);
}

Shared<Texture> placeholderTexture() {
    return makeShared<Texture>(Image::placeholder());
}

Shared<Material> makeMaterial(const MaterialDescription& description) {
    using Alpha = MaterialDescription::Alpha;
    Shared<Material> material = makeShared<Material>();
    material->name = description.name;
    material->shading = description.unlit ? Shading::Unlit : Shading::Lit;
    // An opaque description leaves `blend` at its default. Of the rest, `Blend` becomes `Alpha`
    // and anything else `Cutout`.
    if (description.alpha != Alpha::Opaque)
        material->blend = description.alpha == Alpha::Blend ? Blend::Alpha : Blend::Cutout;
    material->color = description.color;
    material->emission = description.emission;
    material->doubleSided = description.doubleSided;
    if (description.texture) material->texture = makeShared<Texture>(description.texture);
    return material;
}

/// Builds the objects of a model file.
class ModelBuilder {
public:
    ModelBuilder(const Model& model, SceneObject& root) : model(model), root(root) {}

    void build() {
        for (const MaterialDescription& description : model.materials) materials.add(makeMaterial(description));
        // A parent must come before its children in `model.nodes`, because `makeObject` looks it
        // up among the objects made so far.
        for (const ModelNode& node : model.nodes) objects.add(isWholeModel(node) ? root.transform() : makeObject(node));
        // Renderers wait until every node has its object, since a skin may name bones that come
        // later in the list.
        for (int index = 0; index < model.nodes.count(); ++index)
            if (model.nodes[index].mesh) addRenderer(model.nodes[index], objects[index]->object());
    }

private:
    /// A plain prop needs no child: its mesh goes on the root, where a collider finds it too.
    bool isWholeModel(const ModelNode& node) const {
        // A node with a pose or scale of its own still gets a child, since nothing would carry
        // these over to the root.
        return model.nodes.count() == 1 && node.position == Vec3::zero && node.rotation == Quat::identity &&
               node.scale == Vec3::one;
    }

    Transform& makeObject(const ModelNode& node) {
        // A negative parent marks a top node, which goes under the root.
        Transform& transform =
            SceneObject::create(node.name, node.parent < 0 ? root.transform() : *objects[node.parent]).transform();
        transform.setLocalPose(node.position, node.rotation);
        transform.setLocalScale(node.scale);
        return transform;
    }

    void addRenderer(const ModelNode& node, SceneObject& object) {
        Renderer* renderer = nullptr;
        // Blend shapes need the skinned renderer even without a skin; it then has a weight for
        // each shape but no bones.
        if (node.skin < 0 && node.mesh->blendShapes.empty()) {
            MeshRenderer& rigid = object.addComponent<MeshRenderer>();
            rigid.setMesh(node.mesh);
            renderer = &rigid;
        } else {
            SkinnedMeshRenderer& skinned = object.addComponent<SkinnedMeshRenderer>();
            skinned.mesh = node.mesh;
            skinned.blendShapeWeights.resize(node.mesh->blendShapes.size());
            if (node.skin >= 0)
                for (const int bone : model.skins[node.skin].bones) skinned.bones.add(objects[bone]);
            renderer = &skinned;
        }
        // The renderer's materials follow the order of the node's. An index outside the list still
        // adds an entry, a copy of the standard material, so the later ones keep their places.
        for (const int index : node.materials)
            renderer->materials.add(materials.hasIndex(index) ? materials[index] : Material::standard().copy());
    }

    // The model and the root are merely borrowed, so both must outlive the builder.
    const Model& model;
    SceneObject& root;
    List<Shared<Material>> materials;
    List<Ref<Transform>> objects;
};

void importModel(const AssetRequest& request, SceneObject& root) {
    ModelBuilder(*loadAsset<Model>(request.file), root).build();
}

const AssetLoader textures({".png", ".jpg", ".jpeg"}, loadTexture, placeholderTexture);
const ObjectImporter models({".glb", ".gltf"}, importModel);

}  // namespace
}  // namespace engine

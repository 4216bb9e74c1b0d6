/*
 * Assembles a Model from a glTF file: materials, meshes, the node tree, skins and clips, in that
 * order, because each step uses what earlier ones have stored. Meshes and materials keep the
 * file's indices, while nodes are renumbered as the tree is walked and placeOfNode translates
 * between the two. Bind poses wait in bindPosesOfSkin until the nodes that use a skin are known.
 * An image that cannot be decoded is replaced by a placeholder; other damage throws.
 */
#include "engine/Assets/Private/GltfReader.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include "engine/Assets/Private/GltfFile.h"
#include "engine/Core/Log.h"

namespace engine {
namespace {

using namespace gltf;

constexpr int deepestNode = 256;

Vec3 toVec3(const std::vector<double>& numbers) {
    return Vec3(numbers[0], numbers[1], numbers[2]);
}

void readPose(const tinygltf::Node& source, ModelNode& node) {
    if (source.matrix.size() == 16) {
        const Affine matrix = mirroredMatrix(std::vector<float>(source.matrix.begin(), source.matrix.end()));
        node.position = matrix.origin;
        // Lengths lose the sign of a flipped axis, so the x scale takes it from the determinant.
        // Columns (-2, 0, 0), (0, 1, 0), (0, 0, 1) give -2 and a scale of (-2, 1, 1). The rotation
        // is built from z and y alone, so it does not see the flip.
        node.scale = {matrix.x.length() * sign(dot(cross(matrix.y, matrix.z), matrix.x)), matrix.y.length(),
                      matrix.z.length()};
        node.rotation = Quat::lookRotation(matrix.z.normalized(), matrix.y.normalized());
    }
    if (source.translation.size() == 3) node.position = mirrored(toVec3(source.translation));
    // Not mirrored, because a scale along the axes is the same on both sides.
    if (source.scale.size() == 3) node.scale = toVec3(source.scale);
    if (const auto& turn = source.rotation; turn.size() == 4)
        node.rotation = mirrored(Quat(turn[0], turn[1], turn[2], turn[3])).normalized();
    // These numbers come from the node itself and have not passed the check on accessor data.
    if (!node.position.isFinite() || !node.rotation.isFinite() || !node.scale.isFinite())
        throw Error("The model has a pose that is not finite.");
}

class GltfReader {
public:
    // The file must be declared before placeOfNode, whose size is taken from it.
    explicit GltfReader(const std::string& path) : path(path), file(path), placeOfNode(file->nodes.size(), -1) {}

    Shared<Model> read() {
        for (const tinygltf::Material& material : file->materials) model->materials.add(readMaterial(material));
        for (const tinygltf::Mesh& mesh : file->meshes) addMesh(mesh);
        for (const int root : roots()) addNode(root, -1, 0);
        for (const tinygltf::Skin& skin : file->skins) addSkin(skin);
        // Needs both the nodes and the skins. The clips follow because they point at finished
        // nodes and compare scales with their rest pose.
        for (ModelNode& node : model->nodes) bindToSkin(node);
        addClips();
        return model;
    }

private:
    Shared<Image> readTexture(int index) {
        // One image for each texture, not for each source image, because the sampler settings
        // below are stored on it. The placeholder is kept here too, so a bad texture is logged
        // once.
        Shared<Image>& image = textures[index];
        if (image) return image;

        const tinygltf::Texture& texture = item(file->textures, index);
        const tinygltf::Image& source = item(file->images, texture.source);
        try {
            image = Image::decode(source.bufferView >= 0 ? file.bytesOf(source.bufferView) : std::span(source.image));
        } catch (const Error& failure) {
            Log::error("{}: image {} {}: {}", path, texture.source, source.uri, failure.what());
            return image = Image::placeholder();
        }
        if (texture.sampler >= 0) {
            const tinygltf::Sampler& sampler = item(file->samplers, texture.sampler);
            image->repeats = sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
            image->smooth = sampler.magFilter != TINYGLTF_TEXTURE_FILTER_NEAREST;
        }
        return image;
    }

    MaterialDescription readMaterial(const tinygltf::Material& source) {
        using Alpha = MaterialDescription::Alpha;
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        MaterialDescription material{.name = source.name};
        if (const auto& color = surface.baseColorFactor; color.size() == 4)
            material.color = fromLinear(color[0], color[1], color[2], color[3]);
        // With an emissive texture the factor would merely tint it; used alone it would make the
        // whole surface glow.
        if (const auto& glow = source.emissiveFactor; glow.size() == 3 && source.emissiveTexture.index < 0)
            material.emission = fromLinear(glow[0], glow[1], glow[2]);
        if (surface.baseColorTexture.index >= 0) material.texture = readTexture(surface.baseColorTexture.index);
        material.metallic = static_cast<float>(surface.metallicFactor);
        material.roughness = static_cast<float>(surface.roughnessFactor);
        if (source.alphaMode == "BLEND") material.alpha = Alpha::Blend;
        if (source.alphaMode == "MASK") material.alpha = Alpha::Cutout;
        material.alphaCutoff = static_cast<float>(source.alphaCutoff);
        material.doubleSided = source.doubleSided;
        material.unlit = source.extensions.contains("KHR_materials_unlit");
        return material;
    }

    void addMesh(const tinygltf::Mesh& source) {
        std::vector<int>& materials = materialsOfMesh.emplace_back();
        model->meshes.add(readMesh(file, source, materials));
        for (int& material : materials) {
            if (material >= 0) {
                // Called for its range check; the result is not needed.
                item(file->materials, material);
                continue;
            }
            // Parts without a material share a default one right after the file's own. With 3
            // materials in the file it has index 3, and the first such part adds it. This relies
            // on the file's materials being in the model already.
            material = static_cast<int>(file->materials.size());
            if (!model->materials.hasIndex(material)) model->materials.add({.name = "default"});
        }
    }

    std::vector<int> roots() const {
        // The library gives -1 when the file names no default scene; the first one is used then.
        if (!file->scenes.empty()) return item(file->scenes, std::max(file->defaultScene, 0)).nodes;

        std::set<int> parentless;
        for (int index = 0; index < std::ssize(file->nodes); ++index) parentless.insert(index);
        for (const tinygltf::Node& node : file->nodes)
            for (const int child : node.children) parentless.erase(child);
        return {parentless.begin(), parentless.end()};
    }

    void addNode(int index, int parent, int depth) {
        const tinygltf::Node& source = item(file->nodes, index);
        // A place that is already set means a second parent or a cycle. The depth limit keeps a
        // long chain from exhausting the stack.
        if (placeOfNode[index] >= 0 || depth > deepestNode) throw Error("The nodes of the model do not form a tree.");
        // Noted before the children are visited, since they need it as their parent. Parents
        // therefore stand before their children in the model.
        placeOfNode[index] = model->nodes.count();

        ModelNode node{.name = source.name.empty() ? fmt::format("Node{}", index) : source.name, .parent = parent};
        readPose(source, node);
        if (source.mesh >= 0) {
            node.materials = item(materialsOfMesh, source.mesh);
            node.mesh = model->meshes[source.mesh];
            if (!node.mesh->skinWeights.empty()) node.skin = std::max(source.skin, -1);
        }
        model->nodes.add(std::move(node));
        for (const int child : source.children) addNode(child, placeOfNode[index], depth + 1);
    }

    void addSkin(const tinygltf::Skin& source) {
        ModelSkin& skin = model->skins.emplace_back();
        // A joint that is in no scene becomes -1 here, and bindToSkin throws if a node uses that
        // skin.
        for (const int joint : source.joints) skin.bones.push_back(item(placeOfNode, joint));

        std::vector<Affine>& bindPoses = bindPosesOfSkin.emplace_back(skin.bones.size());
        if (source.inverseBindMatrices < 0) return;
        const std::vector<float> matrices = file.numbers(source.inverseBindMatrices, 16);
        // Matrices beyond the number of bones are ignored.
        if (matrices.size() < bindPoses.size() * 16) throw Error("The model has a skin with too few bind poses.");
        for (std::size_t bone = 0; bone < bindPoses.size(); ++bone)
            bindPoses[bone] = mirroredMatrix(std::span(matrices).subspan(bone * 16, 16));
    }

    void bindToSkin(ModelNode& node) {
        if (node.skin < 0) return;
        const std::vector<int>& bones = item<ModelSkin>(model->skins, node.skin).bones;
        if (bones.empty() || std::ranges::min(bones) < 0) throw Error("The model has a skin whose bones are missing.");

        // Bind poses belong to the mesh, so a mesh that serves a second skin is copied.
        if (!node.mesh->bindPoses.empty()) node.mesh = makeShared<Mesh>(*node.mesh);
        node.mesh->bindPoses = bindPosesOfSkin[node.skin];
        node.mesh->commit();
    }

    void addClips() {
        std::vector<const ModelNode*> nodes;
        // The pointers lead into the model's node list, so no node may be added while they are in
        // use.
        for (const int place : placeOfNode) nodes.push_back(place < 0 ? nullptr : &model->nodes[place]);
        for (const tinygltf::Animation& animation : file->animations) {
            const Shared<AnimationClip> clip = readClip(file, animation, nodes);
            // Numbered by its place in the list, starting with Clip0.
            if (clip->name.empty()) clip->name = fmt::format("Clip{}", model->clips.count());
            model->clips.add(clip);
        }
    }

    // Refers to the caller's string, which must outlive the reader; in readGltf it does.
    const std::string& path;
    const GltfFile file;
    const Shared<Model> model = makeShared<Model>();
    std::vector<int> placeOfNode;  ///< For each node of the file, its index in the model; -1 if it is in no scene.
    // In the order of the file's meshes, one material for each sub-mesh.
    std::vector<std::vector<int>> materialsOfMesh;
    std::vector<std::vector<Affine>> bindPosesOfSkin;
    std::map<int, Shared<Image>> textures;
};

}  // namespace

Shared<Model> readGltf(const std::string& path) {
    return GltfReader(path).read();
}

}  // namespace engine

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Content/Yaml.h"
#include "tests/Support/EngineTest.h"

namespace engine {
namespace {

using AllContentTest = EngineTest;

/// Not the project file, the palette or an art source such as "crate.model.yaml".
bool isLoadable(const std::string& path) {
    return path != "project.yaml" && path != "common/palette.yaml" &&
           !std::filesystem::path(path).stem().has_extension();
}

void load(const std::string& path) {
    const YamlNode file = YamlNode::parse(ContentFiles::read(path), path);
    if (file.find("objects"))
        for (const Ref<SceneObject> root : buildScene(path)) destroyNow(root);
    else if (file.find("type") || file.find("class"))
        loadAsset<Asset>(path);
    else
        loadTemplate(path);
}

TEST_F(AllContentTest, EverySceneTemplateAndDataAssetLoads) {
    loadProject();
    std::vector<std::string> paths = ContentFiles::list(".yaml");
    std::erase_if(paths, std::not_fn(isLoadable));
    ASSERT_FALSE(paths.empty());

    for (const std::string& path : paths) {
        try {
            load(path);
        } catch (const Error& failure) {
            ADD_FAILURE() << path << " does not load:\n" << failure.what();
        }
    }
}

}  // namespace
}  // namespace engine

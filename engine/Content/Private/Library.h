#pragma once

#include "engine/Content/AssetLoader.h"
#include "engine/Content/Authored.h"
#include "engine/Reflection/Type.h"

/// Everything that has been read, so that nothing is read twice. An asset or template is entered before its fields are
/// filled, which is what lets files refer to each other in circles.
namespace engine::Library {

/// It lasts until the engine is reset.
const YamlNode& document(std::string_view path);

Shared<Asset> asset(const std::type_info& type, std::string_view path);
Shared<Asset> asset(const reflection::Type& type, std::string_view path);
/// The uses of one piece of text with the same parameters share one asset, or one template.
Shared<Asset> inlineAsset(const reflection::Type& type, const Authored& value);
SceneObject& inlineTemplate(const Authored& value);
SceneObject& templateIn(std::string_view path);

// These go by the extension alone.
bool isAssetFile(std::string_view path);
bool isTemplateFile(std::string_view path);
const ObjectImporter* findImporter(std::string_view path);

}  // namespace engine::Library

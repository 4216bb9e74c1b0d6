/*
 * Does the untyped work behind the templates: builds paths, reads and writes text, and turns
 * failures into log warnings.
 */
#include "game/DataSystem/ResourcesDataUtil.h"

#include "engine/Content/ContentFiles.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/Files.h"

using namespace engine;

namespace Quillmark {

std::string ResourcesDataUtil::GetFilePath() {
    return Files::dataFolder();
}

bool ResourcesDataUtil::readInto(reflection::View record, Reader reader, const std::string& name) {
    try {
        // Reading the text and parsing it share one try block, so an exception from either ends in
        // the same warning and false.
        Json::read(reader(name), record);
        return true;
    } catch (const std::exception& failure) {
        Log::warning("Error LoadData: {}", failure.what());
        return false;
    }
}

std::string ResourcesDataUtil::readFile(const std::string& name) {
    // The name "abc" gives the data folder followed by "/abc.json".
    return Files::read(GetFilePath() + Get_NAME_DATA_JSON_FILE(name));
}

std::string ResourcesDataUtil::readResource(const std::string& name) {
    return ContentFiles::read(Get_NAME_FOLDER_RES(name) + name + ".json");
}

void ResourcesDataUtil::writeFile(const std::string& name, const std::string& text) {
    // A failed write is only logged; the caller is not told.
    if (!Files::write(GetFilePath() + Get_NAME_DATA_JSON_FILE(name), text)) Log::warning("Error SaveData");
}

}  // namespace Quillmark

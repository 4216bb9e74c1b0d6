/*
 * Loads and saves any reflected record type as JSON. The public templates choose a reader, for the
 * data folder or for the content, and pass it to load, which lets the non-template readInto do the
 * parsing. Callers see a failure only as an empty optional.
 */
#pragma once

#include "engine/Storage/Json.h"
#include "game/Game.h"

namespace Quillmark {

/// Records in JSON files of the data folder and of the content. What cannot be read is logged and comes back empty.
class ResourcesDataUtil {
public:
    static std::string GetFilePath();
    static std::string Get_NAME_DATA_JSON_FILE(const std::string& name) { return "/" + name + ".json"; }
    static std::string Get_NAME_FOLDER_RES(const std::string& name) { return name + "/"; }

    template <class T>
    static std::optional<T> LoadData(const std::string& nameFile) {
        return load<T>(readFile, nameFile);
    }
    template <class T>
    static void SaveData(const T& data, const std::string& nameFile) {
        writeFile(nameFile, engine::Json::encode(data));
    }
    /// From the content file "name/name.json".
    template <class T>
    static std::optional<T> LoadDataResources(const std::string& nameFile) {
        return load<T>(readResource, nameFile);
    }
    // The name "abc" with index 3 reads "abc_3/abc_3.json".
    template <class T>
    static std::optional<T> LoadDataResources(int index, const std::string& name) {
        return LoadDataResources<T>(name + "_" + std::to_string(index));
    }
    // The result has one entry for each index below max, and a record that failed keeps its place
    // as an empty optional. With max 3 and a bad second file, entries 0 and 2 are filled and 1 is
    // empty. A max of 0 or less gives an empty list.
    template <class T>
    static List<std::optional<T>> LoadDataResourcesAll(int max, const std::string& name) {
        List<std::optional<T>> all;
        for (int index = 0; index < max; ++index) all.add(LoadDataResources<T>(index, name));
        return all;
    }

private:
    using Reader = std::string (*)(const std::string& name);

    template <class T>
    static std::optional<T> load(Reader reader, const std::string& name) {
        // Needs a T that can be value-initialised. A parse that fails halfway may leave some
        // fields filled, so the record is returned only when readInto succeeds.
        T record{};
        return readInto(engine::reflection::View::of(record), reader, name) ? std::optional(record) : std::nullopt;
    }
    static bool readInto(engine::reflection::View record, Reader reader, const std::string& name);
    static std::string readFile(const std::string& name);
    static std::string readResource(const std::string& name);
    static void writeFile(const std::string& name, const std::string& text);
};

}  // namespace Quillmark

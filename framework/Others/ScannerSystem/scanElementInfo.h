#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Makes an object scannable by a character's `scannerSystem`: its record (name, description, whether it was scanned)
/// is what the scanner shows, and the object whose health or vehicle hub gives the weak spots. The record can be
/// stored in, or taken out of, "dataBase.txt" in the data folder by operations that the scene binds.
class scanElementInfo : public engine::Component {
public:
    /// One record of the database. The fields and their order are the record of the file.
    struct elementInfo {
        std::string name;
        std::string info;  ///< The description.
        bool read = false;  ///< Scanned.
        int32_t id = 0;  ///< The record's number in the file; 0 while it is not stored.
    };

    /// Follows the data folder's path.
    static constexpr const char* dataBaseFile = "/dataBase.txt";

    elementInfo dataObject;
    Ref<SceneObject> dataGameObject;  ///< Where the weak spots come from; may be empty.
    bool showDebugPrint = false;
    bool objectScanned = false;  ///< The record is in the database file.
    bool useEventFunction = false;
    CallbackList<> eventFunction;  ///< When a scan completes.

    /// Marks the record scanned.
    void scanObject();
    bool isScanned() const { return dataObject.read; }

    // The database.
    /// Stores the record under a number that no stored record has.
    void saveElement();
    /// Takes the record with this record's number out of the file.
    void removeELement();
    void readDataBase();
    /// The stored records; empty without a file, or with one that cannot be read (which is then kept aside).
    List<elementInfo> getList();
    void saveList(const List<elementInfo>& list);

    /// In the data folder, whatever the working folder.
    static std::string dataBasePath();
};

}  // namespace Velmora

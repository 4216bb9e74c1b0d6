#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// What a character may craft, and the crafting that runs in time.
class craftingSystem : public engine::Component {
public:
    /// A crafting job that takes time.
    struct craftObjectInTimeInfo {
        std::string objectName;
        float timeToCraft = 0;  ///< Seconds.
    };

    List<std::string> blueprintsUnlockedList;
    bool useOnlyBlueprintsUnlocked = false;
    List<std::string> objectCategoriesToCraftAvailableAtAnyMoment;

    /// Ignored when it is unlocked already.
    void addNewBlueprintsUnlockedElement(const std::string& name);
    /// Stores a copy, also in its crafting screen.
    void setBlueprintsUnlockedListValue(const List<std::string>& names);
    void setUseOnlyBlueprintsUnlockedState(bool state);
    /// Through its crafting screen, like the two below.
    bool anyObjectToCraftInTimeActive();
    List<craftObjectInTimeInfo> getCraftObjectInTimeInfoList();
    void setCraftObjectInTimeInfoList(const List<craftObjectInTimeInfo>& list);
};

}  // namespace Velmora

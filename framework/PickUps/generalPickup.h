#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Changes named stats of its finder's character and fires remote events on it; or goes into the inventory.
class generalPickup : public pickupType {
public:
    /// One stat that taking the pickup changes.
    struct statInfo {
        std::string Name;  ///< A player stat.
        float amountToAdd = 0;  ///< May be negative.
        bool useRemoteEvent = false;
        List<std::string> remoteEventList;
    };

    List<statInfo> statInfoList;
    std::string pickupName;

    void setConsumableName(const std::string& name) { pickupName = name; }

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;

private:
    void applyStats();
};

}  // namespace Velmora

#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

/// Gives a player the pickup's amount of money, or a random whole amount from a range; it shows no message.
class moneyPickup : public pickupType {
public:
    bool useMoneyRandomRange = false;
    Vec2 moneyRandomRange;  ///< Least and most, both included.

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora

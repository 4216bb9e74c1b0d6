#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A base for objects that an inventory equips by themselves: each answers whether it took the equip.
class inventoryObjectToEquipInfo : public engine::Component {
public:
    virtual bool setObjectEquippedState(bool state);
    virtual bool isObjectEquipped();
    virtual void updateObjectState();
};

}  // namespace Velmora

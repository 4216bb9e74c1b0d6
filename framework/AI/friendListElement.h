#pragma once

#include "framework/AI/friendListManager.h"

namespace Velmora {

/// A row of the friend list, with its texts and order buttons linked in the row template.
class friendListElement : public engine::Component {
public:
    friendListManager::friendInfo friendListElementInfo;
};

}  // namespace Velmora

#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The player's friends and the orders sent to them.
class friendListManager : public engine::Component {
public:
    /// Destroys the friend list's entries and empties it.
    void removeAllFriends();
};

}  // namespace Velmora

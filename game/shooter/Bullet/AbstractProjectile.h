#pragma once

#include "game/Game.h"

namespace Brackwater {

class AbstractProjectile : public engine::Component {
public:
    Ref<Transform> MasterOfBullet() const { return masterOfBullet; }
    void SetMasterOfBullet(Ref<Transform> gun) { masterOfBullet = gun; }

private:
    Ref<Transform> masterOfBullet;
};

}  // namespace Brackwater

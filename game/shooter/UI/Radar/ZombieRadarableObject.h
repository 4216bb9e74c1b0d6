#pragma once

#include "game/shooter/UI/Radar/RadarableObject.h"

namespace Brackwater::UI {

/// Shows the NPC on its object on the radar, until the hub reports it killed or it is destroyed.
class ZombieRadarableObject : public RadarableObject {
protected:
    void onCreate() override;
    void onDestroy() override { DestroyRadarableObject(); }

private:
    void onZombieKilled(Ref<ZombieBehaviour> killed);

    Ref<ZombieBehaviour> zombie;
};

}  // namespace Brackwater::UI

#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// On a bow object: which arrow type it draws with, the types it may cycle through, and the event lists that the
/// bow's own effects hang on.
class bowHolderSystem : public engine::Component {
public:
    int bowWeaponID = 0;  ///< The arrow type selected when the bow is drawn.
    bool canUseMultipleArrowType = false;
    List<int> bowWeaponIDList;  ///< The arrow types that the arrow-type input cycles through.
    CallbackList<> eventOnLoadArrow;
    CallbackList<> eventOnFireArrow;
    CallbackList<> eventOnStartAim;
    CallbackList<> eventOnEndAim;
    CallbackList<> eventOnCancelBowAction;
    bool showDebugPrint = false;

    int getBowWeaponID() const;
    void checkEventOnLoadArrow();
    void checkEventOnFireArrow();
    void checkEventOnStartAim();
    void checkEventOnEndAim();
    void checkEventOnCancelBowAction();
};

}  // namespace Velmora

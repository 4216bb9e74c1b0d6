#include "framework/Player/characterStateAffectedInfo.h"

namespace Velmora {

// A state answers the form of activation that suits it; the other one is ignored on purpose.
void characterStateAffectedInfo::activateStateAffected(float, float) {}

void characterStateAffectedInfo::activateStateAffected(bool) {}

}  // namespace Velmora

#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

class decalManager;

/// Gives an object without a damage receiver a kind of surface, by the name of an entry of the scene's
/// `decalManager`.
class decalTypeInformation : public engine::Component {
public:
    std::string mainManagerName = "Decal Manager";  ///< The manager to create or find.
    List<std::string> impactDecalList;  ///< The manager's entry names, filled by the scene tool; one more, left empty.
    int impactDecalIndex = 0;
    std::string impactDecalName;
    bool parentScorchOnThisObject = false;  ///< Scorch marks become children of this object.
    bool decalSurfaceActive = true;  ///< The surface type applies.
    bool showGizmo = false;
    Color gizmoLabelColor;
    Ref<decalManager> impactDecalManager;

    int getDecalImpactIndex() const;
    /// Takes the entry of that name; the last equal one wins, an unknown name changes nothing.
    void setNewDecalType(const std::string& decalTypeName);
    void setDecalSurfaceActiveState(bool state);
    bool isParentScorchOnThisObjectEnabled() const;
    /// Scene-setup hooks: read the manager's entry names, save the component.
    void getImpactListInfo();
    void updateComponent();
};

}  // namespace Velmora

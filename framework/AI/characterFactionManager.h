#pragma once

#include "framework/AI/factionSystem.h"

namespace Velmora {

/// A character's faction, and whom it counts as friend or enemy. Every character that takes part in fights carries
/// one; it registers with the scene's `factionSystem` when it starts, and makes one from the main manager named
/// `mainManagerName` when the scene has none. Every query answers false while no faction system was found.
class characterFactionManager : public engine::Component {
public:
    std::string factionName;
    int factionIndex = 0;  ///< Its place in the faction system's list, taken from the name when it starts.
    bool checkForFriendlyFactionAttackers = true;
    bool changeFactionRelationWithFriendlyAttackers = true;
    /// The enemies that this character's AI has spotted or was attacked by.
    List<Ref<SceneObject>> currentDetectedEnemyList;
    Ref<Transform> characterTransform;  ///< Where messages to the character's AI go; its own transform when unset.
    List<std::string> factionStringList;  ///< The faction names, for choosing one while setting a scene up.
    Ref<factionSystem> factionManager;
    bool factionManagerAssigned = false;
    std::string mainManagerName = "Faction System";

    void getFactionManager();
    /// Registers with the faction system; a second time changes nothing.
    void addCharacterFromFaction();

    bool isCharacterFriendly(const std::string& characterFactionName);
    /// False until it knows its faction system.
    bool isCharacterEnemy(const std::string& characterFactionName);
    bool isCharacterNeutral(const std::string& characterFactionName);
    bool isAttackerEnemy(const std::string& characterFactionName);
    bool checkIfCharacterBelongsToFaction(const std::string& factionToCheck, Ref<SceneObject> character);
    bool isCharacterDetectedAsEnemyByOtherFaction(Ref<SceneObject> characterToCheck);

    std::string getFactionName() const { return factionName; }
    List<std::string> getFactionStringList() const { return factionStringList; }
    Ref<Transform> getCharacterTransform() const { return characterTransform; }

    // Membership.
    /// Takes the first faction of that name; nothing changes for a name that no faction has.
    void changeCharacterToFaction(const std::string& factionToChange);
    /// The same, and makes its AI forget its targets so that everybody around detects it anew.
    void changeCharacterToFactionAndCleanTargetListIngame(const std::string& factionToChange);
    void removeCharacterDeadFromFaction();

    // Relations of the own faction toward another.
    void changeFactionRelation(const std::string& otherFactionName, relationType relation);
    void setFriendRelationWithFactionByName(const std::string& otherFactionName);
    void setEnemyRelationWithFactionByName(const std::string& otherFactionName);
    void setNeutralRelationWithFactionByName(const std::string& otherFactionName);

    // What the character's AI has detected.
    void addDetectedEnemyFromFaction(Ref<SceneObject> enemy);
    void removeDetectedEnemyFromFaction(Ref<SceneObject> enemy);
    void clearDetectedEnemyFromFaction();

    // Messages to the character's own AI loop.
    void sendSignalToRemoveCharacterAsTargetOnSameFaction(Ref<SceneObject> target);
    void checkCharactersAround();
    void alertFaction(Ref<SceneObject> target);

    void alertFactionOnSpotted(float alertCloseFactionRadius, Ref<SceneObject> target, Vec3 alertPosition);
    void removeCharacterAsTargetOnSameFaction(Ref<SceneObject> characterGameObject);

    // Scene set-up: the names to choose from.
    void getFactionList();
    void getFactionListFromEditor();
    void changeCharacterToFactionFromEditor(const std::string& factionToChange);
    void updateComponent();

protected:
    void onStart() override;

private:
    /// Whether it has a faction system and knows its own faction in it.
    bool hasFaction();
    void changeRelationAndForgetNewFriends(const std::string& otherFactionName, relationType relation);
};

}  // namespace Velmora

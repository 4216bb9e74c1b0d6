#pragma once

#include "framework/Framework.h"

namespace Velmora {

class characterFactionManager;

/// How one faction regards another.
enum class relationType {
    friend_ = 0,  ///< "friend" in content.
    enemy = 1,
    neutral = 2,
};

/// The scene's factions, how each regards the others, and every character that belongs to one. Place one in a scene
/// with fighting characters (or let the main-manager administrator make "Faction System"); characters register
/// themselves through their `characterFactionManager`. Faction names are compared exactly; the first of a name wins.
class factionSystem : public engine::Component {
public:
    /// How a faction regards one other faction.
    struct relationInfo {
        std::string factionName;
        int factionIndex = 0;  ///< The other faction's place in `factionList`.
        relationType relation = relationType::friend_;
    };

    struct factionInfo {
        std::string Name;
        bool turnToEnemyIfAttack = false;  ///< An attacker of a friend or neutral faction counts as enemy.
        bool turnFactionToEnemy = false;  ///< Such an attack also turns the relation to its faction into enemy.
        bool friendlyFireTurnIntoEnemies = false;  ///< An attacker of the own faction counts as enemy.
        List<relationInfo> relationWithFactions;
    };

    List<factionInfo> factionList;
    List<std::string> factionStringList;  ///< The faction names, rebuilt by the set-up operations.
    List<Ref<characterFactionManager>> characterFactionManagerList;  ///< The members, in the order they registered.

    // Relations, seen from the faction at `ownFactionIndex`. A faction that the own one does not list counts as
    // enemy, and also as neutral, but not as friend.
    bool isCharacterFriendly(int ownFactionIndex, const std::string& characterFactionName);
    bool isCharacterEnemy(int ownFactionIndex, const std::string& characterFactionName);
    bool isCharacterNeutral(int ownFactionIndex, const std::string& characterFactionName);
    /// Whether an attack by a member of that faction makes it an enemy; may turn the whole relation into enemy.
    bool isAttackerEnemy(int ownFactionIndex, const std::string& characterFactionName,
                         bool checkForFriendlyFactionAttackers, bool changeFactionRelationWithFriendlyAttackers);
    bool checkIfCharacterBelongsToFaction(const std::string& factionName, Ref<SceneObject> character);

    // Members. Registering one twice changes nothing.
    void addCharacterToList(Ref<characterFactionManager> character);
    void removeCharacterToList(Ref<characterFactionManager> character);

    /// Tells every member of the own faction, and of each faction that does not count it as enemy, to drop the
    /// character as target.
    void removeCharacterAsTargetOnSameFaction(Ref<SceneObject> characterToCheck, int ownFactionIndex);
    /// Whether any member has spotted or been attacked by the character.
    bool isCharacterDetectedAsEnemyByOtherFaction(Ref<SceneObject> characterToCheck);
    /// Sends "enemyAlert" with the target to every member of the own faction within the radius of the position.
    void alertFactionOnSpotted(int ownFactionIndex, float alertCloseFactionRadius, Ref<SceneObject> target,
                               Vec3 alertPosition);

    /// Changes only how the own faction regards the other, and makes its members judge the characters around anew.
    void changeFactionRelation(int ownFactionIndex, const std::string& otherFactionName, relationType relation);
    /// Makes every member of the own faction forget its targets and be detected anew.
    void removeEnemiesFromNewFriendFaction(int ownFactionIndex);
    /// The same for the first member of that faction whose character is at that transform.
    void removeEnemiesFromCharacter(int ownFactionIndex, Ref<Transform> characterTransform);

    /// -1 when no faction has that name.
    int getFactionIndex(const std::string& factionName);
    bool checkIfFactionExists(const std::string& factionName);
    bool checkIfFactionExistsInStringList(const std::string& factionName);
    /// True also for the faction's own name.
    bool factionContainsRelation(int factionIndex, const std::string& factionName);

    // Scene set-up.
    void addFaction();
    void removeFaction(int factionIndex);
    List<std::string> getFactionStringList();
    void updateFactionListNames();
    /// Brings the relation lists in line with the factions, logging each change.
    void updateFactionsList();
    void updateComponent();

private:
    /// Drops the members that were destroyed; the walks over members go through it.
    void removeDestroyedMembers();
    /// The first relation of the own faction with that name, or null.
    relationInfo* findRelation(int ownFactionIndex, const std::string& otherFactionName);
    bool isOwnFaction(int ownFactionIndex, const std::string& factionName) const;
    static void sendToCharacter(characterFactionManager& member, std::string_view message, Ref<SceneObject> argument);
};

}  // namespace Velmora

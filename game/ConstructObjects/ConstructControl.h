#pragma once

#include "game/ConstructObjects/ConstructType.h"
#include "game/ConstructObjects/DeckBase.h"
#include "game/ConstructObjects/ManagerSystem.h"

namespace ScreenJoystick_Pelvar {
class ScreenJoystick;
}

namespace Quillmark {

class UIDestroyButton;

class ConstructControlSetting : public engine::Asset {
public:
    float salesPercentage = 0.6f;  ///< The part of its price that a removed object pays back.
    Ref<SceneObject> createHologramPrefab;  ///< Carries a `CreateHologram`.
    Ref<SceneObject> destroyHologramPrefab;  ///< Carries a `DestroyHologram`.

    float SalesPercentage() const { return salesPercentage; }
    Ref<SceneObject> CreateHologramPrefab() const { return createHologramPrefab; }
    Ref<SceneObject> DestroyHologramPrefab() const { return destroyHologramPrefab; }
};

/// Builds the chosen catalogue entry where the centre of the view points, or sells what stands there.
/// Place it among the objects that are active in construct mode only.
class ConstructControl : public engine::Component {
public:
    using Entry = Shared<DeckBase::PrefabConstruct>;

    static constexpr float HightCreateEnemy = 0.75f;  ///< Metres by which a restored NPC body is lifted.
    static constexpr float ANGLE_ROTATE = 45;
    static constexpr float TIME_UPDATE = 0.12f;  ///< Real seconds between looks.
    static constexpr float HALF = 0.5f;
    static constexpr float SCALE_NORM = 0.01f;  ///< Makes a point on a surface round to the camera's side of it.

    Ref<ScreenJoystick_Pelvar::ScreenJoystick> leftScreenJoystick;  ///< Not read, nor is the next.
    Ref<ScreenJoystick_Pelvar::ScreenJoystick> rightScreenJoystick;
    Ref<UIDestroyButton> destroyButton;
    Ref<Transform> transformCreate;  ///< The parent of the holograms and of all that is built.
    LayerMask layerMask;
    Shared<ConstructControlSetting> setting;
    /// Optional; stands in the sell button's place while nothing in view can be sold, and says why when it is pressed.
    Ref<engine::Button> unsoldButton;
    Ref<SceneObject> nothingToSell;  ///< Optional; what that button shows.
    float nothingToSellTime = 2.5f;  ///< Seconds that it shows.

    /// The object, its catalogue id and its group.
    static inline Event<Ref<SceneObject>, int, int> OnCreateObjectStaticEvent;
    static inline Event<Ref<SceneObject>> OnDestroyObjectStaticEvent;

    void Construct(Shared<engine::Container> container, Shared<IAnalyticsProvider> analyticsProvider,
                   Shared<CashCoinsModule> cashCoinsModule, Shared<WorldSystemModule> worldSystemModule);

    Quillmark::ConstructType ConstructType() const { return constructType; }
    void SetConstructType(Quillmark::ConstructType type);
    static Vec2 ScreenPos();
    /// To whole metres, and a little above.
    static Vec3 AdjustmentGrid(Vec3 position);

    void OnActiveConstructUnit(Entry entry);
    bool CreateHologram();
    void DestroyCreateHologram();
    void OnClickRotateButton() { turnHologram({0, ANGLE_ROTATE, 0}); }
    void OnClickRotate2Button() { turnHologram({2 * ANGLE_ROTATE, 0, 0}); }
    void OnClickApplyCreateButton();
    bool CreateConstruct();

    void OnClickApplyDestroyButton();
    /// Sells a recorded object.
    void DestroyObject(Ref<SceneObject> sold);
    /// The refund, or -1. An object whose entry has left the catalogue is removed on the spot.
    float GetSalesPercentageCashCoins(Ref<SceneObject> priced);
    float GetSalesPercentageCashCoins(Entry entry) const;

    /// Clicks the button that builds, or sells, what the dot marks, or the one that says why nothing is sold.
    void ClickShownButton();

    void OnClickSwitchTypeButtonUIManagerSystem(ManagerSystem::ManagerType type);
    void OnClickDestroyBytton(Quillmark::ConstructType type) { SetConstructType(type); }

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    Routine UpdateHologram();
    std::optional<engine::RayHit> castCentreRay() const;
    /// As `castCentreRay`, past the characters that it meets nearer than `wholeViewDistance`: where the preview of
    /// what is chosen goes.
    std::optional<engine::RayHit> castPlacementRay() const;
    /// Metres from `view` at which the whole of the preview fits in its picture, by the box round its solids.
    float wholeViewDistance(const engine::Camera& view) const;
    void followView();
    static Vec3 gridPointBefore(const engine::RayHit& hit);
    void offerForRemoval(const std::optional<engine::RayHit>& hit);
    /// The nearest built object whose picture `view` meets within `reach` metres, or that stands on the spot `met`;
    /// `reach` becomes its distance.
    Ref<SceneObject> builtInView(const engine::Ray& view, std::optional<Vec3> met, float& reach) const;
    /// The stand-in for the sell button, while there is nothing to sell.
    void showUnsold();
    void sayNothingToSell();
    Routine hideNothingToSellLater();
    void clearHighlight();
    void turnHologram(Vec3 degrees);
    /// Whether what the hologram shows would stand clear of the player and the NPCs; for a trap, of other traps; of
    /// cars, loose things, the location's own pieces and its scenery; and, for a body that physics moves, of everything
    /// solid but the ground below it, and on ground that holds it. Pieces that the player built are built into each
    /// other on purpose.
    bool hasRoom() const;
    /// Whether a part of it would stand in something that is neither the ground or what is fixed at its foot, nor a
    /// character, nor, for a piece, a piece that the player built: it would shove a car or a crate aside, stand on
    /// the base of a loose cone, or stand through a prop, a tree or a house.
    bool standsInSomething() const;
    bool isInTheWay(const engine::Collider& met) const;
    /// Moved by what it meets: a thing that lies loose, not the ground or what is fixed to it.
    static bool isLoose(const engine::Collider& met);
    /// For a body: `low` and `high` are the corners of the box round its colliders, in `upright` axes from its origin.
    bool isClearAbove(Quat upright, Vec3 low, Vec3 high) const;
    bool standsOnGround(Quat upright, Vec3 low, Vec3 high) const;
    /// Whether it would hold the player, where he stood before construct mode, or an NPC inside it.
    bool standsInSomebody() const;
    /// Whether a trap would stand inside another, found or built: the two would be one tangle, each hurt and fought
    /// for itself, and the one just paid for would add nothing.
    bool standsInTrap() const;
    bool isOwnPart(const engine::Collider& collider) const;
    /// Says "No room here" while it is so. Right after a build the hologram stands in what was built, and says it only
    /// once the view has moved or a click has been refused: a click that built something says nothing else. Its copy
    /// is hidden, so that what was built shows as it is, till the view moves, the entry is turned or a click asks where
    /// the next one would stand.
    void showRoom();
    /// A body that physics moves is shown where it comes to rest: aimed past the top of a crate or at the face of a
    /// wall, it would hang in the air and drop when built. Over nothing within reach it stays, and falls as before.
    /// Aimed at a character, anything goes down to the ground under him.
    void settleOnGround(bool onCharacter);
    /// A body aimed at the face of a wall is put before it, as near as the grid lets, rather than half in the wall
    /// with its other half reaching back round the camera: what the dot marks is where its side stands.
    void standOffFace(const engine::RayHit& hit);
    /// The corners of the solid colliders of the copy in the hologram, in the world.
    std::vector<Vec3> solidCornersOfCopy() const;
    /// Hides the hologram while the group shown has nothing to choose, and brings it back when it has.
    void showGroup(bool offersCards);
    bool viewHasMovedSinceBuild() const;
    void makeRoomInGroup(WorldSystem& world, int group);
    static void remove(WorldSystem& world, Ref<SceneObject> removed);

    Quillmark::ConstructType constructType = Quillmark::ConstructType::Create;
    Shared<engine::Container> _container;
    Shared<IAnalyticsProvider> _analyticsProvider;
    Shared<CashCoinsModule> _cashCoinsModule;
    Shared<WorldSystemModule> _worldSystemModule;
    RoutineHandle updating;
    Entry currentPrefabConstruct;
    Ref<SceneObject> createHologramObj;
    Ref<SceneObject> destroyHologramObj;
    Ref<SceneObject> createObj;  ///< The copy inside the hologram; after a build, what was built.
    Ref<SceneObject> hologramCopy;  ///< The copy inside the hologram, also after a build.
    Ref<SceneObject> destroyObject;  ///< What is offered for removal.
    bool offered = false;  ///< The sell button is out for `destroyObject`.
    RoutineHandle noticeTimer;
    Vec3 hologramAngles;
    Quat rotateObj;
    bool needsRoom = false;  ///< The chosen entry is a body that physics moves.
    bool placesTrap = false;  ///< The chosen entry is a trap.
    bool placesPiece = false;  ///< The chosen entry is a piece to build with: neither a body, nor a unit of any kind.
    LayerMask metLayers;  ///< What the chosen entry would collide with.
    bool quietAfterBuild = false;
    bool copyHidden = false;
    /// The centre of the view meets nothing, such as the hills beyond the map: the last place stays in sight, with
    /// its buttons, and says that it has no room.
    bool aimedAtNothing = false;
    bool placedOnce = false;  ///< The hologram has stood where the view pointed, since its entry was chosen.
    bool groupOffersNothing = false;  ///< The group shown has no card to choose, and so nothing is previewed.
    Vec3 builtFrom;  ///< Where the camera was at the last build.
    Quat builtFacing;
};

}  // namespace Quillmark

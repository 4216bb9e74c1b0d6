#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;
using Manager = meleeWeaponsGrabbedManager;

bool Manager::checkMeleeWeaponToUse(const std::string&, bool) {
    notBuilt();
    return false;
}

void Manager::drawRandomWeaponFromPrefabList(const std::string&) {
    notBuilt();
}

void Manager::drawNextWeaponAvailable() {
    notBuilt();
}

int Manager::getCurrentNumberOfWeaponsAvailable() {
    notBuilt();
    return 0;
}

void Manager::inputSetWeaponByIndex(int) {
    notBuilt();
}

void Manager::checkWeaponByNumber(int) {
    notBuilt();
}

void Manager::keepWeapon(int) {
    notBuilt();
}

void Manager::confirmToDrawNextWeapon(bool, Shared<Manager::meleeWeaponGrabbedInfo>) {
    notBuilt();
}

void Manager::checkIfDrawWeapon() {
    notBuilt();
}

void Manager::inputDrawOrKeepMeleeWeapon() {
    notBuilt();
}

void Manager::drawOrKeepMeleeWeapon(bool) {
    notBuilt();
}

void Manager::drawOrKeepMeleeWeaponWithoutCheckingInputActive() {
    notBuilt();
}

void Manager::drawMeleeWeaponGrabbedCheckingAnimationDelay() {
    notBuilt();
}

void Manager::keepWeaponExternally(bool) {
    notBuilt();
}

void Manager::checkToKeepWeapon() {
    notBuilt();
}

void Manager::checkToKeepWeaponWithoutCheckingInputActive() {
    notBuilt();
}

void Manager::setCheckDrawKeepWeaponAnimationPauseState(bool) {
    notBuilt();
}

void Manager::enableOrDisableMeleeWeaponsGrabbedManager(bool) {
    notBuilt();
}

void Manager::checkToDropWeaponFromList(const std::string&) {
    notBuilt();
}

void Manager::disableCurrentMeleeWeapon(const std::string&) {
    notBuilt();
}

void Manager::checkEventOnWeaponStolen() {
    notBuilt();
}

void Manager::setInitialWeaponsList() {
    notBuilt();
}

Shared<Manager::meleeWeaponPrefabInfo> Manager::getWeaponPrefabByName(const std::string&) const {
    notBuilt();
    return {};
}

bool Manager::checkIfCanUseMeleeWeaponPrefabByName(const std::string&) const {
    notBuilt();
    return false;
}

bool Manager::isGrabObjectsEnabled() const {
    notBuilt();
    return false;
}

bool Manager::isCarryingRegularPhysicalObject() const {
    notBuilt();
    return false;
}

bool Manager::isCurrentWeaponThrown() const {
    notBuilt();
    return false;
}

float Manager::getLastTimeDrawMeleeWeapon() const {
    notBuilt();
    return 0;
}

Ref<Transform> Manager::getCurrentGrabbedObjectTransform() const {
    notBuilt();
    return {};
}

std::string Manager::getCurrentWeaponName() const {
    notBuilt();
    return {};
}

std::string Manager::getCurrentWeaponActiveName() const {
    notBuilt();
    return {};
}

Ref<SceneObject> Manager::getCurrentWeaponMeshByName(const std::string&) const {
    notBuilt();
    return {};
}

bool Manager::isWeaponInGrabbedInfoList(const std::string&) const {
    notBuilt();
    return false;
}

Ref<grabPhysicalObjectMeleeAttackSystem> Manager::getWeaponGrabbedByName(const std::string&) const {
    notBuilt();
    return {};
}

void Manager::disableIsCurrentWeaponStateOnAllWeapons() {
    notBuilt();
}

bool Manager::canSaveWeaponList() const {
    notBuilt();
    return false;
}

List<Manager::savedWeapon> Manager::getWeaponListToSave() const {
    notBuilt();
    return {};
}

void Manager::loadWeaponList(const List<Manager::savedWeapon>&) {
    notBuilt();
}

bool Manager::setShieldActiveState(bool, const std::string&) {
    notBuilt();
    return false;
}

bool Manager::equipShield(const std::string&) {
    notBuilt();
    return false;
}

bool Manager::unequipeShield(const std::string&) {
    notBuilt();
    return false;
}

void Manager::toggleDrawOrSheatheShield(const std::string&) {
    notBuilt();
}

void Manager::drawOrSheatheShield(bool, const std::string&) {
    notBuilt();
}

void Manager::checkEquipShieldIfNotCarryingPreviously() {
    notBuilt();
}

std::string Manager::getCurrentShieldName() const {
    notBuilt();
    return {};
}

std::string Manager::getEmptyWeaponToUseOnlyShield() const {
    notBuilt();
    return {};
}

void Manager::checkObjectMeshToEnableOrDisable(bool, Shared<Manager::meleeWeaponGrabbedInfo>) {
    notBuilt();
}

bool Manager::checkIfHideWeaponMeshWhenNotUsed(bool) const {
    notBuilt();
    return false;
}

void Manager::enableOrDisableMeleeWeaponMeshOnCharacterBodyByNameAndInstantiateMesh(bool, const std::string&) {
    notBuilt();
}

void Manager::enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(bool, const std::string&) {
    notBuilt();
}

void Manager::enableOrDisableMeleeWeaponMeshesOnCharacterBody(bool) {
    notBuilt();
}

void Manager::enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(bool) {
    notBuilt();
}

void Manager::enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(bool) {
    notBuilt();
}

void Manager::updateDurabilityAmountStateOnAllObjects() {
    notBuilt();
}

void Manager::updateDurabilityAmountStateOnObjectByName(const std::string&) {
    notBuilt();
}

float Manager::getDurabilityAmountStateOnObjectByName(const std::string&) {
    notBuilt();
    return 0;
}

float Manager::getDurabilityAmountStateOnObjectShieldByName(const std::string&) {
    notBuilt();
    return 0;
}

void Manager::initializeDurabilityValue(float, const std::string&) {
    notBuilt();
}

void Manager::initializeDurabilityValueOnShield(float, const std::string&) {
    notBuilt();
}

void Manager::repairObjectFully(const std::string&) {
    notBuilt();
}

void Manager::repairObjectShieldFully(const std::string&) {
    notBuilt();
}

void Manager::breakFullDurabilityOnCurrentWeapon() {
    notBuilt();
}

void Manager::breakFullDurabilityOnCurrentShield() {
    notBuilt();
}

bool Manager::checkDurabilityOnBlockWithShield(float) {
    notBuilt();
    return false;
}

bool Manager::equipMeleeWeapon(const std::string&, bool) {
    notBuilt();
    return false;
}

bool Manager::unEquipMeleeWeapon(const std::string&, bool) {
    notBuilt();
    return false;
}

bool Manager::checkWeaponToSelectOnQuickAccessSlots(const std::string&) {
    notBuilt();
    return false;
}

void Manager::updateQuickAccesSlotOnInventory(const std::string&) {
    notBuilt();
}

bool Manager::checkIfReturnThrowWeaponOrDropItExternally() {
    notBuilt();
    return false;
}

void Manager::addNewMeleeWeaponPrefab(Ref<SceneObject>, const std::string&) {
    notBuilt();
}

void Manager::addNewMeleeShieldPrefab(Ref<SceneObject>, const std::string&) {
    notBuilt();
}

void Manager::checkStartWeapon() {
    notBuilt();
}

bool Manager::canUseInput() const {
    notBuilt();
    return false;
}

bool Manager::hidesSheathedCopy(const Manager::meleeWeaponGrabbedInfo&) const {
    notBuilt();
    return false;
}

void Manager::showSheathedCopy(Shared<Manager::meleeWeaponGrabbedInfo>, bool) {
    notBuilt();
}

int Manager::entryIndexByName(const std::string&) const {
    notBuilt();
    return 0;
}

int Manager::prefabIndexByName(const std::string&) const {
    notBuilt();
    return 0;
}

Ref<SceneObject> Manager::createWeapon(const Manager::meleeWeaponPrefabInfo&) {
    notBuilt();
    return {};
}

void Manager::handOver(Ref<SceneObject>) {
    notBuilt();
}

void Manager::takeBack(Ref<SceneObject>) {
    notBuilt();
}

void Manager::putDown(Manager::meleeWeaponGrabbedInfo&) {
    notBuilt();
}

bool Manager::checksDurability() const {
    notBuilt();
    return false;
}

bool Manager::checksDurabilityOnBlock() const {
    notBuilt();
    return false;
}

void Manager::debugPrint(const std::string&) const {
    notBuilt();
}

Routine Manager::activateDrawkeepMeleeWeaponAnimation(Shared<Manager::meleeWeaponGrabbedInfo>, bool) {
    notBuilt();
    co_return;
}

Routine Manager::drawAfterAnimationDelay() {
    notBuilt();
    co_return;
}

void Manager::checkWeaponToStore(const std::string&, Ref<SceneObject>) {
    notBuilt();
}

bool Manager::characterIsCarryingWeapon() const {
    notBuilt();
    return false;
}

void Manager::onStart() {
    notBuilt();
}

void Manager::onUpdate() {
    notBuilt();
}

}  // namespace Velmora

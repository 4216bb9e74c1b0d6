/*
 * Passes the agent's orders and questions on to its walker, which the world's crowd moves while
 * the component is enabled. Most calls ask `isOnMesh` first, which makes the walker locate itself,
 * so an agent off the mesh refuses the order or reports nothing. Each agent owns one walker for
 * its whole life; enabling only enters it in the crowd.
 */
#include "engine/Navigation/NavigationAgent.h"

#include "engine/Navigation/Navigation.h"
#include "engine/Navigation/Private/NavigationWorld.h"
#include "engine/Navigation/Private/Walker.h"
#include "engine/Scene/Scene.h"

namespace engine {

NavigationAgent::NavigationAgent() : walker(std::make_unique<Walker>(*this)) {}

NavigationAgent::~NavigationAgent() = default;

void NavigationAgent::onEnable() {
    NavigationWorld::get().crowd.add(*walker);
}

void NavigationAgent::onDisable() {
    NavigationWorld::get().crowd.remove(*walker);
    walker->leaveMesh();
}

bool NavigationAgent::isOnMesh() const {
    return walker->locate();
}

// The transform is written before the walker leaves the mesh, so that the closing `isOnMesh` looks
// for the mesh at the new place.
bool NavigationAgent::warp(Vec3 position) {
    transform().setPosition(position);
    walker->leaveMesh();
    return isOnMesh();
}

bool NavigationAgent::setDestination(Vec3 destination) {
    return isOnMesh() && walker->setDestination(destination);
}

Vec3 NavigationAgent::destination() const {
    // `hasPath` guards the dereference: the walker's destination is optional.
    return hasPath() ? *walker->destination() : transform().position();
}

bool NavigationAgent::hasPath() const {
    return pathStatus() != PathStatus::Invalid;
}

PathStatus NavigationAgent::pathStatus() const {
    return isOnMesh() ? walker->pathStatus() : PathStatus::Invalid;
}

NavigationPath NavigationAgent::path() const {
    return isOnMesh() ? walker->path() : NavigationPath{};
}

float NavigationAgent::remainingDistance() const {
    return path().length();
}

void NavigationAgent::resetPath() {
    walker->resetPath();
}

NavigationPath NavigationAgent::findPath(Vec3 to) const {
    // The object floats `baseOffset` above the mesh. With an offset of 1 and the object at height
    // 3, the path starts from height 2.
    return Navigation::findPath(transform().position() - Vec3::up * baseOffset, to, areaMask);
}

Vec3 NavigationAgent::velocity() const {
    return walker->velocity;
}

void NavigationAgent::setVelocity(Vec3 velocity) {
    // A velocity with an infinite or NaN part is ignored whole; otherwise only its level part is
    // kept.
    if (velocity.isFinite() && isOnMesh()) walker->velocity = velocity.withY(0);
}

Vec3 NavigationAgent::desiredVelocity() const {
    return walker->desiredVelocity;
}

bool NavigationAgent::isOnLink() const {
    return isOnMesh() && walker->link().has_value();
}

LinkCrossing NavigationAgent::currentLink() const {
    return isOnLink() ? *walker->link() : LinkCrossing{};
}

void NavigationAgent::completeLink() {
    if (isOnMesh()) walker->completeLink();
}

}  // namespace engine

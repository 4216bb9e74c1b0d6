#include "framework/AI/navigationMeshWalker.h"

#include "engine/Navigation/NavigationAgent.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

navigationMeshWalker::navigationMeshWalker() = default;
navigationMeshWalker::~navigationMeshWalker() = default;

void navigationMeshWalker::setCharacterStates(bool, bool, bool, bool) {
    notBuilt();
}
void navigationMeshWalker::enableCustomNavMeshSpeed(float) {
    notBuilt();
}
void navigationMeshWalker::disableCustomNavMeshSpeed() {
    notBuilt();
}
void navigationMeshWalker::enableCustomMinDistance(float) {
    notBuilt();
}
void navigationMeshWalker::disableCustomMinDistance() {
    notBuilt();
}
bool navigationMeshWalker::updateCurrentNavMeshPath(Vec3) {
    notBuilt();
    return false;
}
void navigationMeshWalker::setAgentDestination(Vec3) {
    notBuilt();
}
void navigationMeshWalker::recalculatePath() {
    notBuilt();
}
void navigationMeshWalker::jumpEnded() {
    notBuilt();
}
Ref<Transform> navigationMeshWalker::walkerTransform() const {
    return Ref<Transform>(transform());
}
Vec3 navigationMeshWalker::walkerPosition() const {
    return walkerTransform()->position();
}
void navigationMeshWalker::placeAgentOnCharacter() {}
void navigationMeshWalker::warpAgentToCharacter() {}
void navigationMeshWalker::stopFollowing() {}
void navigationMeshWalker::startResumeCheck() {}
bool navigationMeshWalker::checkOffMeshLinkJump(bool) {
    return false;
}
float navigationMeshWalker::approachFactor(float) {
    return 1;
}
void navigationMeshWalker::scanForObstacles(Vec3, const obstacleTurns&, bool, bool) {}
Vec3 navigationMeshWalker::turned(Vec3 direction, float) const {
    return direction;
}
void navigationMeshWalker::showPathLine(bool) {}
void navigationMeshWalker::makePathLine() {}
Color navigationMeshWalker::pathColor() const {
    return {};
}
Routine navigationMeshWalker::resumeAfterAFrame() {
    co_return;
}

}  // namespace Velmora

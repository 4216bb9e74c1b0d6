/*
 * Copies position, rotation and local scale between a transform and its record. Save may switch to
 * a child that carries a ZombieBehaviour, whereas Load writes to the very transform it is given.
 */
#include "game/DataSystem/DataTransform.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/AI/ZombieBehaviour.h"

using namespace engine;

namespace Quillmark {

void DataTransform::Save(Ref<Transform> tr) {
    if (const Ref<ZombieBehaviour> npc = tr->getComponentInChildren<ZombieBehaviour>()) tr = npc->transform();
    pos = tr->position();
    rot = tr->rotation();
    scale = tr->localScale();
}

void DataTransform::Load(Ref<Transform> tr) const {
    tr->setPose(pos, rot);
    tr->setLocalScale(scale);
}

}  // namespace Quillmark

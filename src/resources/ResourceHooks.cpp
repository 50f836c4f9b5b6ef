/*
 * Resets spring bones across a whole hierarchy; a null object does nothing.
 */
#include "resources/ResourceHooks.h"

#include "resources/SceneWalk.h"

void ResetSpringBones(plaf::GameObject* go) {
    if (!go) return;
    for (SpringBoneBase* bone : scenewalk::ComponentsInChildren<SpringBoneBase>(*go, true)) bone->ResetBone();
}

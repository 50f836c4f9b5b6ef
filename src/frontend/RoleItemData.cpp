/*
 * Records that the model's parts are loaded, then resets its spring bones.
 */
#include "frontend/RoleItemData.h"

#include "platform/GameObject.h"
#include "resources/ResourceHooks.h"
#include "ui/ports/PresentationPort.h"

void RoleItemData::FashionComplete() {
    isLoaded = true;
    ResetSpringBones(GetGameObject());
}

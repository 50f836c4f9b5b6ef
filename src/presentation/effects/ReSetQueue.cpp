/*
 * Walks the active sprite renderers once and writes mQueue to their materials; sprites added later
 * keep their own queue.
 */
#include "presentation/effects/ReSetQueue.h"

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "resources/SceneWalk.h"

void ReSetQueue::OnFirstFrame() {
    for (plaf::SpriteRenderer* sprite : scenewalk::ComponentsInChildren<plaf::SpriteRenderer>(*GetGameObject(), false))
        if (auto material = sprite->GetMaterial()) material->renderQueue = mQueue;
}

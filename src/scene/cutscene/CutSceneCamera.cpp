/*
 * Makes the main camera follow an animated object: Awake disables the object's own camera and
 * remembers the main one, and each late frame copies the pose and field of view across.
 */
#include "scene/cutscene/CutSceneCamera.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "scene/CutSceneManager.h"
#include "scene/camera/CameraCullDistance.h"

void CutSceneCamera::Awake() {
    if (plaf::Camera* own = GetGameObject()->GetComponent<plaf::Camera>()) own->SetEnabled(false);
    plaf::Camera* main = plaf::Camera::Main();
    // Looked up once; if that camera goes away, the late frame does nothing.
    m_MainCamera = main;
    if (main)
        if (auto* cull = main->GetGameObject()->GetComponent<CameraCullDistance>()) cull->SetToCutSceneDistance();
}

void CutSceneCamera::OnLateFrame() {
    plaf::Camera* main = m_MainCamera.Get();
    if (CutSceneManager::IsLoadingCutScene() || !main) return;
    plaf::Transform& target = main->GetTransform();
    target.SetPosition(GetTransform().Position());
    target.SetRotation(GetTransform().Rotation());
    main->fieldOfView = fov;
}

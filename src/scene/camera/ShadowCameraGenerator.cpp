/*
 * Builds a shadow camera once, at creation, from the settings of the projector on the same object;
 * without a projector it logs an error and creates nothing.
 */
#include "scene/camera/ShadowCameraGenerator.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Projector.h"
#include "platform/RenderTexture.h"
#include "platform/Shader.h"

void ShadowCameraGenerator::OnCreated() {
    plaf::GameObject& object = *GetGameObject();
    plaf::Projector* projector = object.GetComponent<plaf::Projector>();
    if (!projector) {
        plaf::Log::Error("ShadowCameraGenerator needs a projector on " + object.Name());
        return;
    }
    plaf::Camera* camera = object.AddComponent<plaf::Camera>();
    if (!camera) return;
    // The camera draws exactly the layers the projector ignores, so the objects that cast the
    // shadow do not have it projected onto themselves.
    camera->cullingMask = projector->ignoreLayers;
    camera->orthographic = true;
    camera->orthographicSize = projector->orthographicSize;
    camera->clearFlags = plaf::CameraClearFlags::SolidColor;
    // Zero alpha marks the pixels no caster covers.
    camera->backgroundColor = {1, 1, 1, 0};
    _renderTex = std::make_shared<plaf::RenderTexture>(1024, 1024, 0, plaf::RenderTextureFormat::ARGB32);
    _renderTex->name = "_ShadowTex " + object.Name();
    camera->targetTexture = _renderTex;
    camera->SetReplacementShader(plaf::Shader::Find("Unlit/ReplaceShadowRender"), "");
    if (projector->material) projector->material->SetTexture("_ShadowTex", _renderTex->name);
}

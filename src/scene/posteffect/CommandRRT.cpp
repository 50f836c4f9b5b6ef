/*
 * Redirects the camera into a colour and a depth target sized to the screen, and puts them in
 * place again whenever that size changes. The stored pixel size doubles as the validity mark:
 * CreateRRT runs every frame and returns early while it matches, and InValid sets it to zero so
 * that the next frame after enabling builds anew.
 */
#include "scene/posteffect/CommandRRT.h"

#include "platform/Camera.h"
#include "platform/CommandBuffer.h"
#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/RenderTexture.h"

void CommandRRT::OnFirstFrame() {
    myCamera = GetGameObject()->GetComponent<plaf::Camera>();
    // Must be read before CreateRRT clears the camera's target, or InValid would have nothing to
    // give back.
    if (myCamera) targetTexture = myCamera->targetTexture;
}

void CommandRRT::CreateRRT() {
    const plaf::DeviceInfo& device = plaf::DeviceInfo::Current();
    plaf::Camera* camera = myCamera.Get();
    if (!camera || (m_pixelWidth == device.screenWidth && m_pixelHeight == device.screenHeight)) return;
    m_pixelWidth = device.screenWidth;
    m_pixelHeight = device.screenHeight;
    depthRT = std::make_shared<plaf::RenderTexture>(m_pixelWidth, m_pixelHeight, 24, plaf::RenderTextureFormat::Depth);
    depthRT->name = "depthRT";
    colorRT = std::make_shared<plaf::RenderTexture>(m_pixelWidth, m_pixelHeight, 0);
    colorRT->name = "colorRT";
    camera->targetTexture.reset();
    camera->SetTargetBuffers(colorRT, depthRT);
    // The old list names the previous depth target, so it has to leave the camera before its
    // successor is added; otherwise both would run at the same event.
    if (copyDepth) camera->RemoveCommandBuffer(plaf::CameraEvent::BeforeForwardAlpha, copyDepth);
    copyDepth = std::make_shared<plaf::CommandBuffer>();
    copyDepth->name = "copydepth";
    copyDepth->SetGlobalTexture("_CameraCustomDepthTexture", depthRT);
    camera->AddCommandBuffer(plaf::CameraEvent::BeforeForwardAlpha, copyDepth);
}

void CommandRRT::InValid() {
    m_pixelWidth = m_pixelHeight = 0;
    depthRT.reset();
    colorRT.reset();
    plaf::Camera* camera = myCamera.Get();
    if (camera) {
        if (copyDepth) camera->RemoveCommandBuffer(plaf::CameraEvent::BeforeForwardAlpha, copyDepth);
        camera->SetTargetBuffers(nullptr, nullptr);
        camera->targetTexture = targetTexture;
    }
    copyDepth.reset();
}

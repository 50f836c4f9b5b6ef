// A window picture given by a URL: the resource manager's web-picture cache fetches it once
// into the persistent folder and loads it from there (ResourceManager::LoadWebTexture). It
// draws through the texture widget on its own object, sized by the size rule after each load.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/TextureData.h"

struct LoadedObject;
class LoadFinishedProcessor;

class UIWebTexture : public plaf::Component {
public:
    // Template fields.
    int m_Depth = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_bToDoScale = false;

    std::string m_url;
    // Told after each load whether a texture was set.
    std::function<void(bool)> onLoadFinished;
    plaf::Ref<plaf::UITextureData> m_Texture;

    // Loads the picture unless it already shows it (then onLoadFinished(true) at once).
    void LoadWebTexture(const std::string& url);
    void SetTexture();
    void UnloadTexture();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void _RealLoadTexture(const std::string& url);
    void LoadFinishedCallback(const LoadedObject& obj, LoadFinishedProcessor& params);
    // The widget on this object; added when missing and `add` is set.
    plaf::UITextureData* Widget(bool add);
};

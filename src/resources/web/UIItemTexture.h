// A window picture loaded by path from the "Texture/" bundles: window pictures
// ("Texture/uitexture/" + path), operating-event pictures ("operate_activity/" + path) and
// mini-map images ("Texture/mapbound/" + scene id). It draws through the texture widget on
// its own object, sized by the size rule after each load; a row of the texture settings
// table (uiitemtexturesetting) for the asset name gives the size instead of the template.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/TextureData.h"

struct LoadedObject;
class LoadFinishedProcessor;

class UIItemTexture : public plaf::Component {
public:
    using LoadCallBack = std::function<void(plaf::UITextureData* texture)>;

    // Template fields.
    int m_Depth = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_bToDoScale = false;
    bool m_dynamicShow = false;  // enabling does not reload the picture
    plaf::UITextureData::Flip filp = plaf::UITextureData::Flip::Nothing;
    plaf::UITextureData::Type type = plaf::UITextureData::Type::Simple;
    bool isMakePixelPerfect = false;

    // The path shown or being loaded, in lower case, with its folder prefix when one was added.
    std::string m_path;
    // The folder of the asset name that the path was loaded from (a re-enable loads it again).
    std::string m_assetFolder = "Texture/uitexture/";
    // The caller's callback of the current load; cleared once called.
    LoadCallBack callBack;
    plaf::Ref<plaf::UITextureData> m_Texture;

    void LoadBoundUI(const std::string& path, LoadCallBack callBack);
    void LoadOperateActivityBoundUI(const std::string& path);
    void LoadMiniMapBoundUI(const std::string& path, LoadCallBack callBack);
    void SetTexture();
    // Fits the picture to the screen from the next SetTexture on.
    void ScaleToScreenSize() { m_bToDoScale = true; }
    void UnloadBoundUI();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Whether the widget already shows `path`.
    bool Shows(const std::string& path);
    void _RealLoadBoundUI(const std::string& path);
    void _RealLoadMiniMap(const std::string& path);
    // Unloads, takes the path and its table size, and loads `assetName` into the widget.
    void LoadInto(const std::string& path, const std::string& assetName);
    void LoadFinishedCallback(const LoadedObject& obj, LoadFinishedProcessor& params);
    plaf::UITextureData* Widget(bool add);
};

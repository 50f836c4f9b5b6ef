/*
 * Loads window pictures by path and shows them through a texture widget on the same object. The
 * public loads build an asset name and end in LoadInto, which unloads the old picture, notes the
 * path and size and starts the load; LoadFinishedCallback then sets the texture, applies the size
 * rule and calls the caller back. Disabling drops the texture but keeps m_path and m_assetFolder,
 * from which enabling loads it again.
 */
#include "resources/web/UIItemTexture.h"

#include <algorithm>
#include <cctype>

#include "data/DataManager.h"
#include "data/rows/InterfaceRows.h"
#include "resources/LoadFinishedProcessor.h"
#include "resources/ResourceManager.h"
#include "resources/web/UITextureSupport.h"

namespace {
std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

plaf::UITextureData* UIItemTexture::Widget(bool add) { return TextureWidgetOf(*this, m_Texture, add); }

bool UIItemTexture::Shows(const std::string& path) {
    plaf::UITextureData* widget = Widget(false);
    return widget && widget->mainTexture && m_path == path;
}

void UIItemTexture::LoadBoundUI(const std::string& path, LoadCallBack cb) {
    callBack = std::move(cb);
    if (!Shows(path)) _RealLoadBoundUI(path);
}

void UIItemTexture::LoadOperateActivityBoundUI(const std::string& path) {
    // For "banner" m_path becomes "operate_activity/banner" and the asset name
    // "Texture/uitexture/operate_activity/banner".
    const std::string prefixed = "operate_activity/" + path;
    if (!Shows(prefixed)) _RealLoadBoundUI(prefixed);
}

void UIItemTexture::LoadMiniMapBoundUI(const std::string& path, LoadCallBack cb) {
    // Every request loads again, also the picture shown: the map windows rebuild their
    // markers in the callback.
    callBack = std::move(cb);
    _RealLoadMiniMap("mapbound/" + path);
}

void UIItemTexture::_RealLoadBoundUI(const std::string& path) {
    m_assetFolder = "Texture/uitexture/";
    LoadInto(path, m_assetFolder + path);
}

void UIItemTexture::_RealLoadMiniMap(const std::string& path) {
    m_assetFolder = "Texture/";
    LoadInto(path, m_assetFolder + path);
}

void UIItemTexture::LoadInto(const std::string& path, const std::string& assetName) {
    UnloadBoundUI();
    m_path = Lower(path);
    plaf::UITextureData* widget = Widget(true);
    // A table row replaces the template's size before the load starts, so SetTexture already finds
    // it; without a row m_width and m_height stay as they are.
    if (const uiitemtexturesetting* row = DataManager::GetUiitemtexturesetting(assetName)) {
        m_width = static_cast<int>(row->showtexturewidth);
        m_height = static_cast<int>(row->showtextureheight);
    }
    ResourceManager* loader = ResourceManager::Instance();
    if (!loader || !widget) return;
    // The load may end after this component is gone, so the callback holds a Ref and does nothing
    // once it is empty.
    plaf::Ref<UIItemTexture> self = this;
    loader->LoadUITexture(widget, assetName, [self](const LoadedObject& obj, LoadFinishedProcessor& params) {
        if (UIItemTexture* view = self.Get()) view->LoadFinishedCallback(obj, params);
    });
}

void UIItemTexture::LoadFinishedCallback(const LoadedObject& obj, LoadFinishedProcessor&) {
    plaf::UITextureData* widget = Widget(true);
    if (obj.IsEmpty() || !widget) return;
    widget->mainTexture = obj.As<plaf::Texture2D>();
    SetTexture();
    // The callback is moved out and the field cleared before the call, so a callback that starts
    // another load keeps the one it sets.
    LoadCallBack done = std::move(callBack);
    callBack = nullptr;
    if (done) done(widget);
}

void UIItemTexture::SetTexture() {
    plaf::UITextureData* widget = Widget(false);
    if (!widget) return;
    SizeTextureWidget(*widget, {m_width, m_height, m_Depth, isMakePixelPerfect});
    widget->flip = filp;
    widget->type = type;
    // Fitting comes last because it overrides the width or height that the size rule has just set.
    if (m_bToDoScale) FitTextureWidgetToScreen(*widget);
}

void UIItemTexture::UnloadBoundUI() {
    if (plaf::UITextureData* widget = Widget(false)) UnloadTextureWidget(*widget);
}

void UIItemTexture::OnEnabled() {
    if (m_dynamicShow || m_path.empty()) return;
    plaf::UITextureData* widget = Widget(false);
    // The two kept parts give the full asset name again, such as "Texture/" + "mapbound/12".
    if (!widget || !widget->mainTexture) LoadInto(m_path, m_assetFolder + m_path);
}

void UIItemTexture::OnDisabled() {
    if (Widget(false)) UnloadBoundUI();
}

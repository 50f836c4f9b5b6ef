/*
 * Shows a picture fetched from a URL on a texture widget of the same object. A load drops the old
 * picture, notes the URL and hands the request to the resource manager; its callback sets the
 * texture, sizes it and reports the result through onLoadFinished. Disabling drops the texture but
 * keeps the URL, so enabling can load it again.
 */
#include "resources/web/UIWebTexture.h"

#include "platform/GameObject.h"
#include "resources/LoadFinishedProcessor.h"
#include "resources/ResourceManager.h"
#include "resources/web/UITextureSupport.h"

plaf::UITextureData* UIWebTexture::Widget(bool add) { return TextureWidgetOf(*this, m_Texture, add); }

void UIWebTexture::LoadWebTexture(const std::string& url) {
    plaf::UITextureData* widget = Widget(false);
    if (!widget || !widget->mainTexture || m_url != url) {
        _RealLoadTexture(url);
        return;
    }
    if (onLoadFinished) onLoadFinished(true);
}

void UIWebTexture::_RealLoadTexture(const std::string& url) {
    UnloadTexture();
    plaf::UITextureData* widget = Widget(true);
    m_url = url;
    // An empty URL only clears the picture: no request starts and onLoadFinished is not called.
    if (url.empty()) return;
    ResourceManager* loader = ResourceManager::Instance();
    if (!loader || !widget) return;
    // The Ref lets a result that arrives after the component is gone be ignored.
    plaf::Ref<UIWebTexture> self = this;
    loader->LoadWebTexture(widget, url, [self](const LoadedObject& obj, LoadFinishedProcessor& params) {
        if (UIWebTexture* view = self.Get()) {
            view->LoadFinishedCallback(obj, params);
        }
    });
}

void UIWebTexture::LoadFinishedCallback(const LoadedObject& obj, LoadFinishedProcessor&) {
    bool result = false;
    plaf::UITextureData* widget = Widget(true);
    if (!obj.IsEmpty() && widget) {
        widget->mainTexture = obj.As<plaf::Texture2D>();
        SetTexture();
        result = true;
    }
    // Failure is reported too, with false, and leaves the widget without a new texture.
    if (onLoadFinished) onLoadFinished(result);
}

void UIWebTexture::SetTexture() {
    plaf::UITextureData* widget = Widget(false);
    if (!widget) return;
    SizeTextureWidget(*widget, {m_width, m_height, m_Depth, false});
    if (m_bToDoScale) FitTextureWidgetToScreen(*widget);
}

void UIWebTexture::UnloadTexture() {
    if (plaf::UITextureData* widget = Widget(false)) UnloadTextureWidget(*widget);
}

void UIWebTexture::OnEnabled() {
    if (!m_url.empty()) _RealLoadTexture(m_url);
}

void UIWebTexture::OnDisabled() { UnloadTexture(); }

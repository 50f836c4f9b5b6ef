/*
 * Binds the template field names of both picture components to their members. Run-time state such
 * as the path, URL and callbacks is left out.
 */
#include "resources/web/WebTextureClasses.h"

#include "platform/ComponentFactory.h"
#include "resources/web/UIItemTexture.h"
#include "resources/web/UIWebTexture.h"

void RegisterWebTextureClasses() {
    auto& f = plaf::ComponentFactory::Instance();
    // The strings are the names that templates use, so renaming a member must leave its string
    // alone, "filp" included.
    f.Register<UIItemTexture>("UIItemTexture")
        .Field("m_Depth", &UIItemTexture::m_Depth)
        .Field("m_width", &UIItemTexture::m_width)
        .Field("m_height", &UIItemTexture::m_height)
        .Field("m_bToDoScale", &UIItemTexture::m_bToDoScale)
        .Field("m_dynamicShow", &UIItemTexture::m_dynamicShow)
        .Field("filp", &UIItemTexture::filp)
        .Field("type", &UIItemTexture::type)
        .Field("isMakePixelPerfect", &UIItemTexture::isMakePixelPerfect);
    // The web picture has no flip, type or pixel-perfect field to register.
    f.Register<UIWebTexture>("UIWebTexture")
        .Field("m_Depth", &UIWebTexture::m_Depth)
        .Field("m_width", &UIWebTexture::m_width)
        .Field("m_height", &UIWebTexture::m_height)
        .Field("m_bToDoScale", &UIWebTexture::m_bToDoScale);
}

/*
 * Joins the text widgets, the red-dot refresh and the icon lookup to the rest of the program
 * through the component factory and a few function slots. Install registers the component classes,
 * then fills the slots with lambdas that capture nothing and ask for their singleton at each call,
 * so no slot holds a pointer into the icon set or the red-dot tree. Uninstall nulls those same
 * slots and resets the ports of the later subsystems; it leaves the factory registrations as they
 * are.
 */
#include "ui/UiTextModule.h"

#include "app/AppGame.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/IconSetPort.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"
#include "ui/lists/RedDotManager.h"
#include "ui/ports/ChatPort.h"
#include "ui/ports/HeroControllerPort.h"
#include "ui/ports/HeroPort.h"
#include "ui/ports/HudPort.h"
#include "ui/ports/PetPort.h"
#include "ui/ports/TeamGuildPort.h"
#include "ui/ports/WelfareVipPort.h"
#include "ui/text/FaceExpression.h"
#include "ui/text/HyperlinkHelper.h"
#include "ui/text/IconSet.h"
#include "ui/text/LabelCells.h"
#include "ui/text/TextMeshEffects.h"
#include "ui/text/TextScroll.h"

namespace UiTextModule {

namespace {

using namespace CodeShare;

// Exposes a colour member as a Vector4 property, with r, g, b, a carried as x, y, z, w in that
// order both ways. Nothing is scaled or clamped: a Vector4 of (1, 0.5, 0, 1) is stored as r=1,
// g=0.5, b=0, a=1.
template <class T> void ColorField(plaf::ComponentFactory::Builder<T>& b, const char* name, plaf::UiColor T::*member) {
    b.template Property<plaf::Vector4>(
        name, [member](const T& t) { return plaf::Vector4{(t.*member).r, (t.*member).g, (t.*member).b, (t.*member).a}; },
        [member](T& t, const plaf::Vector4& c) { t.*member = plaf::UiColor{c.x, c.y, c.z, c.w}; });
}

// Adds the fields shared by the item slots before it hands the builder back, so a caller chains
// just the fields of its own class.
template <class T> plaf::ComponentFactory::Builder<T> Cell(const char* name) {
    auto b = plaf::ComponentFactory::Instance().Register<T>(name);
    ItemSlotFields(b);
    return b;
}

void RegisterClasses() {
    auto& f = plaf::ComponentFactory::Instance();
    f.Register<HyperlinkHelper>("HyperlinkHelper");
    // The names are plain strings, apart from the C++ identifiers: renaming a member still
    // compiles and leaves its registered name as it was.
    f.Register<TextScroll>("TextScroll")
        .Field("LabelTemplate", &TextScroll::LabelTemplate)
        .Field("StartPointX", &TextScroll::StartPointX)
        .Field("EndPointX", &TextScroll::EndPointX)
        .Field("SliderSpeed", &TextScroll::SliderSpeed)
        .Field("Spacing", &TextScroll::Spacing)
        .Field("m_ShowType", &TextScroll::m_ShowType)
        .Field("StartPointY", &TextScroll::StartPointY)
        .Field("EndPointY", &TextScroll::EndPointY);
    {
        // The builder needs a name here because ColorField takes it by non-const reference, which
        // a temporary cannot bind to.
        auto b = f.Register<TextMeshGradientController>("TextMeshGradientController");
        b.Field("StartIndex", &TextMeshGradientController::StartIndex)
            .Field("EndIndex", &TextMeshGradientController::EndIndex)
            .Field("tmpText", &TextMeshGradientController::tmpText);
        ColorField(b, "TopColor", &TextMeshGradientController::TopColor);
        ColorField(b, "BottomColor", &TextMeshGradientController::BottomColor);
    }
    f.Register<SpriteWidthController>("SpriteWidthController")
        .Field("CharacterIndex", &SpriteWidthController::CharacterIndex)
        .Field("CharCount", &SpriteWidthController::CharCount)
        .Field("tmpText", &SpriteWidthController::tmpText);
    f.Register<UIFaceExpression>("UIFaceExpression").Field("mAtlas", &UIFaceExpression::mAtlas);
    f.Register<UILabelExpression>("UILabelExpression").Field("mLabelParent", &UILabelExpression::mLabelParent);
    Cell<textSlot>("textSlot").Field("_text", &textSlot::_text);
    Cell<NumItemSlot>("NumItemSlot").Field("icon", &NumItemSlot::icon);
    Cell<yurk_LabelItemSlot>("yurk_LabelItemSlot")
        .Field("mLabel", &yurk_LabelItemSlot::mLabel)
        .Field("mLabel2", &yurk_LabelItemSlot::mLabel2)
        .Field("mBtnName", &yurk_LabelItemSlot::mBtnName)
        .Field("mLabel3", &yurk_LabelItemSlot::mLabel3)
        .Field("mFormat", &yurk_LabelItemSlot::mFormat);
    Cell<zov_LabelItemSlot>("zov_LabelItemSlot")
        .Field("mLabel", &zov_LabelItemSlot::mLabel)
        .Field("mSprite", &zov_LabelItemSlot::mSprite);
    Cell<wupa_StringLangItemSlot>("wupa_StringLangItemSlot").Field("lblString", &wupa_StringLangItemSlot::lblString);
}

} // namespace

void Install() {
    RegisterClasses();

    // The red-dot refresh, once a frame after event delivery, while the hero is on a map.
    AppGame::RedDotUpdateSlot = [] {
        // The slot is read again on each call, so a provider set after Install is still found. It
        // is tested before it is called, as it may be empty; an empty slot and an answer of no map
        // both skip the refresh.
        const auto& mapInfo = GameStatePort::Get().CurrentMapInfo;
        if (!mapInfo || !mapInfo()) return;
        RedDotManager::Instance().Update();
    };

    // Icons by sprite name through the icon set.
    IconSetPort& icons = IconSetPort::Get();
    icons.FindAtlasBySpriteName = [](const std::string& spriteName) -> std::optional<std::string> {
        const UIAtlasRef* atlas = IconSet::Instance().FindAtlasBySpriteName(spriteName);
        // Hands out the atlas name as a string of its own, so callers need not know UIAtlasRef; a
        // sprite that no atlas holds gives nullopt.
        return atlas ? std::optional<std::string>(atlas->name) : std::nullopt;
    };
    icons.LoadIconSet = [] { IconSet::Instance().LoadIconSet(); };
    icons.AtlasContains = [](const std::string& atlas, const std::string& spriteName) {
        return IconSet::Instance().AtlasContains(atlas, spriteName);
    };
}

void Uninstall() {
    AppGame::RedDotUpdateSlot = nullptr;
    IconSetPort& icons = IconSetPort::Get();
    icons.FindAtlasBySpriteName = nullptr;
    icons.LoadIconSet = nullptr;
    icons.AtlasContains = nullptr;
    // The ports of the later subsystems are this part's storage: emptied here, after their
    // subsystems have left.
    ChatPort::Reset();
    HeroControllerPort::Reset();
    HeroPort::Reset();
    HudPort::Reset();
    PetPort::Reset();
    TeamGuildPort::Reset();
    WelfareVipPort::Reset();
}

} // namespace UiTextModule

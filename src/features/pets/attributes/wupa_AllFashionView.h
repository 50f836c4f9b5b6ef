// The wardrobe "wupa_AllFashionView" (kind 814, hides the window below): the hero's own model
// is the preview. While it is open the camera looks at the hero from the front with the other
// world layers hidden, a touch only turns the hero, the hero stands idle, the head plates and
// the NPC speech bubbles are hidden; the previewed body, colour, weapon, effect and mount go
// to the hero's model assembly, and the mount button mounts or dismounts the preview. Closing
// undoes all of it and reloads the hero's real appearance. The five pages and what their
// toggles show belong to the pages: their handlers, the chat preview and the load callbacks
// do nothing here.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "app/AppGame.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class GameObject;
class Label;
class Sprite;
class Toggle;
}

class wupa_AllFashionView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    uint32_t m_tempModeId = 0;
    int32_t m_tempModelColor = 0;
    uint32_t m_tempMountId = 0;
    plaf::Ref<plaf::Sprite> m_sprRideMount, m_sprRideMountDown;
    uint32_t m_tempWeaponId = 0;
    plaf::Ref<plaf::Toggle> m_clothes, m_weapon, m_sfx, m_bubble, m_head;
    std::vector<IphoneXAdaptInfo> iphonexAdaptList;
    plaf::Ref<plaf::GameObject> m_gbChatPreview;
    plaf::Ref<plaf::Sprite> m_sprBubble;
    plaf::Ref<plaf::Label> m_lblBubble;
    plaf::Ref<plaf::Sprite> m_sprHead;
    bool m_isRideMount = false;
    std::optional<uint32_t> jumpItemId;
    // The pages' red points by page index (3 has none: an empty reference).
    std::vector<plaf::Ref<plaf::GameObject>> redPoints;
    // Page index to the ids a page can activate; one map for the whole process.
    static inline std::map<uint32_t, std::vector<uint32_t>> m_CanActivateDatas;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_ALL_FASHION_VIEW; }
    bool IsNeedSetLayer() override { return true; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void ParseItem(const std::any& arg);
    void DrawModel();
    void DrawWeapon(uint32_t weaponId);
    void DrawSfx(uint32_t effectId);
    void OnClickRideMount();
    void FreshMountBtn(uint32_t mountId);
    void SetRedPoints();
    void ShowChatPreview(bool shown);
    void OnClickShowFashion() {}
    void OnClickShowWeapon() {}
    void OnClickShowSfx() {}
    void OnClickShowBubble() {}
    void OnClickShowHead() {}
    void NotSetlblmodel() {}
    void Setlblmodel() {}
    void AdaptIphoneX();
    void OnClickClose();

protected:
    void Awake() override;
    void OnFirstFrame() override;
};

// One colour of a fashion.
class wupa_FashionColorItemData : public CodeShare::UIItemData {
public:
    plaf::UiColor m_Color{};
    bool m_bLocked = false;  // not yet unlocked
    bool m_bEquip = false;   // the colour worn
};

class wupa_FashionColorItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> m_sprTex;
    plaf::Ref<plaf::GameObject> m_goLock, m_goEquip, m_goLook;
    std::shared_ptr<wupa_FashionColorItemData> m_Item;

    void OnReset() override;
    void UnSelected() override;
    void OnSelected() override;
};

// The join requests view ("ApplylistPanel" of the my-team view): the players who asked to join
// the hero's team, each accepted or refused, or all refused at once; and the red-dot test of
// pending requests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"
#include "ui/UIItemSlot.h"

class NetBuffer;
namespace plaf {
class ComponentFactory;
class Label;
class Sprite;
}

// A join request as a list record.
class wupa_TeamRequestItemData : public CodeShare::UIItemData {
public:
    std::string name;
    uint8_t career = 0;
    uint32_t level = 0;
    ObjGUID requesterGuid;
    uint8_t gender = 0;

    // ObjGUID requester, string name, u8 career, u8 gender, u32 level.
    void LoadDataFormNetpack(NetBuffer& packet);
};

class wupa_teamRequestItemSlot : public CodeShare::UIItemSlot {
public:
    std::shared_ptr<wupa_TeamRequestItemData> m_Item;
    plaf::Ref<plaf::Label> m_lblName, m_lblSectName, m_lbllevel;
    plaf::Ref<plaf::Sprite> m_sprHead, m_sprSect;

    void OnReset() override;
    // Accepts (207 true); the request goes only when the answer was sent.
    void OnClickApply();
    // Refuses (207 false); the request always goes.
    void OnClickRefuse();
    // The refusal of one request: 207 false, then the request removed.
    static void Refuse(const wupa_TeamRequestItemData& request);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class wupa_teamJoinRequestView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> m_GridRequestGrid;
    plaf::Ref<plaf::GameObject> m_Hint;
    CodeShare::UIItemDataList m_RequestList;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_TEAM_JOIN_REQUEST_VIEW; }
    // Requests are pending, the hero has a team and it is not full.
    static bool CheckRedDot();

    void OnOpen() override;
    void OnClose() override;
    void OnReset() override;
    void myOnAttrDataChanged(uint32_t attrId) override { (void)attrId; }
    // Every listed request refused.
    void OnClickRefuseAll();
    void OnClickClose();
    // The view's list: every pending request, in the cache's order.
    void PrepareList();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    void OnSelect(CodeShare::UIItemSlot* cell) { (void)cell; }
};

// The amulet-hole window: the bag's amulets and element items, the chosen amulet's holes, a
// soul previewed in the chosen hole, and the requests that open a hole with a book (683),
// inlay the soul (684) and take a soul out (685). Opened by name from table data ("SoulForm").
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class ErtlSlot;
class Item;
class NetBuffer;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class SoulForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    enum class holeSwitch : uint32_t { none = 0, hole1 = 1, hole2, hole3, hole4, hole5 };

    plaf::Ref<CodeShare::UIItemGrid> elementGrid, artlGrid;
    plaf::Ref<plaf::Sprite> img_icon, img_quality;
    plaf::Ref<plaf::GameObject> hole1, hole2, hole3, hole4, hole5;
    plaf::Ref<plaf::GameObject> inlayBtn, removeBtn, openBookBtn, bookTips, select, kuozhanBtn, consumeTemp, ruleDes;
    plaf::Ref<plaf::Label> need, SuccProb, strengthenLbl;

    CodeShare::UIItemDataList elementDatas, artlDatas;
    std::shared_ptr<Item> currAmulet;
    uint32_t holeId = 0;
    uint32_t ertlSlot = 0;
    // A soul is chosen for the hole: kept apart from `ertlSlot` so that bag slot 0 counts.
    bool ertlChosen = false;
    std::shared_ptr<ErtlSlot> shangciErtl;
    bool isUse = false;
    bool isShowRule = false;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SOUL; }
    void OnOpen() override;
    void OnReset() override;

    void OnSelectItem(CodeShare::UIItemSlot* slot);
    void OnClickErtl(CodeShare::UIItemSlot* slot);
    void OpenBook();
    void OnCloseBook();
    void SendBook();
    void SendInlay();
    void SendRemove();
    void SelectFZ();
    void OnClickShowRule();
    void OnClickOpenExpandBag();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void GetElementData();
    void SetItemSlot();
    void GetErtlDatas(const std::shared_ptr<Item>& amulet);
    void InitData();
    void Refresh();
    void SwitchHole(holeSwitch hole);
    void SetNeedAndSucc();
    void SetConsumeTempState(bool active);

protected:
    void Awake() override;

private:
    void ShowHoleButtons();
    void ClearChosenSoul();
    // The hole record of that number in `artlDatas`, or the end.
    CodeShare::UIItemDataList::iterator HoleRecord(uint32_t hole);
    void OnBookReply(NetBuffer& reply);
    void OnInlayReply(NetBuffer& reply);
    void OnRemoveReply(NetBuffer& reply);
};

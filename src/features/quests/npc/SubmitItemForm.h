// The quest item hand-over window (kind 871): the items a quest's conditions ask for, each
// with the number asked, their tips on a tap, and one hand-over request per asked item type.
#pragma once

#include <vector>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"

class QuestCondition;
class QuestLog;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}

class SubmitItemForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    QuestLog* questLog = nullptr;
    ObjGUID objGuid;
    std::vector<const QuestCondition*> questConditions;
    CodeShare::UIItemDataList* uIItemDatas = nullptr;

    void OnReset() override;
    void OnClickShowInfo(CodeShare::UIItemSlot* cell);
    void OnClickSubmit();
    void OnClickClose() { SafeClose(); }
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SUBMITITEM_FORM; }
    bool IsNeedSetLayer() override { return true; }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The number handed over of an item type: what the bag holds, at most what the condition
    // still asks (none once its progress reached the number).
    static uint32_t SubmitCount(uint32_t held, uint64_t asked, int64_t progress);

protected:
    void Awake() override;
};

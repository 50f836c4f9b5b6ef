// The element-soul tips: the soul's name, element and, per stage, its level and the one
// attribute it carries; from the bag a decompose button (850, then close), for a caller with a
// callback one extra button. `ertlTips1` previews one stage a level higher ("ertlTips1").
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIMainLayer.h"

class Item;
namespace plaf {
class GameObject;
class Label;
}

class ertlTips : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    std::shared_ptr<Item> item;
    CodeShare::TipsOpenType openType = CodeShare::TipsOpenType::None;
    CodeShare::OnClickTipsBtn callBack;
    std::string m_btnName;
    plaf::Ref<plaf::Label> lbl_Name, lbl_Type, lbl_Att;
    plaf::Ref<plaf::GameObject> callBackBtn, DecBtn;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ERTL_TIPS; }
    // The item, and the open type, callback and button label when given (kept otherwise).
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;

    void SetData();
    void InitBtn();
    virtual void GetAttData();
    void OnClickCallBack();
    void OnClickClose();
    void OnClickDec();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    // The level a stage's header shows and the level of the row its attribute comes from.
    struct StageLevels {
        uint32_t header = 0, row = 0;
    };
    using LevelsOf = std::function<StageLevels(uint32_t stage, uint32_t lv)>;
    // The count line, then per stage (1-based) its header and, when its row and entry exist,
    // its attribute line; the label gets the text.
    void ShowAttText(const LevelsOf& levels);
    // The fourth argument when present; the base keeps it as the button label.
    virtual void SetupFourthArg(const std::any& arg);
};

class ertlTips1 : public ertlTips {
public:
    uint32_t stageSwitch = 0;  // the stage previewed (1 or 2)

    void GetAttData() override;

protected:
    void SetupFourthArg(const std::any& arg) override;
};

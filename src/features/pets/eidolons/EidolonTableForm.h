// The eidolon hub "tazo_EidolonTableForm" (kind 238, hides the window below): a tab list whose
// cell index picks the page shown (entry 5 is the first-get view, shown alone in first-get
// mode), and the first-get view zov_GetPetView, which presents one eidolon record handed to
// the hub. Every redraw of the hub selects the first tab again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/FUNC_FORM_ARG.h"
#include "ui/TableForm.h"

class Enlivener;
class UINormal3DModel;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class Label;
}

class zov_GetPetView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> mLblName;
    plaf::Ref<CodeShare::UIItemGrid> mSkillGrid, mAttrGrid;
    plaf::Ref<UINormal3DModel> m3DModel;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_YURK_ELF_FORM; }
    void SetData(const Enlivener& enlivener);
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class tazo_EidolonTableForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static tazo_EidolonTableForm* Instance() { return sInstance.Get(); }

    plaf::Ref<CodeShare::UIItemGrid> mTabGrid;
    std::vector<plaf::Ref<CodeShare::TableForm>> mChildForm;
    plaf::Ref<plaf::Label> m_SkillDes;
    bool mIsOpenGet = true;
    CodeShare::FUNC_FORM_ARG openType{};
    bool mIsOpenSubview = false;
    int32_t mCurSelectIndex = -1;

    void OnReset() override;
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_YURK_ELF_FORM; }
    bool IsNeedSetLayer() override { return true; }

    void SelectTabShow(CodeShare::UIItemSlot* slot);
    void RestTabGrid();
    void RedDotInit();
    // The close button of the template: closes the hub like any window of its kind.
    void OnClickClose() { SafeClose(); }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void ShowPage(size_t index, bool show);
    static plaf::Ref<tazo_EidolonTableForm> sInstance;
};

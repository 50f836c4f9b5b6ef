// The tip window of a skill book (an item that teaches a spell, named by the spell id in the
// prototype's remark): name, required level, the potentials and careers the spell needs (the
// hero's shortfalls in red) and description, with the buttons that suit where the tip was
// opened (bag, trade, shop, warehouse).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"
#include "ui/UIMainLayer.h"

class LookupItem;
enum class MPETypes : int32_t;
class Spell_Learn;

class skillTips : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> m_NameLbl, m_Need, m_Use, m_Level, m_Dec;  // each optional
    plaf::Ref<plaf::Grid> btnGrid;
    plaf::Ref<plaf::GameObject> sellBtn, useBtn, m_discardBtn, callBackBtn, m_tradeBackBtn, m_tradePutBtn,
        m_tradeOutBtn;
    plaf::Ref<plaf::Table> Info;
    std::shared_ptr<LookupItem> item;
    CodeShare::OnClickTipsBtn callBack;
    std::string m_btnName;
    CodeShare::TipsOpenType openType = CodeShare::TipsOpenType::None;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SKILL_TIPS; }
    // (item, open type, callback, button caption); each keeps its value when absent.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;

    void OnClickSell();
    void OnClickUse();
    void OnClickDiscard();
    void OnClickTradePut();
    void OnClickTradeOut();
    void OnClickTradeBack();
    void OnClickCallBack();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The spell the book teaches, when its remark is a decimal spell id with a learn row.
    std::optional<uint32_t> BookSpell() const;

private:
    void SetupButtons();
    void FillTexts();
    void FillRequirements(const Spell_Learn& row);
    void FillCareers();
    // Posts `event` with the item when the tip was opened as `openedAs`; closes either way.
    void PostItemAndClose(CodeShare::TipsOpenType openedAs, MPETypes event);
};

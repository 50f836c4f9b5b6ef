// The ranked player's attribute window "qir_RankPlayerAttributeForm", opened by a ranking
// list with [details record, map slot -> item] from the details reply. Stand-in: it keeps the
// record and the equipment and closes; its pages are drawn by the other-player views' work.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/Button.h"
#include "ui/TableForm.h"

class Item;
class RankPackCharacterInfos;

class RankPlayerAttributeForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // The ranked player's record and equipment of the last opening; null when the argument
    // list held something else.
    std::shared_ptr<RankPackCharacterInfos> m_rankPack;
    std::optional<std::map<uint32_t, std::shared_ptr<Item>>> m_items;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ROLE_ATT; }
    bool IsNeedSetLayer() override { return true; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;

    void AnalysisRankListData(const std::vector<std::any>& list);
    void OnClickClosePanel();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

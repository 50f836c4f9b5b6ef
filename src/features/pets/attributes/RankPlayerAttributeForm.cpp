#include "features/pets/attributes/RankPlayerAttributeForm.h"

#include "features/pets/attributes/RankPackCharacterInfos.h"
#include "ui/FormParamter.h"

void RankPlayerAttributeForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    if (const auto* list = std::any_cast<std::vector<std::any>>(&p->mArg0)) AnalysisRankListData(*list);
}

void RankPlayerAttributeForm::AnalysisRankListData(const std::vector<std::any>& list) {
    using ItemMap = std::map<uint32_t, std::shared_ptr<Item>>;
    const auto* record = list.size() > 0 ? std::any_cast<std::shared_ptr<RankPackCharacterInfos>>(&list[0]) : nullptr;
    const auto* items = list.size() > 1 ? std::any_cast<ItemMap>(&list[1]) : nullptr;
    m_rankPack = record ? *record : nullptr;
    m_items = items ? std::optional<ItemMap>(*items) : std::nullopt;
}

void RankPlayerAttributeForm::OnClickClosePanel() { SafeClose(); }

bool RankPlayerAttributeForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* /*sender*/) {
    if (message != "OnClickClosePanel") return false;
    OnClickClosePanel();
    return true;
}

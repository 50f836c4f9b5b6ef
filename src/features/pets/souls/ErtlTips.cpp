/*
 * Shows the tips of one element soul and offers its buttons. `SetupArg` stores the item and
 * options, then `OnOpen` writes name and element, sets the buttons and calls the virtual
 * `GetAttData` for the stage text. Both classes build that text with `ShowAttText`, passing a
 * function that chooses the level to show for each stage; the derived class uses it to raise one
 * stage. Button clicks arrive by name through `ReceiveUiMessage`, and each of them closes the
 * window.
 */
#include "features/pets/souls/ErtlTips.h"

#include "app/StringBuilderManager.h"
#include "app/TextHooks.h"
#include "data/DataManager.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/windows/ItemTipsBase.h"
#include "features/pets/souls/SoulRequests.h"
#include "features/pets/souls/SoulRules.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/text/AttrToStringTools.h"

namespace {

constexpr uint32_t kTextStageCount = 13054, kTextStageHeader = 13055;
constexpr const char* kAttrLine = "[78a9f1]{0}{1}\n[-]";
constexpr const char* kSpellLine = "[78a9f1]{0}\n[-]";
// The stages that the preview can raise.
constexpr uint32_t kFirstPreviewStage = 1, kLastPreviewStage = 2;

std::string Formatted(uint32_t textId, const std::vector<FormatArg>& args) {
    return StringBuilderManager::FormatArgsOrKeep(TextHooks::ClientText(textId), args, "soul tips text");
}

} // namespace

void ertlTips::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    // The item is replaced on each call that has parameters, while the arguments below change
    // their fields only when they hold the expected type.
    item = ItemTipsBase::ItemArg(p->mArg0);
    if (const auto* type = CodeShare::ArgAs<CodeShare::TipsOpenType>(p->mArg1)) openType = *type;
    if (const auto* cb = CodeShare::ArgAs<CodeShare::OnClickTipsBtn>(p->mArg2)) callBack = *cb;
    // Virtual, because the fourth argument differs: a button label for the base window, a stage
    // number for the preview.
    if (p->mArg3.has_value()) SetupFourthArg(p->mArg3);
}

void ertlTips::SetupFourthArg(const std::any& arg) {
    if (const auto* name = CodeShare::ArgAs<std::string>(arg)) m_btnName = *name;
}

void ertlTips::OnOpen() {
    TableForm::OnOpen();
    SetData();
    InitBtn();
    GetAttData();
}

void ertlTips::SetData() {
    if (!item) return;
    plaf::SetText(lbl_Name, Item::GetItemNameByColor(item->GetItemProto()));
    const ItemPrototype* proto = item->GetItemProto();
    plaf::SetText(lbl_Type, DataManager::GetEleType(proto ? proto->itemElemType : 0));
}

void ertlTips::InitBtn() {
    if (!item) return;
    // The extra button needs all three: an item that is not special, a callback to run, and an
    // open type of `CallBack` or `WareHouse`.
    const bool withCallBack = !item->IsSpecial() && callBack &&
                              (openType == CodeShare::TipsOpenType::CallBack || openType == CodeShare::TipsOpenType::WareHouse);
    plaf::SetActive(callBackBtn, withCallBack);
    if (withCallBack && callBackBtn)
        if (plaf::Label* label = callBackBtn->GetComponentInChildren<plaf::Label>(true)) label->SetText(m_btnName);
    plaf::SetActive(DecBtn, openType == CodeShare::TipsOpenType::RoleBag);
}

void ertlTips::ShowAttText(const LevelsOf& levels) {
    if (!item) return;
    const auto stages = SoulRules::Stages(*item);
    std::string text = Formatted(kTextStageCount, {FormatArg(static_cast<uint32_t>(stages.size()))}) + "\n";
    // Stages count from 1 in the texts and the row lookup but from 0 in the vector, so i = 1 reads
    // `stages[0]`.
    for (uint32_t i = 1; i <= stages.size(); ++i) {
        const SoulRules::Stage& stage = stages[i - 1];
        const StageLevels shown = levels(i, stage.lv);
        text += Formatted(kTextStageHeader, {FormatArg(i), FormatArg(shown.header)}) + "\n";
        const ErtlAttr* row = SoulRules::FindAttr(item->GetItemTypeID(), i, shown.row);
        // `attrIdx` picks the same position in the id and value lists, so both lengths are
        // checked. A stage that fails here keeps its header and just lacks an attribute line.
        if (!row || stage.attrIdx >= row->attrIds.size() || stage.attrIdx >= row->attrValues.size()) continue;
        const uint32_t attrId = row->attrIds[stage.attrIdx];
        const double value = row->attrValues[stage.attrIdx];
        // A negative value marks the entry as a spell: its id then goes to `GetSpellDesc` and the
        // value itself is not printed.
        if (value < 0)
            text += StringBuilderManager::FormatArgsOrKeep(kSpellLine, {FormatArg(DataManager::GetSpellDesc(attrId))}, "soul tips line");
        else
            text += AttrToStringTools::FormatStrNameAndValueByString(kAttrLine, attrId, value);
    }
    plaf::SetText(lbl_Att, text);
}

void ertlTips::GetAttData() {
    plaf::SetText(lbl_Att, "");
    // Header and row use the stage's own level, so the text shows the soul as it is.
    ShowAttText([](uint32_t, uint32_t lv) { return StageLevels{lv, lv}; });
}

void ertlTips::OnClickCallBack() {
    if (callBack) callBack();
    SafeClose();
}

void ertlTips::OnClickClose() { SafeClose(); }

void ertlTips::OnClickDec() {
    if (!item) return;
    // The soul is named by its slot; the window closes at once without waiting for the reply.
    SoulRequests::SendElementResilve(item->GetItemSlot());
    SafeClose();
}

bool ertlTips::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickCallBack") OnClickCallBack();
    else if (message == "OnClickClose") OnClickClose();
    else if (message == "OnClickDec") OnClickDec();
    else return false;
    return true;
}

void ertlTips1::SetupFourthArg(const std::any& arg) {
    // The stage may come as unsigned or signed. A signed -1 becomes 4294967295, which lies outside
    // the preview range and so previews nothing.
    if (const auto* stage = CodeShare::ArgAs<uint32_t>(arg)) stageSwitch = *stage;
    else if (const auto* signedStage = CodeShare::ArgAs<int32_t>(arg)) stageSwitch = static_cast<uint32_t>(*signedStage);
}

void ertlTips1::GetAttData() {
    plaf::SetText(lbl_Att, "");
    if (!item) return;
    // Without a stage to preview, only the count line is shown.
    if (stageSwitch < kFirstPreviewStage || stageSwitch > kLastPreviewStage) {
        plaf::SetText(lbl_Att, Formatted(kTextStageCount, {FormatArg(static_cast<uint32_t>(SoulRules::Stages(*item).size()))}) + "\n");
        return;
    }
    const uint32_t previewed = stageSwitch;
    ShowAttText([previewed](uint32_t stage, uint32_t lv) {
        if (stage != previewed) return StageLevels{lv, lv};
        // One level up, capped at `kFullStage`. With `stageSwitch` 2 and stages at levels 3 and 4,
        // the text shows 3 and 5 if the cap allows it; header and attribute row rise together, so
        // the value matches the level shown.
        const uint32_t raised = lv < SoulRules::kFullStage ? lv + 1 : SoulRules::kFullStage;
        return StageLevels{raised, raised};
    });
}

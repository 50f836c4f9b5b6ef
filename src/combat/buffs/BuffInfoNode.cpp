#include "combat/buffs/BuffInfoNode.h"

#include <algorithm>

#include "app/MPEventManager.h"
#include "combat/buffs/BuffViewHooks.h"
#include "combat/records/BuffDataInfo.h"
#include "data/DataManager.h"
#include "data/rows/SpellRows.h"
#include "platform/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/AnimationForm.h"
#include "ui/UIItemGrid.h"
#include "ui/lists/UIItemSlotTable.h"
#include "world/Hero.h"

namespace {

plaf::ScrollView* ScrollViewAbove(const plaf::Ref<CodeShare::UIItemSlotTable>& table) {
    CodeShare::UIItemSlotTable* t = table.Get();
    plaf::GameObject* parent = t ? t->GetGameObject()->Parent() : nullptr;
    return parent ? parent->GetComponent<plaf::ScrollView>() : nullptr;
}

void Bind(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& list) {
    if (CodeShare::UIItemGrid* g = grid.Get()) {
        g->DataProvider(&list);
        g->Reposition();
    }
}

} // namespace

void BuffInfoNode::OnFirstFrame() {
    MPEventHandleDirtyNode::OnFirstFrame();
    if (!m_leftSV) m_leftSV = plaf::Ref<plaf::ScrollView>(ScrollViewAbove(mBuffViewGrid));
}

void BuffInfoNode::Show(bool shown) {
    if (plaf::GameObject* body = obj.Get()) body->SetActive(shown);
    if (plaf::Sprite* sprite = self.Get()) sprite->SetEnabled(shown);
}

void BuffInfoNode::RepositionAll() {
    if (CodeShare::UIItemSlotTable* table = mBuffViewGrid.Get()) {
        table->DataProvider(&mBuffViewGridData);
        table->Reposition();
    }
    if (plaf::ScrollView* view = m_leftSV.Get()) view->ResetPosition();
}

void BuffInfoNode::OnReset() {
    MPEventHandleDirtyNode::OnReset();
    if (!AskHook<bool>(BuffViewHooks::Get().IsInWorld, false)) {
        Show(false);
        return;
    }
    mGridData.clear();
    mGridData1.clear();
    mGridData2.clear();
    mBuffViewGridData.clear();
    const std::vector<uint32_t> listedTypes = 
        DataManager::GetGlobalValueU32Vals(static_cast<global_value_Id>(kListedEffectTypesValue));
    for (const auto& [key, group] : Hero::Instance().GetAllGroupSpellBuffs()) {
        if (group.empty() || !group.front().second) continue;
        const std::shared_ptr<BuffDataInfo>& buff = group.front().second;
        const SpellLevelEffectInfo* effect = buff->pLEProto ? buff->pLEProto->info : nullptr;
        if (!effect || effect->spellEffectIconId == 0) continue;
        mBuffViewGridData.push_back(buff);
        if (effect->spellEffectStyle == 1) mGridData.push_back(buff);
        else if (effect->spellEffectStyle == 2) mGridData1.push_back(buff);
        if (std::find(listedTypes.begin(), listedTypes.end(), effect->spellEffectType) != listedTypes.end())
            mGridData2.push_back(buff);
    }
    Bind(mBuffGrid, mGridData);
    Bind(mBuffGrid1, mGridData1);
    Bind(mBuffGrid2, mGridData2);
    RepositionAll();
    Show(!mGridData.empty() || !mGridData1.empty() || !mGridData2.empty());
}

void BuffInfoNode::OnMPEventHandler(const MPEventArgs& args) {
    MPEventHandleDirtyNode::OnMPEventHandler(args);
    if (args.Type == MPETypes::UPDATE_AURA_BUFF && GetGameObject()->ActiveInHierarchy()) Dirty(true);
}

void BuffInfoNode::OnSelectSlot(CodeShare::UIItemSlot* slot) {
    if (slot) OnShowBuffPanel();
}

void BuffInfoNode::OnShowBuffGrid() { OnShowBuffPanel(); }

void BuffInfoNode::OnShowBuffPanel() {
    CodeShare::AnimationForm* panel = mBuffPanel.Get();
    if (!panel) return;
    if (panel->GetGameObject()->ActiveInHierarchy() && panel->IsActiveAndEnabled()) {
        panel->Close();
        return;
    }
    panel->Open();
    if (!m_leftSV) m_leftSV = plaf::Ref<plaf::ScrollView>(ScrollViewAbove(mBuffViewGrid));
    RepositionAll();
}

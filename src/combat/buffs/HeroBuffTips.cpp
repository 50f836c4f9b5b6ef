#include "combat/buffs/HeroBuffTips.h"

#include "app/MPEventManager.h"
#include "combat/records/BuffDataInfo.h"
#include "data/DataManager.h"
#include "data/rows/SpellRows.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

void SetBuffNameAndDesc(const BuffDataInfo& buff, const plaf::Ref<plaf::Label>& name, const plaf::Ref<plaf::Label>& desc) {
    const SpellLevelEffectInfo* effect = buff.pLEProto ? buff.pLEProto->info : nullptr;
    const uint32_t effectId = effect ? effect->spellLevelEffectID : 0;
    if (plaf::Label* label = name.Get()) label->SetText(DataManager::GetBuffSpellName(effectId));
    if (plaf::Label* label = desc.Get()) label->SetText(DataManager::GetBuffSpellDesc(effectId));
}

void HeroBuffTips::SetBuffData(const BuffDataInfo& data) { SetBuffNameAndDesc(data, buffName, des); }

void HeroBuffTips::OnClickClose() { GetGameObject()->SetActive(false); }

void HeroBuffTips::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::BUFF_HIDE) GetGameObject()->SetActive(false);
}

/*
 * Binds a grid cell to its record: a reset hands the attribute id to the row and draws it from the
 * record's player and map. A later RefreshHeroAttributes event redraws the same row from the local
 * hero.
 */
#include "features/pets/attributes/RoleAttrItemSlot.h"

#include "app/MPEventManager.h"
#include "world/Hero.h"

void RoleAttrItemSlot::Awake() {
    UIItemSlot::Awake();
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(this, [ref = plaf::Ref<RoleAttrItemSlot>(this)](const MPEventArgs& args) {
            if (RoleAttrItemSlot* cell = ref.Get()) cell->OnMPEvent(args);
        });
}

void RoleAttrItemSlot::OnDestroyed() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    UIItemSlot::OnDestroyed();
}

void RoleAttrItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto record = GetItemData<RoleAttrItemData>();
    if (!record || !record->m_player || !record->m_attributes) return;
    m_pairInfo.Init(record->m_attrID);
    m_pairInfo.Reset(*record->m_player, *record->m_attributes, record->m_isAtt);
}

void RoleAttrItemSlot::OnMPEvent(const MPEventArgs& args) {
    if (args.Type != MPETypes::RefreshHeroAttributes || !nItemData) return;
    const Hero& hero = Hero::Instance();
    // The id given to Init in OnReset still applies, so a new Init is not needed.
    m_pairInfo.Reset(hero, hero.heroAtributes(), true);
}

#include "hud/target/HudTargetModule.h"

#include "hud/target/SecondHeadData.h"
#include "platform/ComponentFactory.h"

namespace HudTargetModule {

void Install() {
    plaf::ComponentFactory::Instance()
        .Register<SecondHeadData>("SecondHeadData")
        .Field("HeadIcon", &SecondHeadData::HeadIcon)
        .Field("SectIcon", &SecondHeadData::SectIcon)
        .Field("ElementIcon", &SecondHeadData::ElementIcon)
        .Field("Hp", &SecondHeadData::Hp)
        .Field("HpFg", &SecondHeadData::HpFg)
        .Field("m_lblHp", &SecondHeadData::m_lblHp)
        .Field("m_lblMp", &SecondHeadData::m_lblMp)
        .Field("Mp", &SecondHeadData::Mp)
        .Field("Name", &SecondHeadData::Name)
        .Field("PlayerLevel", &SecondHeadData::PlayerLevel)
        .Field("Class", &SecondHeadData::Class)
        .Field("m_bIsBoss", &SecondHeadData::m_bIsBoss);
}

// The classes stay registered: the templates of a later start read the same names.
void Uninstall() {}

} // namespace HudTargetModule

/*
 * Turns two animation enums into text: one by searching a table of value and name pairs, the other
 * by using the value as an index into an array. Both return pointers to string literals, so the
 * caller frees nothing and may keep them. A value without a name gives an empty string, not null.
 */
#include <utility>

#include "presentation/animation/AnimationComponent.h"

namespace presentation {

const char* GActionsName(GActions action) {
    static const std::pair<GActions, const char*> kNames[] = {
        {GActions::Stand, "Stand"}, {GActions::Walk, "Walk"}, {GActions::Run, "Run"}, {GActions::Attack, "Attack"},
        {GActions::Injured, "Injured"}, {GActions::Magic, "Magic"}, {GActions::Bow, "Bow"},
        {GActions::Death, "Death"}, {GActions::HorseStand, "HorseStand"}, {GActions::HorseRun, "HorseRun"},
        {GActions::HorseDead, "HorseDead"}, {GActions::Sit, "Sit"}, {GActions::PreAttack, "PreAttack"},
        {GActions::IdleStand, "IdleStand"}, {GActions::Italic, "Italic"}, {GActions::Collect, "Collect"},
        {GActions::Wenhao, "Wenhao"}, {GActions::Genwolai, "Genwolai"}, {GActions::Guzhang, "Guzhang"},
        {GActions::Huanhu, "Huanhu"}, {GActions::Jushang, "Jushang"}, {GActions::Xingli, "Xingli"},
        {GActions::Chongfeng, "Chongfeng"}, {GActions::Mobai, "Mobai"}, {GActions::Tiaoxin, "Tiaoxin"},
        {GActions::Zuoxia, "Zuoxia"}, {GActions::Shuijiao, "Shuijiao"}, {GActions::ZS_Orz, "ZS_Orz"},
        {GActions::GS_Orz, "GS_Orz"}, {GActions::FS_Orz, "FS_Orz"}, {GActions::MJ_Orz, "MJ_Orz"},
        {GActions::NPC_Chat, "NPC_Chat"}, {GActions::Fly, "Fly"}, {GActions::MaxAction, "MaxAction"},
    };
    // The search goes by value, so the pairs may stand in any order.
    for (const auto& [value, name] : kNames)
        if (value == action) return name;
    return "";
}

const char* ActionStateName(::AnimationComponent::ActionState state) {
    static const char* const kNames[] = {"SafeArea", "MountRun", "Mount", "Wing", "SpecialSwim", "Swim", "WalkOnly", "Count"};
    // The names must stand in the enum's numeric order from 0. A negative value becomes a huge
    // size_t here and so fails the same bound check as one too large.
    const auto index = static_cast<size_t>(state);
    return index < std::size(kNames) ? kNames[index] : "";
}

} // namespace presentation

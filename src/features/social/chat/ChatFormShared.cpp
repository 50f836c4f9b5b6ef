/*
 * Offers stateless helpers that read the hero's memberships, build emoticon records from an atlas
 * and switch the rotation of item icons.
 */
#include "features/social/chat/ChatFormShared.h"

#include <string>

#include "features/guild/records/Gang.h"
#include "features/social/chat/wupa_ChatForm.h"
#include "platform/GameObject.h"
#include "platform/TextureData.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemSlot.h"
#include "ui/text/FaceExpression.h"
#include "world/Hero.h"

namespace chatshared {

bool HeroHasGuild() {
    const Hero& hero = Hero::Instance();
    // A guild object alone is not enough: an id of 0 counts as no guild.
    return hero.m_gang && hero.m_gang->m_selfGangId() != 0;
}

bool HeroHasTeam() { return Hero::Instance().m_Team != nullptr; }

void FillFaceList(const plaf::Ref<CodeShare::UIFaceExpression>& face, std::string_view prefix,
                  CodeShare::UIItemDataList& list) {
    // Cleared before the atlas is checked, so a missing emoticon set gives an empty list and not
    // the previous one.
    list.clear();
    CodeShare::UIFaceExpression* atlasOwner = face.Get();
    const plaf::UIAtlasData* atlas = atlasOwner ? atlasOwner->atlas() : nullptr;
    if (!atlas) return;
    // Searching backwards from position 0 can match only at the start: with "f", "f01" passes and
    // "leaf" does not.
    for (const std::string& sprite : atlas->spriteNames)
        if (sprite.rfind(prefix, 0) == 0) list.push_back(std::make_shared<FaceExpressionItemData>(face, sprite));
}

void TurnItemIcons(CodeShare::UIItemSlot* chosen, CodeShare::UIItemSlot* left) {
    auto turn = [](CodeShare::UIItemSlot* slot, bool on) {
        if (!slot || !slot->GetGameObject()) return;
        if (auto* model = slot->GetGameObject()->GetComponentInChildren<Icon3DModel>(true)) model->AntoRotate(on);
    };
    // Stopped first and started second, so a cell passed as both ends up turning.
    turn(left, false);
    turn(chosen, true);
}

} // namespace chatshared

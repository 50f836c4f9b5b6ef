/*
 * Builds and updates the name and health bar shown for a creature. BuildTextMesh creates both
 * meshes hidden, and the other methods fill, show or hide them. ShowHpValue reveals them and
 * restarts the bar's timer, while HideHpBar clears the timer and hides both unless the creature is
 * hurt enough to keep them.
 */
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/CreatureRows.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/TextMesh.h"
#include "ui/text/TextMeshEffects.h"
#include "world/Creature.h"
#include "world/IconTextMarkup.h"
#include "world/TextIconBuilders.h"
#include "world/UnitIconHooks.h"

namespace mk = IconTextMarkup;

namespace {

constexpr uint32_t kHiddenShowType = 6;

} // namespace

void CreatureUnitIconBuilder::BuildTextMesh() {
    plaf::GameObject* go = GetGameObject();
    plaf::TextMeshText* name = mk::MakeMesh(go, "name", {});
    nameGradientController = plaf::Ref<CodeShare::TextMeshGradientController>(
        name->GetGameObject()->AddComponent<CodeShare::TextMeshGradientController>());
    nameMesh = plaf::Ref<plaf::TextMeshText>(name);
    plaf::TextMeshText* hp = mk::MakeMesh(go, "Hp", {60, -14, 1});
    // The scale shrinks the fixed 450 by 50 container to 135 by 25 in the parent's units.
    hp->GetTransform().SetLocalScale({0.3f, 0.5f, 1});
    hp->SetText(mk::SpriteTag("hp_bg") + "\r" + mk::SpriteIndexTag(50));
    hp->sizeToText = false;
    hp->containerSize = {450, 50};
    hpSpriteController =
        plaf::Ref<CodeShare::SpriteWidthController>(hp->GetGameObject()->AddComponent<CodeShare::SpriteWidthController>());
    hpMesh = plaf::Ref<plaf::TextMeshText>(hp);
    plaf::SetActive(nameMesh, false);
    plaf::SetActive(hpMesh, false);
}

void CreatureUnitIconBuilder::UpdateTextContent() {
    mk::ClearStringBuilder(nameBuilder);
    const Locatable* data = Data();
    // Null data casts to null, so the id is read only from an existing creature.
    if (const auto* creature = dynamic_cast<const Creature*>(data); creature && data->Guid().TID() == 9) {
        // The template id is not read from the create block yet (always 0): the unit's own
        // prototype stands in for it until then.
        const CharPrototype* proto = creature->TemplateId() != 0
                                         ? DBMgr::Instance().tblCharPrototype->GetEntry(creature->TemplateId())
                                         : creature->GetProto();
        // This hides the whole icon, not just the name, and runs before the mesh check so that it
        // also works without a mesh. Nothing in this method switches the icon on again.
        if (!proto || proto->showType == kHiddenShowType) GetGameObject()->SetActive(false);
    }
    if (!nameMesh) return;
    mk::AppendColorPre(nameBuilder, textColor);
    if (data) nameBuilder += data->Name();
    mk::AppendColorSuf(nameBuilder);
    nameMesh->SetText(nameBuilder);
    mk::SetOutline(*nameMesh.Get(), outlineColor, 0.05f);
}

void CreatureUnitIconBuilder::ShowHpValue() {
    if (!hpMesh) return;
    m_HpBarTimer = m_HpBarExistTime;
    const float x = HpFraction();
    if (hpSpriteController) hpSpriteController->SetRatio(x);
    // The name is only ever switched on here: at zero health the bar goes, but the name stays as
    // it was.
    if (x > 0) plaf::SetActive(nameMesh, true);
    plaf::SetActive(hpMesh, x > 0);
}

void CreatureUnitIconBuilder::HideHpBar() {
    m_HpBarTimer = 0;
    // With a threshold of 0.8, a creature at 0.9 loses its name and bar and one at 0.5 keeps them.
    // Without a current map both go, whatever the health.
    const bool hide = !AskHook<bool>(UnitIconHooks::Get().HasCurrentMap, false) || HpFraction() >= m_autoHideHpThreshold;
    if (hide) {
        plaf::SetActive(nameMesh, false);
        plaf::SetActive(hpMesh, false);
    }
    m_bRepositionNow = true;
}

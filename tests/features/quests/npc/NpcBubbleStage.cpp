/*
 * Instantiates the bubble manager's template for a test, opens it and reads back what it shows.
 * The classes are registered before the template is loaded. If the template or its component is
 * not found, manager stays null and both readers answer with null or empty text, so a test should
 * check manager once after construction.
 */
#include "features/quests/npc/NpcBubbleStage.h"

#include "features/quests/npc/NPCBubblingBox.h"
#include "features/quests/npc/NpcBubblingManager.h"
#include "features/quests/npc/NpcClasses.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UiTestSupport.h"

namespace npcbubbletest {

NpcBubbleStage::NpcBubbleStage() {
    uitest::RegisterTestClasses();
    NpcClasses::Register();
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    auto prefab = plaf::BuiltInArchive::Load<plaf::Prefab>("BuiltIn/Game/NpcBubblingManager", plaf::AssetKind::Template);
    root = prefab ? prefab->Instantiate() : nullptr;
    manager = root ? root->GetComponent<NpcBubblingManager>() : nullptr;
    if (manager) {
        manager->Close();
        manager->Open();
    }
}

NpcBubbleStage::~NpcBubbleStage() {
    if (root) plaf::GameObject::DestroyImmediate(root);
}

NPCBubblingBox* NpcBubbleStage::Shown(ObjGUID guid) const { return manager ? manager->ShownBubble(guid) : nullptr; }

std::string NpcBubbleStage::ShownText(ObjGUID guid) const {
    NPCBubblingBox* bubble = Shown(guid);
    plaf::Label* label = bubble ? bubble->tipsLabel.Get() : nullptr;
    if (!label) return {};
    std::string text = label->Text();
    // The colour prefix has 8 characters and the tail 3, so a marked text of 13 keeps the 13 - 11
    // = 2 from position 8. The size check stops the unsigned subtraction from wrapping.
    if (text.rfind("[CAC7EB]", 0) == 0 && text.size() >= 11) text = text.substr(8, text.size() - 11);
    return text;
}

} // namespace npcbubbletest

/*
 * Shows the name effect of a cast spell by reusing one clone per spell. OnSpellCasted gets the
 * clone, through LoadSfxBySpellId if there is none yet, starts its flight and renumbers the render
 * layers; the flight's finish callback hides the clone and takes the spell off mShowList.
 * m_template must be set before a spell's first cast, or no clone is made.
 */
#include "combat/model/SpellNameManager.h"

#include <algorithm>

#include "combat/records/SpellPrototypeView.h"
#include "platform/BundleTree.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Tween.h"
#include "resources/SfxUILoader.h"

SpellNameManager* SpellNameManager::sInstance = nullptr;

SpellNameManager::SpellNameManager() { sInstance = this; }

SpellNameManager::~SpellNameManager() {
    // Another manager may have taken sInstance since, and its entry must survive this destructor.
    if (sInstance == this) sInstance = nullptr;
}

plaf::GameObject* SpellNameManager::Clone(uint32_t spellId) const {
    auto it = m_map.find(spellId);
    return it == m_map.end() ? nullptr : it->second.Get();
}

void SpellNameManager::LoadSfxBySpellId(uint32_t spellId) {
    plaf::GameObject* original = m_template.Get();
    const SpellPrototypeView* spell = SpellPrototypeLookup::Find(spellId);
    if (!original || !spell) return;
    const std::optional<std::string> sfx = spell->FirstLevelSpellNameSfx();
    if (!sfx || sfx->empty()) return;
    plaf::GameObject* clone = plaf::Instantiate(*original, GetGameObject());
    plaf::Transform& transform = clone->GetTransform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    transform.SetLocalRotation({});
    if (auto* loader = clone->GetComponent<SfxUILoader>()) loader->SetSfxName(*sfx);
    clone->SetActive(false);
    m_map[spellId] = plaf::Ref<plaf::GameObject>(clone);
}

void SpellNameManager::OnSpellCasted(uint32_t spellid) {
    if (!Clone(spellid)) LoadSfxBySpellId(spellid);
    plaf::GameObject* clone = Clone(spellid);
    if (!clone) return;
    // A recast in mid-flight moves the spell to the end instead of listing it twice: with 1 and 2
    // flying, casting 1 again gives 2, 1.
    std::erase(mShowList, spellid);
    mShowList.push_back(spellid);
    clone->SetActive(true);
    clone->GetTransform().SetLocalPosition({0, 0, 0});
    plaf::TweenPosition* flight = plaf::TweenPosition::Begin(clone, fDuration, {fEndPositionX, fEndPositionY, 0});
    // A recast restarts the flight without pushing a second callback, because mFinishHooked
    // already lists the spell.
    if (flight && std::find(mFinishHooked.begin(), mFinishHooked.end(), spellid) == mFinishHooked.end()) {
        mFinishHooked.push_back(spellid);
        plaf::Ref<SpellNameManager> self(this);
        flight->onFinished.push_back([self, spellid] {
            SpellNameManager* manager = self.Get();
            if (!manager) return;
            if (plaf::GameObject* go = manager->Clone(spellid)) go->SetActive(false);
            std::erase(manager->mShowList, spellid);
        });
    }
    // In flight order: the newest is drawn on top.
    for (size_t i = 0; i < mShowList.size(); ++i) {
        plaf::GameObject* go = Clone(mShowList[i]);
        auto* loader = go ? go->GetComponent<SfxUILoader>() : nullptr;
        if (!loader) continue;
        // Numbering restarts at 1 on each cast, so layers stay as low as the number of flights:
        // for the list 5, 9 spell 5 gets 1 and spell 9 gets 2.
        loader->m_layerNum = static_cast<int32_t>(i + 1);
        loader->RefreshRenderQueue();
    }
}

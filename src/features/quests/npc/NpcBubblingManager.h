// The speech bubbles over world objects (kind 509): at most one bubble per object
// identifier, taken from a pool of at most kMaxBubbles, each placed over its object every
// frame. With every bubble of a full pool showing, a new one takes over the bubble nearest
// its end that has no close callback (none such: the new text is not shown).
#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "ui/Form.h"

class NPCBubblingBox;
namespace plaf {
class GameObject;
}

class NpcBubblingManager : public CodeShare::Form {
public:
    static constexpr uint32_t kChatPopRemindTime = 10334;  // global value: a chat bubble's seconds
    // Bubbles at once: more than a crowded street's speakers can be read over their heads.
    static constexpr size_t kMaxBubbles = 32;

    // The manager once its window has been created; null before and after.
    static NpcBubblingManager* Instance();

    plaf::Ref<NPCBubblingBox> mTemplate;
    std::vector<plaf::Ref<NPCBubblingBox>> mList;
    std::set<ObjGUID> m_npcGUID;
    float mPlayerPopChatRemainTime = 5;

    // `text` over `target` for `time` seconds, `height` above it and `offsetY` lower on
    // screen; `cb` runs when the bubble closes (null: none).
    void PopMsgBox(ObjGUID guid, const std::string& text, plaf::GameObject* target, float time, float height,
                   float offsetY, std::function<void()> cb);
    void CloseBox(ObjGUID guid);
    void ClearForm();
    void Pause() { ClearForm(); }
    void Resume() {}
    NPCBubblingBox* GetBubBoxByGuid(ObjGUID guid);
    NPCBubblingBox* GetBubblingBox();
    // The bubble of that identifier that is showing; null for none.
    NPCBubblingBox* ShownBubble(ObjGUID guid);

    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_NPC_BUBBLING_MGR; }

protected:
    void Awake() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    // A new bubble of the pool; past kMaxBubbles the showing bubble nearest its end without a
    // close callback, its identifier forgotten; null when there is none.
    NPCBubblingBox* CloneTemplate();
};

// The legacy chat window's online-friends panel: a list of friends from which a whisper is
// started. Nothing fills its list (mFriendList stays empty).
#pragma once

#include <string>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"

namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}

class OnlineFriendForm : public CodeShare::Form {
public:
    static OnlineFriendForm* mInstance;  // while the form object exists
    CodeShare::UIItemDataList mFriendList;
    plaf::Ref<CodeShare::UIItemGrid> m_FriendGrid;  // FriendSlot cells of SocialItemData records

    ~OnlineFriendForm() override;
    static OnlineFriendForm* Instance() { return mInstance; }
    void OnOpen() override;
    void OnReset() override;
    // A friend chosen: the grid hides, the whisper goes to him (ChooseFriend).
    void OnSelectItem(CodeShare::UIItemSlot* cell);
    // The legacy window's whisper target when it exists; then the partner's contact shown (or
    // made) and the whisper panel opened.
    void ChooseFriend(ObjGUID guid, const std::string& name);

protected:
    void Awake() override;

private:
    void Bind();
};

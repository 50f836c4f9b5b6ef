// The friends-and-chat view ("wupa_Friend"), the friends window's first child view. Stand-in
// until the friends-and-chat view lands: it registers itself while it exists, and its add and
// request buttons open the add-friend and request windows.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"

namespace plaf {
class Table;
}

class yurk_Friend : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    ~yurk_Friend() override;
    // The partners with received private lines not yet seen, and how many.
    std::map<ObjGUID, uint64_t> havaNeedChat;
    ObjGUID mSelectGUID;  // the selected partner
    // The private chat's row table, re-laid out when a row asks.
    plaf::Ref<plaf::Table> m_table;

    // The view, opening "QIR_FriendsTableForm" first when it is not on the main stack; null
    // without a main layer or when the window cannot be opened.
    static yurk_Friend* Instance();
    // The social lists ask the view to recount its red dots; the stand-in counts the asks
    // over all views.
    void UpdateAddRedDot() { ++redDotRecounts; }
    static inline int redDotRecounts = 0;
    // Asks the view (Instance) to recount; a friends window opened only for that is closed
    // again at once.
    static void RecountRedDots();
    void OnClickAddFriend();     // "AddFriendsForm"
    void OnClickApplication();  // "ApplicationFriendsForm"
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};

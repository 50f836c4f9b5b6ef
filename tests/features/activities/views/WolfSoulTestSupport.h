// An open Wolf Spirit Fortress side panel on an object of its own, for the tests of the
// code that asks whether the hero is in the battle; destroyed with the holder.
#pragma once

#include "features/activities/views/WolfSoulBattleView.h"
#include "platform/GameObject.h"

namespace wolfsoultest {

class OpenWolfSoulPanel {
public:
    OpenWolfSoulPanel() : mObject(plaf::GameObject::Create("WolfSoulBattleView")) {
        mView = mObject->AddComponent<WolfSoulBattleView>();
        mView->OnOpen();
    }
    ~OpenWolfSoulPanel() { plaf::GameObject::DestroyImmediate(mObject); }
    OpenWolfSoulPanel(const OpenWolfSoulPanel&) = delete;
    OpenWolfSoulPanel& operator=(const OpenWolfSoulPanel&) = delete;

    WolfSoulBattleView& operator*() const { return *mView; }
    WolfSoulBattleView* operator->() const { return mView; }

private:
    plaf::GameObject* mObject;
    WolfSoulBattleView* mView = nullptr;
};

} // namespace wolfsoultest

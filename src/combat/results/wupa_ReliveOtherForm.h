// The dead teammates list: one cell per dead teammate naming the killer. A cell leaves when
// its teammate is no longer among the world's players, when its button is pressed or when
// its record is deleted; the window closes when the list empties. A one-second timer on a
// worker thread keeps the cells redrawing: its tick only raises each cell's flag, which the
// cell reads on the main thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "platform/SystemTimer.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
}
namespace CodeShare {
class UIItemGrid;
}

class wupa_ReliveOtherForm : public CodeShare::Form {
public:
    class DeadTeammer : public CodeShare::UIItemData {
    public:
        ObjGUID guid;
        std::string selfName;
        int32_t selfLevel = 0;
        std::string killerName;
        std::chrono::system_clock::time_point deadTime{};
    };

    static wupa_ReliveOtherForm* Instance() { return _instance; }

    plaf::Ref<CodeShare::UIItemGrid> mGrid;
    CodeShare::UIItemDataList mList;

    plaf::SystemTimer& Timer() { return m_timer; }
    void AddSlot(std::shared_ptr<DeadTeammer> dt);
    // Removes the first record of `guid`; closes the window when none remain.
    void DeleteSlot(ObjGUID guid);

    void OnOpen() override;
    void OnClose() override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnReset() override;

private:
    void Rebind();

    static wupa_ReliveOtherForm* _instance;
    plaf::SystemTimer m_timer{std::chrono::milliseconds(1000)};
};

class wupa_ReliveOtherSlot : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t kTipText = 4092;  // "{0} was killed by {1}", base text

    plaf::Ref<plaf::Label> m_tips;
    plaf::Ref<plaf::Label> m_countdown, m_tips2, m_cost;  // left as the template has them
    plaf::Ref<wupa_ReliveOtherForm> m_form;

    void OnClose();
    void OnClickRelieveNow();

protected:
    void Awake() override;
    void OnReset() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<std::atomic<bool>> mTicked = std::make_shared<std::atomic<bool>>(false);
    uint64_t mTimerHandler = 0;
};

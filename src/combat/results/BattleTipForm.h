// The hit-number window (kind 505): requests from the applied combat records wait in a merge
// window per kind, then in a queue per target unit; each push tick starts at most one number
// per target, on a pooled cell (BattleTip) styled by its kind.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/ObjGUID.h"
#include "combat/results/BattleTipData.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "ui/Form.h"
#include "world/CombatLog.h"

class BattleTip;
class UnitController;

class BattleTipForm : public CodeShare::Form {
public:
    static constexpr size_t kKinds = 16;

    // One request: a text over a unit, of a kind.
    class BattleTipsInfo {
    public:
        BattleTipsInfo(UnitController& target, BattleTipType type, std::string des, bool isCritial);

        plaf::Ref<UnitController> m_targetUnit;
        BattleTipType m_type = BattleTipType::Count;
        std::string m_des;
        bool m_isWords = false;  // the text is not a whole 32-bit number
        bool m_isCritial = false;

        // The target's identifier; null when the target is gone.
        ObjGUID targetGuid() const;
        bool IsEnable() const;
        bool IsRecoverType() const;
        // Folds a later request of the same kind into this one; false when the kinds differ.
        bool IntegrationTips(const BattleTipsInfo& later);
        // Starts a number for this request; false when the target is gone.
        bool PushToForm(BattleTipForm& form) const;
    };

    static BattleTipForm* instance;

    plaf::Ref<BattleTip> mTemplate;
    std::array<BattleTipData, kKinds> m_battleTipData{};
    std::vector<float> m_integrationInterval = std::vector<float>(kKinds, 0.f);  // seconds per kind
    float m_pushInterval = 0.05f;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_BATTLE_TIP_FORM; }

    void AddTips(const BattleTipsInfo& info);
    void AddNewBattleTips(const BattleTipsInfo& info);
    void AddTipInfo2WaitPushTips(const BattleTipsInfo& info);
    void PushTips();
    BattleTip* GetBattleTip();
    void RemoveBattleTip(BattleTip& tip);
    const BattleTipData& GetBattleTipData(BattleTipType type) const;

    // Requests waiting per target, and the request held for merging per kind and target.
    size_t WaitingCount(ObjGUID target) const;
    const BattleTipsInfo* HeldTip(BattleTipType type, ObjGUID target) const;
    const std::vector<plaf::Ref<BattleTip>>& FreeTips() const { return m_unactiveList; }

    void OnOpen() override;
    void OnClose() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnReset() override;
    void OnDestroyed() override;

private:
    plaf::Task DelayAddTip2WaitPush(ObjGUID target, size_t kind, float delay);

    std::unordered_map<ObjGUID, std::deque<BattleTipsInfo>> m_waittingPushTips;
    std::vector<ObjGUID> m_waitOrder;  // targets in the order their queues were made
    std::array<std::unordered_map<ObjGUID, BattleTipsInfo>, kKinds> m_integrationDmgInfo;
    std::vector<ObjGUID> m_readyToRemoveList;
    std::vector<plaf::Ref<BattleTip>> m_unactiveList;
    plaf::Ref<BattleTip> m_lastShowBT;
};

// The count-down overlay (kind 503): numbers that count down once a second of real time with
// a tick sound, under one shared caption. Items are reused: an item that reached zero hides
// and takes the next count-down.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/DirtyNode.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "ui/Form.h"

namespace plaf {
class Label;
}
class ReliveCDView;

class ReliveCDItem : public DirtyNode {
public:
    plaf::Ref<plaf::Label> lblNum;
    int32_t num = 0;  // the next number to show, plus one
    float time = 0;   // real time of the last step
    plaf::Vector3 vpos{};
    bool isWorldPos = false;
    plaf::Ref<ReliveCDView> owner;

    void Begin(const plaf::Vector3& pos, int32_t cd, bool isworld);
    // One step: the next number with a tick, or hidden at zero.
    void OnChange();

protected:
    void OnReset() override;
    void OnFrame() override;
};

class ReliveCDView : public CodeShare::Form {
public:
    static ReliveCDView* Instance;

    plaf::Ref<ReliveCDItem> mTemplate;
    plaf::Ref<plaf::Label> lbltxt;  // the caption shared by all items

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_RELIVE_CD; }

    // A count-down of `cd` seconds; `guid` 0 gives it no identifier.
    ReliveCDItem* AddTip(const plaf::Vector3& pos, int32_t cd, bool isworld, uint64_t guid, const std::string& txt);
    void RemoveTip(uint64_t guid);
    void HideCaption();
    const std::vector<plaf::Ref<ReliveCDItem>>& Items() const { return mList; }

    void OnOpen() override;

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    std::vector<plaf::Ref<ReliveCDItem>> mList;
    std::unordered_map<uint64_t, plaf::Ref<ReliveCDItem>> mGuidDic;
};

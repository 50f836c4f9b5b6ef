// One opening tip of the main screen: an activity about to start, counting down to m_time.
#pragma once

#include <cstdint>
#include <string>

#include "ui/UIItemData.h"

class ActivityTipsData : public CodeShare::UIItemData {
public:
    std::string m_mapName;           // the activity's name text
    uint64_t m_time = 0;             // server Unix seconds the tip counts down to
    uint32_t m_activityProtoId = 0;  // the activity id
    bool isCloseBtn = false;         // the show decision taken when the tip was made
    bool m_canShow = true;

    // Set, counting, and its time not yet past by the server clock.
    bool IsNeedShow() const;
    // Stores the flag when it changes; then, with needMPEvent, raises OnActvtMessageStatusChanged (73).
    void SetCanShow(bool canShow, bool needMPEvent);
};

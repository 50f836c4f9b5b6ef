// The sliding list of the floating and experience prompt windows: each new line starts low
// and slides up (or from a start to an end position while it fades); a line holds the next
// one back until it has risen far enough, which the windows read as the insert flag. Lines
// are reused: a line taken away is parked inactive and taken again by the next message.
#pragma once

#include <vector>

#include "hud/prompts/PromptContent.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemSlot.h"

class PromptMessageSlot;

class PromptMessageTable : public plaf::Component {
public:
    plaf::Ref<plaf::GameObject> m_template;
    std::vector<PromptContentPtr> dataList;
    float SlideTime = 3.4f;
    bool bInsertFlag = true;
    float m_speed = 1;

    bool IsCanInsert() const { return bInsertFlag; }
    void IsCanInsert(bool value) { bInsertFlag = value; }
    void SetSpeed(float speed);
    void InsertPromptMessage(const PromptContentPtr& message);
    void InsertPromptExpMessage(const PromptContentPtr& message, uint32_t fontSize, const plaf::Vector3& startPos,
                                const plaf::Vector3& endPos, float startAlpha, float endAlpha);
    void DelPromptMessage(const PromptContentPtr& message);
    void Close() { dataList.clear(); }

private:
    // A parked line, or a new clone of the template.
    PromptMessageSlot* TakeLine();
    std::vector<PromptMessageSlot*> Lines() const;
};

class PromptMessageSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> m_sprBg;
    plaf::Ref<plaf::Label> m_Content;
    plaf::Ref<PromptMessageTable> MessageTable;
    int32_t Interval = 25;
    bool IsOccupied = true;
    bool isExpMsg = false;
    float m_startY = 0;

    void OnReset() override;
    // The text's height in pixels.
    int GetBGHeight() const;
    float GetMoveDis() const { return GetTransform().LocalPosition().y - m_startY; }
    bool CalculateSlotPosion() const { return GetMoveDis() >= static_cast<float>(Interval + GetBGHeight() / 2); }
    void DelMessage();

protected:
    void OnFrame() override;
};

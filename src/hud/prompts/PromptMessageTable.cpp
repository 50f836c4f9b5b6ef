/*
 * The insert methods take a free line, give it the message's record and start its slide;
 * DelPromptMessage returns the line for reuse. Lines are child objects, and an inactive child is a
 * free one. A new line marks itself occupied in OnReset, and its OnFrame reopens the table's gate
 * once CalculateSlotPosion answers true.
 */
#include "hud/prompts/PromptMessageTable.h"

#include <algorithm>

#include "platform/BundleTree.h"
#include "platform/GameObject.h"
#include "platform/Task.h"
#include "platform/ui/Tween.h"

void PromptMessageTable::SetSpeed(float speed) {
    if (speed == m_speed) return;
    m_speed = speed;
    for (PromptMessageSlot* line : Lines()) {
        // Idle lines can be skipped, as each slide takes m_speed when it starts.
        if (!line->GetGameObject()->ActiveSelf()) continue;
        if (auto* tween = line->GetGameObject()->GetComponent<plaf::TweenPosition>()) tween->speed = speed;
    }
}

std::vector<PromptMessageSlot*> PromptMessageTable::Lines() const {
    std::vector<PromptMessageSlot*> lines;
    plaf::GameObject* go = GetGameObject();
    for (size_t i = 0; i < go->ChildCount(); ++i) {
        if (auto* line = go->Child(i)->GetComponent<PromptMessageSlot>()) lines.push_back(line);
    }
    return lines;
}

PromptMessageSlot* PromptMessageTable::TakeLine() {
    for (PromptMessageSlot* line : Lines()) {
        if (!line->GetGameObject()->ActiveSelf()) return line;
    }
    plaf::GameObject* original = m_template.Get();
    if (!original) return nullptr;
    plaf::GameObject* copy = plaf::Instantiate(*original, GetGameObject());
    auto* line = copy ? copy->GetComponent<PromptMessageSlot>() : nullptr;
    // The line needs its table to reopen the gate; without it the next message would be held up.
    if (line) line->MessageTable = plaf::Ref<PromptMessageTable>(this);
    return line;
}

void PromptMessageTable::InsertPromptMessage(const PromptContentPtr& message) {
    dataList.push_back(message);
    PromptMessageSlot* line = TakeLine();
    if (!line) return;
    line->SetItemData(message);
    line->Dirty(true);
    // Read after the record is set, because the height is that of the printed text. With a height
    // of 40 the line goes from -20 to 160, so its top edge ends at 180 whatever the height.
    float h = static_cast<float>(line->GetBGHeight());
    if (auto* tween = plaf::TweenPosition::Begin(line->GetGameObject(), SlideTime, {0, 180 - h / 2, 0})) {
        tween->speed = m_speed;
    }
}

void PromptMessageTable::InsertPromptExpMessage(const PromptContentPtr& message, uint32_t fontSize,
                                                const plaf::Vector3& startPos, const plaf::Vector3& endPos,
                                                float startAlpha, float endAlpha) {
    dataList.push_back(message);
    PromptMessageSlot* line = TakeLine();
    if (!line) return;
    if (plaf::Label* label = line->m_Content.Get()) {
        label->fontSize = static_cast<int>(fontSize);
        label->SetAlpha(startAlpha);
    }
    // Position and isExpMsg must be set before the record: OnReset takes m_startY from the
    // position and would otherwise move the line to minus half its height.
    line->GetTransform().SetLocalPosition(startPos);
    line->isExpMsg = true;
    line->SetItemData(message);
    // Either object may be gone by the end of the frame, so the task holds references and checks
    // them. They are passed as parameters because a coroutine copies those into its frame, while
    // captures would die with the temporary lambda.
    plaf::Ref<PromptMessageSlot> ref(line);
    plaf::Ref<PromptMessageTable> self(this);
    // The slide begins at the end of this frame, once the line has its record.
    StartTask([](plaf::Ref<PromptMessageSlot> line, plaf::Ref<PromptMessageTable> self, plaf::Vector3 endPos,
                 float endAlpha) -> plaf::Task {
        co_await plaf::EndOfFrame();
        if (!line || !self) co_return;
        float seconds = self->SlideTime * 0.5f;
        if (auto* tween = plaf::TweenPosition::Begin(line->GetGameObject(), seconds, endPos)) tween->speed = self->m_speed;
        if (plaf::Label* label = line->m_Content.Get()) plaf::TweenAlpha::Begin(label->GetGameObject(), seconds, endAlpha);
        line->Dirty(true);
    }(ref, self, endPos, endAlpha));
}

// The line is matched by index, as the slot keeps that number from its record. The record leaves
// dataList even if no line was found for it.
void PromptMessageTable::DelPromptMessage(const PromptContentPtr& message) {
    for (PromptMessageSlot* line : Lines()) {
        if (line->nIndex == message->MessageIndex) {
            line->DelMessage();
            break;
        }
    }
    dataList.erase(std::remove(dataList.begin(), dataList.end(), message), dataList.end());
}

int PromptMessageSlot::GetBGHeight() const {
    const plaf::Label* label = m_Content.Get();
    return label ? static_cast<int>(label->PrintedSize().y) : 0;
}

void PromptMessageSlot::OnReset() {
    auto record = GetItemData<PromptContent>();
    if (!record) return;
    GetGameObject()->SetActive(true);
    if (plaf::Label* label = m_Content.Get()) {
        label->SetText(record->m_Content);
        label->pivot = plaf::UiPivot::Center;
    }
    nIndex = record->MessageIndex;
    // With its pivot in the centre, the line starts with its top edge at 0. Experience lines keep
    // the start they were given.
    if (!isExpMsg) GetTransform().SetLocalPosition({0, -static_cast<float>(GetBGHeight()) / 2, 0});
    m_startY = GetTransform().LocalPosition().y;
    IsOccupied = true;
    // Hidden while the text changes; the next OnFrame shows it again.
    if (plaf::Sprite* bg = m_sprBg.Get()) bg->GetGameObject()->SetActive(false);
    UIItemSlot::OnReset();
}

void PromptMessageSlot::OnFrame() {
    UIItemSlot::OnFrame();
    if (plaf::Sprite* bg = m_sprBg.Get(); bg && !bg->GetGameObject()->ActiveSelf()) bg->GetGameObject()->SetActive(true);
    if (IsOccupied && CalculateSlotPosion()) {
        // Cleared at once, so a line opens the gate only once per message.
        IsOccupied = false;
        if (PromptMessageTable* table = MessageTable.Get()) table->IsCanInsert(true);
    }
}

void PromptMessageSlot::DelMessage() {
    GetTransform().SetLocalPosition({0, 0, 0});
    // A slide still running would move the line away from the position just reset.
    if (auto* tween = GetGameObject()->GetComponent<plaf::TweenPosition>()) tween->SetEnabled(false);
    GetGameObject()->SetActive(false);
    if (plaf::Label* label = m_Content.Get()) label->width = 10;
    // A line removed before it made room has not opened the gate yet, and once inactive it gets no
    // more frames to do so.
    if (IsOccupied) {
        if (PromptMessageTable* table = MessageTable.Get()) table->IsCanInsert(true);
    }
}

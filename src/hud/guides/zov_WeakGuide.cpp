#include "hud/guides/zov_WeakGuide.h"

#include <cmath>

#include "data/DBMgr.h"
#include "data/StringTextType.h"
#include "data/rows/TutorialRows.h"
#include "hud/guides/GuidePlacement.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace {

float GameNow() { return static_cast<float>(plaf::Time::Now()); }

} // namespace

void zov_WeakGuide::OnOpen() {
    TableForm::OnOpen();
    InitTime();
}

void zov_WeakGuide::InitTime() {
    nextTime = GameNow() + 1;
    closeTime = 5;
}

void zov_WeakGuide::OnFrame() {
    TableForm::OnFrame();
    if (GetGameObject()->Layer() == plaf::LayerMask::NameToLayer("UnActiveGUILayer")) {
        // Hidden: the countdown holds, and starts again one second after it shows.
        nextTime = GameNow() + 1;
        return;
    }
    if (GameNow() < nextTime) return;
    nextTime += 1;
    if (closeTime > 0) {
        closeTime -= 1;
        return;
    }
    IsMustClose(true);
}

std::array<plaf::GameObject*, 8> zov_WeakGuide::Bubbles() const {
    return {m_TLContent.Get(), m_TRContent.Get(), m_BLContent.Get(), m_BRContent.Get(),
            m_LTContent.Get(), m_LBContent.Get(), m_RTContent.Get(), m_RBContent.Get()};
}

void zov_WeakGuide::BeginHint(plaf::GameObject* targetObj, const GuiderData& tutorialPrototype,
                              const std::vector<std::string>& hints) {
    targetGO = plaf::Ref<plaf::GameObject>(targetObj);
    if (plaf::GameObject* pointer = m_gbClickObj.Get()) pointer->SetActive(false);
    plaf::GameObject* content = m_gbContent.Get();
    if (!targetObj || !content) return;

    const GuidePlacement::Area area = GuidePlacement::Measure(*targetObj);
    const float w = area.width;
    const float h = area.height;
    content->SetParent(targetObj, false);
    content->GetTransform().SetLocalPosition({});
    content->GetTransform().SetLocalRotation({});
    const GuidePlacement::Placement place = GuidePlacement::Choose(hints, w, h);

    if (place.pointer) {
        if (plaf::GameObject* pointer = m_gbClickObj.Get()) pointer->SetActive(true);
        if (plaf::Sprite* arrow = m_gbArrowObj.Get()) {
            arrow->GetTransform().SetLocalEulerAngles({0, 0, place.arrowAngle});
            arrow->GetTransform().SetLocalPosition(place.offset);
        }
        if (plaf::GameObject* talk = m_gbTalkObj.Get()) talk->GetTransform().SetLocalPosition(place.offset);
    }

    const auto bubbles = Bubbles();
    for (plaf::GameObject* bubble : bubbles)
        if (bubble) bubble->SetActive(false);
    if (plaf::GameObject* bubble = bubbles[static_cast<size_t>(place.bubble)]) {
        bubble->SetActive(true);
        plaf::Label* label = bubble->GetComponentInChildren<plaf::Label>(true);
        if (label) label->SetText(DBMgr::GetText(tutorialPrototype.id, STRING_TEXT_TYPE_QIR::TUTORIAL_DESC));
        if (auto* background = bubble->GetComponentInChildren<plaf::Sprite>(true); background && label)
            background->height = label->height + 50;
    }

    const int areaW = static_cast<int>(w), areaH = static_cast<int>(h);
    if (plaf::Widget* click = m_ClickArea.Get()) {
        click->width = areaW + 30;
        click->height = areaH + 20;
    }
    const int sfxW = areaW + 6, sfxH = areaH + 6;
    if (plaf::Widget* sfx = m_sfxShowArea.Get()) {
        sfx->width = sfxW;
        sfx->height = sfxH;
    }

    plaf::Vector3 position = area.centre;
    if (const tutorial_proto* row = tutorialPrototype.pTutorialProto) {
        position.x += static_cast<float>(row->offsetX);
        position.y += static_cast<float>(row->offsetY);
    }
    content->GetTransform().SetLocalPosition(position);
    if (plaf::Panel* panel = m_bgPanel.Get()) {
        panel->clipping = plaf::Panel::Clipping::SoftClip;
        panel->baseClipRegion = {0, 0, static_cast<float>(sfxW), static_cast<float>(sfxH)};
    }
    if (plaf::GameObject* effect = m_gbClickAreaSfx.Get())
        effect->GetTransform().SetLocalScale({2.4f * static_cast<float>(sfxW), 2.4f * static_cast<float>(sfxH), 0});
    content->SetParent(GetGameObject(), true);
}

void zov_WeakGuide::OnClick() {
    plaf::SendUiMessage(targetGO.Get(), "OnClick", nullptr);
    IsMustClose(true);
}

bool zov_WeakGuide::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClick") return false;
    OnClick();
    return true;
}

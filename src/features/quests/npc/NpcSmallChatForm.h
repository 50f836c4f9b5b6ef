// The small-talk window of an NPC (kind 1023): the NPC's name and one text, the window sized
// to the text between 460 and 900 high; a longer text scrolls from its top.
#pragma once

#include "features/quests/npc/NpcFunctionForm.h"

namespace plaf {
class ScrollView;
class Sprite;
class Widget;
}

class NpcSmallChatForm : public NpcFunctionForm {
public:
    static constexpr int kMinHeight = 460;
    static constexpr int kMaxHeight = 900;

    plaf::Ref<plaf::Sprite> m_bg;
    plaf::Ref<plaf::Widget> m_scrollSize;
    plaf::Ref<plaf::ScrollView> m_scrollView;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_NPC_SMALL_CHAT; }

private:
    void SizeToText();
};

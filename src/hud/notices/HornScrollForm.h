// The horn strip: queued loudspeaker messages one at a time; each fades in over 1 s, stays and
// fades out after 2.5 s, when the next one may start (real time). It waits while the hero
// loads a scene.
#pragma once

#include <deque>
#include <string>

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"

class HornScrollForm : public CodeShare::Form {
public:
    static HornScrollForm* Instance();

    plaf::Ref<plaf::Sprite> Bg;
    plaf::Ref<plaf::Label> Message;
    std::deque<std::string> m_TextScrollQueue;
    float m_disappearTime = 3;
    float m_intervalTime = 0.5f;
    int m_ByteCount = 54;
    float m_createTime = 0;
    int RollLines = 1;
    bool IsCanInsert = true;

    void PushHornMessages(const std::string& text) { m_TextScrollQueue.push_back(text); }
    void UpdateSrcollMessage();
    bool IsMessageTimeOut() const;
    void ShowHornMessages(const std::string& text);

protected:
    void Awake() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    plaf::Task FlyOut();
};

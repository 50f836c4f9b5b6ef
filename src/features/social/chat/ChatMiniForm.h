// The mini chat strip. Stand-in until the chat window lands: the strip registers itself while
// it exists, says whether it is closed and can be opened again (each opening counted).
#pragma once

class ChatMiniForm {
public:
    ChatMiniForm();
    ~ChatMiniForm();
    ChatMiniForm(const ChatMiniForm&) = delete;
    ChatMiniForm& operator=(const ChatMiniForm&) = delete;

    // The strip while one exists, else null.
    static ChatMiniForm* Instance();

    bool IsClosed() const { return m_closed; }
    void Open();
    void Close() { m_closed = true; }

    bool m_haveMail = false;
    bool m_haveGangInfo = false;
    int opens = 0;

private:
    bool m_closed = false;
};

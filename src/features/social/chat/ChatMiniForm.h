// The mini chat strip. Stand-in until the chat window lands: the strip registers itself while
// it exists, says whether it is closed and can be opened again (each opening counted).
#pragma once

#include <string>
#include <utility>
#include <vector>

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

    // A played voice: the strip's text shows `newmsg` for `msg` when the two differ. The
    // stand-in keeps the pairs it was told.
    void OnVoicePlayed(const std::string& msg, const std::string& newmsg) { playedVoices.emplace_back(msg, newmsg); }
    std::vector<std::pair<std::string, std::string>> playedVoices;

    bool m_haveMail = false;
    bool m_haveGangInfo = false;
    int opens = 0;

private:
    bool m_closed = false;
};

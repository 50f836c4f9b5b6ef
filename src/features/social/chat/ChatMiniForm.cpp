#include "features/social/chat/ChatMiniForm.h"

namespace {
ChatMiniForm* gInstance = nullptr;
}

ChatMiniForm::ChatMiniForm() { gInstance = this; }

ChatMiniForm::~ChatMiniForm() {
    if (gInstance == this) gInstance = nullptr;
}

ChatMiniForm* ChatMiniForm::Instance() { return gInstance; }

void ChatMiniForm::Open() {
    m_closed = false;
    ++opens;
}

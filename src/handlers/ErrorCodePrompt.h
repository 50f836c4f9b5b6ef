// The session's error-code prompt: a server error code shown as the floating prompt of its
// error text (repeats dropped); nothing for code 0 or a code without text.
#pragma once

#include <cstdint>

class NetBuffer;

// `pck`, when given with unread bytes, holds the text's arguments. Their typed placeholders are
// not filled yet (the server-text formatter is not built): the text is shown as it stands.
void ShowServerErrorCode(int32_t errCode, NetBuffer* pck);

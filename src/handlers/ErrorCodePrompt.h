// The session's error-code prompt: a server error code shown as the floating prompt of its
// error text (repeats dropped); nothing for code 0 or a code without text.
#pragma once

#include <cstdint>

class NetBuffer;

// `pck`, when given with unread bytes, holds the values of the text's typed placeholders
// (FormatArgs::NetPacket_Format; a text they do not fill throws its NetFormatError).
void ShowServerErrorCode(int32_t errCode, NetBuffer* pck);

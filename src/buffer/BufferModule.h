// The byte buffer's module: the buffer fills no slot and declares none.
#pragma once

namespace BufferModule {

void Install();
void Uninstall();

} // namespace BufferModule

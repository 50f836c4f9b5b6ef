/*
 * Both entry points are empty, so calling either one changes nothing.
 */
#include "buffer/BufferModule.h"

namespace BufferModule {

void Install() {}
void Uninstall() {}

} // namespace BufferModule

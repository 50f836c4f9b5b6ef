// Registers the chat window's classes with the component factory.
#pragma once

namespace ChatClasses {
void Register();
}

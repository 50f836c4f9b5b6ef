// The social module: the chat, friend and mail models.
#pragma once

namespace SocialModule {
void Install();
void Uninstall();
} // namespace SocialModule

// The commerce module: the operating events, VIP and welfare models.
#pragma once

namespace CommerceModule {
void Install();
void Uninstall();
} // namespace CommerceModule

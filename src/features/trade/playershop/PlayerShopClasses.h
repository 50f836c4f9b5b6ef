#pragma once

namespace PlayerShopClasses {
// Registers the player-shop windows and cells with the component factory (the templates name them).
void Register();
} // namespace PlayerShopClasses

// Registers the reward, plus, prize and shown-item cells with the component factory.
#pragma once

namespace RewardCells {

void Register();

} // namespace RewardCells

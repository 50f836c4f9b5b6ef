// Which condition of an NPC-entered activity the hero does not meet.
#pragma once

#include <cstdint>

enum class NotEnoughConditionState : uint32_t { None = 0, LvNotEnough = 1, TimeWrong = 2, ItemNotEnough = 3 };

// An empty view kept for the templates that name it.
#pragma once

#include "app/DirtyNode.h"

class ViewSkillIcon : public DirtyNode {};

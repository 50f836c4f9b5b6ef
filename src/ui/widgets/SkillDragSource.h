// What a skill drag asks of the school-skill list cell (wupa_schoolSkillItemSlot of the
// combat subsystem implements it): whether the cell is of exactly that kind, whether its
// skill is unlocked, and what a drag copy hides.
#pragma once

#include <vector>

namespace plaf {
class GameObject;
class Label;
} // namespace plaf

namespace CodeShare {

class SkillDragSource {
public:
    virtual ~SkillDragSource() = default;
    // True for a wupa_schoolSkillItemSlot itself (not a subclass).
    virtual bool IsSchoolSkillSlot() const = 0;
    // GetData()->unLock.
    virtual bool IsSkillUnlocked() const = 0;
    // m_name and m_Level (either may be null).
    virtual plaf::Label* NameLabel() const = 0;
    virtual plaf::Label* LevelLabel() const = 0;
    // m_objSecret, m_objReadyToAdd and m_alreadyEquip (null entries skipped).
    virtual std::vector<plaf::GameObject*> MarkerObjects() const = 0;
};

} // namespace CodeShare

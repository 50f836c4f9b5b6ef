// Hook slots: the calls of a folder into folders built after it, and the ports through
// which it reads them. Slots come in groups, one struct per consumer with a single instance
// (Get()); the module of the folder that provides a slot fills it at start and empties it at
// its end. An empty slot does nothing: RunHook skips it and AskHook gives the caller's
// default. A slot is a std::function that also knows its name and how often it was filled
// since it was last emptied, so the wiring can be checked: which slots no module fills, and
// which two modules fill.
//
//   struct FrameHooks : plaf::HookGroupOf<FrameHooks> {
//       FrameHooks() : HookGroupOf("FrameHooks") {}
//       HOOK_SLOT(HeroUpdate, void(float realDelta));  // Hero::Update
//   };
//   HOOK_GROUP_EXTERN(FrameHooks);  // FrameHooks.cpp: HOOK_GROUP_INSTANCE(FrameHooks);
//   RunHook(FrameHooks::Get().HeroUpdate, dt);
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace plaf {

class HookGroup;

class HookSlotBase {
public:
    const char* Name() const { return mName; }
    // Fills since the slot was last emptied.
    int Fills() const { return mFills; }
    virtual bool Filled() const = 0;
    // Empties the slot.
    virtual void Clear() = 0;

protected:
    HookSlotBase(HookGroup& group, const char* name);
    ~HookSlotBase() = default;
    HookSlotBase(const HookSlotBase&) = delete;
    HookSlotBase& operator=(const HookSlotBase&) = delete;

    int mFills = 0;

private:
    const char* mName;
};

template <class Sig> class HookSlot final : public std::function<Sig>, public HookSlotBase {
public:
    HookSlot(HookGroup& group, const char* name) : HookSlotBase(group, name) {}

    // Fills the slot; an empty function (or nullptr) empties it.
    template <class F> HookSlot& operator=(F&& fn) {
        std::function<Sig>::operator=(std::forward<F>(fn));
        mFills = Filled() ? mFills + 1 : 0;
        return *this;
    }
    bool Filled() const override { return static_cast<bool>(*this); }
    void Clear() override { *this = nullptr; }
};

// The slots of one struct, in declaration order.
class HookGroup {
public:
    const char* Name() const { return mName; }
    const std::vector<HookSlotBase*>& Slots() const { return mSlots; }
    // Empties every slot.
    void Clear() {
        for (HookSlotBase* slot : mSlots) slot->Clear();
    }

protected:
    explicit HookGroup(const char* name) : mName(name) {}
    ~HookGroup() = default;
    HookGroup(const HookGroup&) = delete;
    HookGroup& operator=(const HookGroup&) = delete;

private:
    friend class HookSlotBase;
    const char* mName;
    std::vector<HookSlotBase*> mSlots;
};

inline HookSlotBase::HookSlotBase(HookGroup& group, const char* name) : mName(name) { group.mSlots.push_back(this); }

// A slot group with its one instance, Get(). The instance is made in one .cpp of the group's
// folder (HOOK_GROUP_INSTANCE), and the group's header says so below the struct
// (HOOK_GROUP_EXTERN): a file that calls Get() then compiles none of the group's slots'
// constructors and destructors.
template <class Group> class HookGroupOf : public HookGroup {
public:
    static Group& Get();

protected:
    using HookGroup::HookGroup;
};

template <class Group> Group& HookGroupOf<Group>::Get() {
    static Group group;
    return group;
}

// The slots a module filled, to empty them again when it is uninstalled.
class HookFills {
public:
    template <class Sig, class F> void Fill(HookSlot<Sig>& slot, F&& fn) {
        slot = std::forward<F>(fn);
        mSlots.push_back(&slot);
    }
    // Empties every slot filled through this object.
    void ClearAll() {
        for (HookSlotBase* slot : mSlots) slot->Clear();
        mSlots.clear();
    }

private:
    std::vector<HookSlotBase*> mSlots;
};

} // namespace plaf

// In a group's header, at global scope below the struct: its instance is made elsewhere.
#define HOOK_GROUP_EXTERN(Group) extern template class ::plaf::HookGroupOf<Group>
// In the one .cpp that makes the group's instance, at global scope.
#define HOOK_GROUP_INSTANCE(Group) template class ::plaf::HookGroupOf<Group>

// Declares a slot member of a group: HOOK_SLOT(Name, Signature).
#define HOOK_SLOT(name, ...) ::plaf::HookSlot<__VA_ARGS__> name{*this, #name}

// Calls a slot when it is filled.
template <class F, class... Args> void RunHook(const F& slot, Args&&... args) {
    if (slot) slot(std::forward<Args>(args)...);
}
// Calls a query slot, or gives `fallback` when it is empty.
template <class R, class F, class... Args> R AskHook(const F& slot, R fallback, Args&&... args) {
    return slot ? static_cast<R>(slot(std::forward<Args>(args)...)) : fallback;
}

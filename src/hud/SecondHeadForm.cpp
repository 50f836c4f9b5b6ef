/*
 * Holds the one target frame in a function-local slot: Instance answers null before Open and after
 * Close, and Open on an open frame returns that same object, counters included.
 */
#include "hud/SecondHeadForm.h"

#include <memory>

namespace {
std::unique_ptr<SecondHeadForm>& Frame() {
    static std::unique_ptr<SecondHeadForm> frame;
    return frame;
}
} // namespace

SecondHeadForm* SecondHeadForm::Instance() { return Frame().get(); }

SecondHeadForm& SecondHeadForm::Open() {
    if (!Frame()) Frame() = std::make_unique<SecondHeadForm>();
    return *Frame();
}

void SecondHeadForm::Close() { Frame().reset(); }

void SecondHeadForm::SetInteractiveGO(LocatableController* target, bool force) {
    (void)force;
    mTarget = target;
    ++setCalls;
}

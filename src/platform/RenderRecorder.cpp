#include "platform/RenderRecorder.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/RenderTexture.h"

namespace plaf {

namespace {

// The texts of a slot get this much storage when the record is first used, so the usual
// names and targets are copied in without allocating.
constexpr size_t kSlotText = 32;

struct Record {
    std::vector<RenderEvent> slots;  // kMaxEvents once used: a ring
    size_t next = 0;                 // the slot the next event goes to
    size_t count = 0;                // the events kept, up to kMaxEvents
    int framesWithTemporariesLeft = 0;

    template <class F> void ForEachInOrder(F&& f) const {
        const size_t first = (next + RenderRecorder::kMaxEvents - count) % RenderRecorder::kMaxEvents;
        for (size_t i = 0; i < count; ++i) f(slots[(first + i) % RenderRecorder::kMaxEvents]);
    }
};

Record& RenderRecorderState() {
    static Record record;
    return record;
}

} // namespace

void RenderRecorder::Record(const RenderEvent& event) {
    struct Record& record = RenderRecorderState();
    if (record.slots.empty()) {
        record.slots.resize(kMaxEvents);
        for (RenderEvent& slot : record.slots) {
            slot.name.reserve(kSlotText);
            slot.target.reserve(kSlotText);
        }
    }
    record.slots[record.next] = event;  // the slot's texts keep their storage
    record.next = (record.next + 1) % kMaxEvents;
    record.count = std::min(record.count + 1, kMaxEvents);
}

std::vector<RenderEvent> RenderRecorder::Events() {
    std::vector<RenderEvent> out;
    RenderRecorderState().ForEachInOrder([&out](const RenderEvent& e) { out.push_back(e); });
    return out;
}

std::vector<RenderEvent> RenderRecorder::Of(RenderEventKind kind) {
    std::vector<RenderEvent> out;
    RenderRecorderState().ForEachInOrder([&](const RenderEvent& e) {
        if (e.kind == kind) out.push_back(e);
    });
    return out;
}

void RenderRecorder::Clear() {
    RenderRecorderState().next = 0;
    RenderRecorderState().count = 0;
    RenderRecorderState().framesWithTemporariesLeft = 0;
}

int RenderRecorder::FramesWithTemporariesLeft() { return RenderRecorderState().framesWithTemporariesLeft; }

void RenderRecorder::EndFrame() {
    const int taken = RenderTexture::TemporariesTaken();
    if (taken == 0) return;
    ++RenderRecorderState().framesWithTemporariesLeft;
    Log::Error("Render: " + std::to_string(taken) + " temporary target(s) still taken at the end of the frame");
}

} // namespace plaf

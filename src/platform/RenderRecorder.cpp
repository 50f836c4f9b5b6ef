#include "platform/RenderRecorder.h"

#include "platform/Log.h"
#include "platform/RenderTexture.h"

namespace plaf {

namespace {

struct Record {
    std::vector<RenderEvent> events;  // up to kMaxEvents; once full a ring from `oldest`
    size_t oldest = 0;
    int framesWithTemporariesLeft = 0;

    template <class F> void ForEachInOrder(F&& f) const {
        for (size_t i = 0; i < events.size(); ++i) f(events[(oldest + i) % events.size()]);
    }
};

Record& RenderRecorderState() {
    static Record record;
    return record;
}

} // namespace

void RenderRecorder::Record(const RenderEvent& event) {
    struct Record& record = RenderRecorderState();
    if (record.events.size() < kMaxEvents) {
        if (record.events.capacity() < kMaxEvents) record.events.reserve(kMaxEvents);
        record.events.push_back(event);
        return;
    }
    record.events[record.oldest] = event;  // the slot's texts keep their storage
    record.oldest = (record.oldest + 1) % kMaxEvents;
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
    RenderRecorderState().events.clear();
    RenderRecorderState().oldest = 0;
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

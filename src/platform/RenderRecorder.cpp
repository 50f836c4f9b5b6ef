#include "platform/RenderRecorder.h"

#include "platform/Log.h"
#include "platform/RenderTexture.h"

namespace plaf {

namespace {

struct Record {
    std::deque<RenderEvent> events;
    int framesWithTemporariesLeft = 0;
};

Record& State() {
    static Record record;
    return record;
}

} // namespace

void RenderRecorder::Record(RenderEvent event) {
    auto& events = State().events;
    if (events.size() >= kMaxEvents) events.pop_front();
    events.push_back(std::move(event));
}

const std::deque<RenderEvent>& RenderRecorder::Events() { return State().events; }

std::vector<RenderEvent> RenderRecorder::Of(RenderEventKind kind) {
    std::vector<RenderEvent> out;
    for (const RenderEvent& e : State().events)
        if (e.kind == kind) out.push_back(e);
    return out;
}

void RenderRecorder::Clear() {
    State().events.clear();
    State().framesWithTemporariesLeft = 0;
}

int RenderRecorder::FramesWithTemporariesLeft() { return State().framesWithTemporariesLeft; }

void RenderRecorder::EndFrame() {
    const int taken = RenderTexture::TemporariesTaken();
    if (taken == 0) return;
    ++State().framesWithTemporariesLeft;
    Log::Error("Render: " + std::to_string(taken) + " temporary target(s) still taken at the end of the frame");
}

} // namespace plaf

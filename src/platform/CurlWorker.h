// The platform's web worker: one thread driving one curl multi handle for every
// asynchronous web request. It starts with the first request and stops (joined) when
// the process exits; a request handed over after that ends at once as shut down.
#pragma once

#include "platform/CurlSupport.h"

#include <memory>

namespace plaf::curl {

// One transfer on the worker: the requester sets up `easy`, the worker runs it and calls
// Finish once, on its thread, after the handle left the multi handle.
struct CurlJob {
    CURL* easy = nullptr;
    ErrorBuffer errors;

    CurlJob();
    virtual ~CurlJob();  // cleans up `easy`
    CurlJob(const CurlJob&) = delete;
    CurlJob& operator=(const CurlJob&) = delete;

    // `result` is CURLE_ABORTED_BY_CALLBACK for a cancelled job or one ended by the shut-down.
    virtual void Finish(CURLcode result) = 0;
};

class CurlWorker {
public:
    static CurlWorker& Instance();

    void Add(std::shared_ptr<CurlJob> job);
    // Ends a job early (its Finish still runs, on the worker). No effect on a finished job.
    void Cancel(std::shared_ptr<CurlJob> job);

    // Stops the thread, finishing the jobs still running; later jobs finish at once.
    void Stop();

    ~CurlWorker();

private:
    CurlWorker();
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace plaf::curl

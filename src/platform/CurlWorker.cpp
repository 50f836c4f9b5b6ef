/*
 * Runs transfers on one thread, which drives the multi handle. Add and Cancel only queue a job
 * under the mutex and wake that thread; Run takes over both queues, starts and aborts jobs, moves
 * the transfers on and ends the running ones through Remove.
 */
#include "platform/CurlWorker.h"

#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace plaf::curl {

CurlJob::CurlJob() {
    EnsureGlobalInit();
    easy = curl_easy_init();
}

CurlJob::~CurlJob() {
    if (easy) curl_easy_cleanup(easy);
}

// The shared pointers in the running map keep a job and its easy handle alive while curl uses it,
// even if the requester lets go.
struct CurlWorker::State {
    std::mutex mutex;
    std::vector<std::shared_ptr<CurlJob>> adds;     // guarded by mutex
    std::vector<std::shared_ptr<CurlJob>> cancels;  // guarded by mutex
    bool stopping = false;                           // guarded by mutex
    CURLM* multi = nullptr;
    std::thread thread;
    // Worker thread only:
    std::unordered_map<CURL*, std::shared_ptr<CurlJob>> running;

    void Run();
    void Remove(CURL* easy, CURLcode result);
};

// The job leaves the map before Finish, so a late cancel finds nothing and Finish is not run
// twice.
void CurlWorker::State::Remove(CURL* easy, CURLcode result) {
    auto it = running.find(easy);
    if (it == running.end()) return;
    auto job = std::move(it->second);
    running.erase(it);
    curl_multi_remove_handle(multi, easy);
    job->Finish(result);
}

void CurlWorker::State::Run() {
    while (true) {
        std::vector<std::shared_ptr<CurlJob>> newJobs, cancelled;
        bool stop;
        {
            // Taking the queues by swap lets Finish run without the mutex, so it may itself call
            // Add or Cancel.
            std::lock_guard lock(mutex);
            newJobs.swap(adds);
            cancelled.swap(cancels);
            stop = stopping;
        }
        for (auto& job : newJobs) {
            if (curl_multi_add_handle(multi, job->easy) == CURLM_OK)
                running.emplace(job->easy, job);
            else
                job->Finish(CURLE_FAILED_INIT);
        }
        // Cancels follow adds, so a job queued and cancelled before the same pass is already in
        // the map.
        for (auto& job : cancelled) Remove(job->easy, CURLE_ABORTED_BY_CALLBACK);
        // Add refuses jobs once stopping is set, and the flag was read together with the queues,
        // so none is left waiting in adds.
        if (stop) {
            while (!running.empty()) Remove(running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
            return;
        }

        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            // The result is passed by value because removing the handle invalidates msg.
            if (msg->msg == CURLMSG_DONE) Remove(msg->easy_handle, msg->data.result);
        }
        // Woken early by curl_multi_wakeup when a job is added or cancelled.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}

CurlWorker::CurlWorker() : mState(std::make_unique<State>()) {
    EnsureGlobalInit();
    mState->multi = curl_multi_init();
    // Started last, since Run uses multi at once.
    mState->thread = std::thread([s = mState.get()] { s->Run(); });
}

CurlWorker::~CurlWorker() {
    Stop();
    curl_multi_cleanup(mState->multi);
}

CurlWorker& CurlWorker::Instance() {
    // The worker itself is never destroyed, so a request released during the process's exit
    // still finds it; its thread is stopped and joined by the exit guard below.
    static CurlWorker* worker = new CurlWorker();
    struct StopAtExit {
        ~StopAtExit() { worker->Stop(); }
    };
    static StopAtExit guard;
    return *worker;
}

void CurlWorker::Add(std::shared_ptr<CurlJob> job) {
    {
        std::lock_guard lock(mState->mutex);
        if (!mState->stopping) {
            mState->adds.push_back(std::move(job));
            job = nullptr;
        }
    }
    // A job still held here was refused; it finishes on the caller's thread, outside the lock.
    if (job) {
        job->Finish(CURLE_ABORTED_BY_CALLBACK);
        return;
    }
    curl_multi_wakeup(mState->multi);
}

void CurlWorker::Cancel(std::shared_ptr<CurlJob> job) {
    {
        std::lock_guard lock(mState->mutex);
        if (mState->stopping) return;
        mState->cancels.push_back(std::move(job));
    }
    curl_multi_wakeup(mState->multi);
}

// Only the first call joins. It must not come from a Finish on the worker, which would then join
// itself.
void CurlWorker::Stop() {
    {
        std::lock_guard lock(mState->mutex);
        if (mState->stopping) return;
        mState->stopping = true;
    }
    curl_multi_wakeup(mState->multi);
    if (mState->thread.joinable()) mState->thread.join();
}

} // namespace plaf::curl

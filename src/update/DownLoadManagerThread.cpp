// DownLoadManager: the download thread (HEAD, ranged GET into ".Bak", digest, move, record)
// and the length query.
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "platform/HttpStream.h"
#include "platform/Log.h"
#include "platform/OutputFile.h"
#include "update/DownLoadManager.h"
#include "update/DownLoadManagerSupport.h"
#include "resources/SafeRelativePath.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kTries = 5;
constexpr long kTransferTimeoutMs = 30000;
constexpr long kLengthTimeoutMs = 5000;
constexpr size_t kPieceSize = 2048;
constexpr int32_t kPiecesBeforePause = 5;
constexpr auto kPause = std::chrono::milliseconds(30);
constexpr int32_t kDigestFailuresToGiveUp = 3;

// A body that went past the most the transfer may take.
class BodyCut : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

struct DownLoadManager::ThreadJob {
    DownLoadStep step = DownLoadStep::DLS_None;
    std::string serverUrl;
    HandleDownLoadFunc finishDown;
    HandleDownLoadFunc singleFinish;
};

// One pass over the head of the list: its address, its resume file (open, never through a
// link), the announced length, the most it may take and the bytes held so far.
struct DownLoadManager::ThreadPass {
    std::string url;
    std::string bak;
    plaf::OutputFile file;
    int64_t length = 0;
    uint64_t limit = 0;
    int64_t offset = 0;
};

void DownLoadManager::DownLoadByHttp(HandleDownLoadFunc finishDown, HandleDownLoadFunc singleFinish) {
    if (mThreadRunning.load()) {
        plaf::Log::Info("DownLoadByHttp: the download thread is still running");
        return;
    }
    JoinThread();
    DownLoadStep step = m_nStep.load();
    if (step == DownLoadStep::DLS_Silence && mSilenceGaveUp.load()) {
        plaf::Log::Warning("DownLoadByHttp: the background download is stopped for this run");
        return;
    }
    ThreadJob job{step, SERVER_RES_URL, std::move(finishDown), std::move(singleFinish)};
    // The thread pauses without wifi: it starts from the network state of now, not from the
    // last frame's copy (none yet when the first frame has not run).
    m_bNetWifi = AppGame::NetWorkWifi;
    m_bStopSilenceDown = false;
    mThreadRunning = true;
    thread = std::thread([this, job = std::move(job)]() mutable { RunThread(std::move(job)); });
}

void DownLoadManager::JoinThread() {
    if (thread.joinable()) thread.join();
}

int64_t DownLoadManager::GetLength(const std::string& url) {
    try {
        return plaf::HttpStream::Head(url, kLengthTimeoutMs);
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("error:") + e.what());
        return -1;
    }
}

std::optional<FileHeadInfo> DownLoadManager::HeadOf(DownLoadStep step) const {
    auto lock = Lock();
    const auto* list = ListOf(step);
    if (!list || list->empty()) return std::nullopt;
    return list->front();
}

void DownLoadManager::DropHead(DownLoadStep step, const std::string& name) {
    auto lock = Lock();
    auto* list = ListOf(step);
    if (list && !list->empty() && list->front().fileName == name) list->erase(list->begin());
}

// Appends the body of the pass's address from its offset to its resume file. Returns whether
// the body reached its end; `tries` drops to 0 when the transfer must stop after this piece.
// A body going past the pass's limit throws BodyCut.
bool DownLoadManager::TransferBody(const ThreadJob& job, ThreadPass& pass, int32_t& tries, int32_t& pieces) {
    plaf::HttpStreamOptions options;
    options.timeoutMs = kTransferTimeoutMs;
    options.readWriteTimeoutMs = kTransferTimeoutMs;
    options.keepAlive = false;
    options.rangeFrom = pass.offset;
    std::unique_ptr<plaf::HttpStream> stream = plaf::HttpStream::Get(pass.url, options);

    if (stream->Status() == 206 && stream->ContentRangeStart() == pass.offset) {
        // appended to what the file holds
    } else if (stream->Status() == 200) {
        // The whole file came back: start again from its first byte.
        if (std::error_code ec = pass.file.Truncate()) throw std::runtime_error("cannot write " + pass.bak + ": " + ec.message());
        pass.offset = 0;
    } else {
        std::string range = stream->ContentRangeStart() ? std::to_string(*stream->ContentRangeStart()) : "none";
        stream->Abort();
        throw plaf::HttpError("error:" + pass.url + " answered " + std::to_string(stream->Status()) +
                              " to a range from " + std::to_string(pass.offset) + " (range start " + range + ")");
    }

    uint8_t buffer[kPieceSize];
    bool ended = false;
    while (true) {
        size_t n = stream->Read(buffer, sizeof buffer);
        if (n == 0) {
            ended = true;
            break;
        }
        if (static_cast<uint64_t>(pass.offset) + n > pass.limit) {
            stream->Abort();
            throw BodyCut("error:" + pass.url + " is longer than the " + std::to_string(pass.limit) +
                          " bytes it may have; the transfer is cut");
        }
        if (m_bStopSilenceDown.load()) tries = 0;
        if (!m_bNetWifi.load() && !m_bChoiceNetSilence.load()) {
            m_bStopSilenceDown = true;
            tries = 0;
        }
        if (job.step == DownLoadStep::DLS_Silence && pieces > kPiecesBeforePause) {
            std::this_thread::sleep_for(kPause);
            pieces = 0;
        }
        ++pieces;
        if (std::error_code ec = pass.file.Write(std::span<const uint8_t>(buffer, n)))
            throw std::runtime_error("cannot write " + pass.bak + ": " + ec.message());
        pass.offset += static_cast<int64_t>(n);
        m_fProgress = static_cast<float>(pass.offset) / static_cast<float>(pass.length);
        m_nCurSilenceSize += static_cast<int64_t>(n);
        if (tries == 0) break;
    }
    stream->Abort();
    return ended;
}

void DownLoadManager::RunThread(ThreadJob job) {
    int32_t tries = kTries;
    int32_t pieces = 0;
    while (tries > 0) {
        std::optional<FileHeadInfo> head = HeadOf(job.step);
        if (!head) break;
        --tries;
        if (!mAppAlive.load()) {
            mThreadRunning = false;
            return;
        }
        std::optional<std::string> local = dlsupport::LocalPath(head->fileName, "background download");
        if (!local) {
            DropHead(job.step, head->fileName);
            tries = kTries;
            continue;
        }
        ThreadPass pass;
        pass.url = job.serverUrl + head->fileName;
        pass.bak = *local + tmpBk;
        pass.limit = dlsupport::DownloadLimit(head->fileSize);
        std::error_code ec;
        fs::create_directories(fs::path(*local).parent_path(), ec);
        {
            auto lock = Lock();
            if (m_LocalResVersion.Contains(head->fileName)) {
                fs::remove(*local, ec);
                EraseLocalEntry(head->fileName);
                try {
                    WriteLocalVersionFile();
                } catch (const std::exception& e) {
                    plaf::Log::Error(e.what());
                }
            }
        }
        // The resume file is opened where it is, never through a link planted there.
        plaf::RemoveLinkAt(pass.bak, "resume file");
        pass.file = plaf::OutputFile::Append(pass.bak, plaf::LinkPolicy::Refuse, ec);
        if (!pass.file.IsOpen()) {
            plaf::Log::Error("error:cannot open " + pass.bak + ": " + ec.message());
            m_fProgress = 0;
            continue;
        }
        pass.offset = std::max<int64_t>(pass.file.Size(), 0);

        pass.length = GetLength(pass.url);
        // Whether the file holds every byte, counted in bytes: the progress is a float, which
        // for a file over 16 MiB reads 1 a few bytes short of the end.
        bool complete = false;
        if (pass.length == -1) {
            m_fProgress = 0;
        } else if (pass.length <= pass.offset) {
            m_fProgress = 1;
            complete = true;
            ++tries;
        } else {
            // The progress of this file from its resume point: a transfer that fails before
            // its first piece must not pass for the previous file's completed one.
            m_fProgress = static_cast<float>(pass.offset) / static_cast<float>(pass.length);
            try {
                if (TransferBody(job, pass, tries, pieces)) ++tries;
            } catch (const BodyCut& e) {
                // Bytes of some other file: none of them are kept for a resume.
                plaf::Log::Error(e.what());
                pass.file = plaf::OutputFile();
                dlsupport::RemoveTemp(pass.bak);
                pass.offset = 0;
                m_fProgress = 0;
            } catch (const std::exception& e) {
                plaf::Log::Error(e.what());
            }
            complete = pass.offset == pass.length;
        }
        pass.file = plaf::OutputFile();
        if (!complete) continue;

        if (!head->md5.empty()) {
            std::string digest = dlsupport::TempFileMd5(pass.bak);
            plaf::Log::Info("verify hash:" + digest + " " + head->md5);
            if (!dlsupport::EqualsIgnoreCase(digest, head->md5)) {
                dlsupport::RemoveTemp(pass.bak);
                m_fProgress = 0;  // a file that failed its check is not done
                if (mDigestFailName == head->fileName) {
                    ++mDigestFailCount;
                } else {
                    mDigestFailName = head->fileName;
                    mDigestFailCount = 1;
                }
                if (job.step == DownLoadStep::DLS_Silence && mDigestFailCount >= kDigestFailuresToGiveUp) {
                    mSilenceGaveUp = true;
                    plaf::Log::Error("background download stopped for this run: " + head->fileName + " failed its digest " +
                                     std::to_string(mDigestFailCount) + " times in a row");
                }
                break;
            }
        }
        if (mDigestFailName == head->fileName) {
            mDigestFailName.clear();
            mDigestFailCount = 0;
        }
        try {
            if (fs::exists(fs::symlink_status(*local))) {
                plaf::Log::Info("delete filefull:" + *local);
                fs::remove(*local);
            }
            if (!dlsupport::MoveInPlace(pass.bak, *local)) throw std::runtime_error("the file stays at " + pass.bak);
            plaf::Log::Info("move " + pass.bak + " to " + *local);
            if (job.singleFinish)
                job.singleFinish();
            else
                DropHead(job.step, head->fileName);  // no per-file action: never fetch the same file again
            tries = kTries;
        } catch (const std::exception& e) {
            plaf::Log::Error(e.what());
            tries = 4;
        }
    }

    // The end, in one hold of the lock that a step change and a resume also take: the step is
    // finished only while it is still this thread's, and a resume made before the end is
    // refused (the stop set here brings the next one) while one made after starts the next
    // thread. The event queue's own lock is taken under it and never the other way round.
    auto lock = Lock();
    const bool empty = !HeadOf(job.step).has_value();
    if (empty && job.finishDown && IsStep(job.step)) job.finishDown();
    if (empty) {
        m_nCurSilenceSize = m_nTotalSilenceSize.load();
        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEventSafe(MPEventArgs(MPETypes::DOWNLOAD_BY_HTTP_FINISH));
    }
    m_bStopSilenceDown = true;
    mThreadRunning = false;
}

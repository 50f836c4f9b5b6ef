// DownLoadManager: the download thread (HEAD, ranged GET into ".Bak", digest, move, record)
// and the length query.
#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/CommonTools.h"
#include "app/MPEventManager.h"
#include "platform/HttpStream.h"
#include "platform/Log.h"
#include "update/DownLoadManager.h"
#include "update/DownLoadManagerSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kTries = 5;
constexpr long kTransferTimeoutMs = 30000;
constexpr long kLengthTimeoutMs = 5000;
constexpr size_t kPieceSize = 2048;
constexpr int32_t kPiecesBeforePause = 5;
constexpr auto kPause = std::chrono::milliseconds(30);
constexpr int32_t kDigestFailuresToGiveUp = 3;

int64_t FileLength(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec ? 0 : static_cast<int64_t>(size);
}

} // namespace

struct DownLoadManager::ThreadJob {
    DownLoadStep step = DownLoadStep::DLS_None;
    std::string serverUrl;
    HandleDownLoadFunc finishDown;
    HandleDownLoadFunc singleFinish;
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

// Appends the body of `url` from `offset` to the temporary file `bak`. Returns whether the
// body reached its end; `tries` drops to 0 when the transfer must stop after this piece.
bool DownLoadManager::TransferBody(const ThreadJob& job, const std::string& url, const std::string& bak,
                                   int64_t length, int64_t& offset, int32_t& tries, int32_t& pieces) {
    plaf::HttpStreamOptions options;
    options.timeoutMs = kTransferTimeoutMs;
    options.readWriteTimeoutMs = kTransferTimeoutMs;
    options.keepAlive = false;
    options.rangeFrom = offset;
    std::unique_ptr<plaf::HttpStream> stream = plaf::HttpStream::Get(url, options);

    std::ios::openmode mode = std::ios::binary | std::ios::out;
    if (stream->Status() == 206 && stream->ContentRangeStart() == offset) {
        mode |= std::ios::app;
    } else if (stream->Status() == 200) {
        mode |= std::ios::trunc;  // the whole file came back: start again from its first byte
        offset = 0;
    } else {
        std::string range = stream->ContentRangeStart() ? std::to_string(*stream->ContentRangeStart()) : "none";
        stream->Abort();
        throw plaf::HttpError("error:" + url + " answered " + std::to_string(stream->Status()) +
                              " to a range from " + std::to_string(offset) + " (range start " + range + ")");
    }
    std::ofstream out(bak, mode);
    if (!out) throw std::runtime_error("cannot write " + bak);

    uint8_t buffer[kPieceSize];
    bool ended = false;
    while (true) {
        size_t n = stream->Read(buffer, sizeof buffer);
        if (n == 0) {
            ended = true;
            break;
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
        out.write(reinterpret_cast<const char*>(buffer), static_cast<std::streamsize>(n));
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + bak);
        offset += static_cast<int64_t>(n);
        m_fProgress = static_cast<float>(offset) / static_cast<float>(length);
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
        std::string url = job.serverUrl + head->fileName;
        std::string bak = *local + tmpBk;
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
        if (!fs::exists(bak, ec)) std::ofstream(bak, std::ios::binary | std::ios::app).flush();
        int64_t offset = FileLength(bak);

        int64_t length = GetLength(url);
        if (length == -1) {
            m_fProgress = 0;
        } else if (length <= offset) {
            m_fProgress = 1;
            ++tries;
        } else {
            // The progress of this file from its resume point: a transfer that fails before
            // its first piece must not pass for the previous file's completed one.
            m_fProgress = static_cast<float>(offset) / static_cast<float>(length);
            try {
                if (TransferBody(job, url, bak, length, offset, tries, pieces)) ++tries;
            } catch (const std::exception& e) {
                plaf::Log::Error(e.what());
            }
        }
        if (m_fProgress.load() != 1.0f) continue;

        if (!head->md5.empty()) {
            std::ifstream in(bak, std::ios::binary);
            std::string digest = CommonTools::GetMD5Code(in);
            in.close();
            plaf::Log::Info("verify hash:" + digest + " " + head->md5);
            if (!dlsupport::EqualsIgnoreCase(digest, head->md5)) {
                fs::remove(bak, ec);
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
            if (fs::exists(*local)) {
                plaf::Log::Info("delete filefull:" + *local);
                fs::remove(*local);
            }
            fs::rename(bak, *local);
            plaf::Log::Info("move " + bak + " to " + *local);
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

    bool empty = !HeadOf(job.step).has_value();
    if (empty && job.finishDown && IsStep(job.step)) job.finishDown();
    if (empty) {
        m_nCurSilenceSize = m_nTotalSilenceSize.load();
        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEventSafe(MPEventArgs(MPETypes::DOWNLOAD_BY_HTTP_FINISH));
    }
    m_bStopSilenceDown = true;
    mThreadRunning = false;
}

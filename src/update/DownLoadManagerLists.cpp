// DownLoadManager: the version lists: parse, compare, record stored files, list queries.
#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/Log.h"
#include "resources/ResourcePath.h"
#include "update/DownLoadManager.h"
#include "update/DownLoadManagerSupport.h"

namespace {

std::string LineOf(const FileHeadInfo& f) {
    return f.fileName + "," + f.md5 + "," + std::to_string(f.fileSize) + "," + std::to_string(f.downStep) + "," +
           std::to_string(f.downOrder) + "\n";
}

void SortByOrder(std::vector<FileHeadInfo>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const FileHeadInfo& a, const FileHeadInfo& b) { return a.CompareTo(&b) < 0; });
}

} // namespace

void DownLoadManager::ParseVersionFile(std::string_view content, FileHeadInfoMap& dict) {
    ::ParseVersionFile(content, dict);
}

void DownLoadManager::CompareVersion() {
    auto lock = Lock();
    std::vector<FileHeadInfo>& foreground = m_NeedDownLoadFiles[DownLoadStep::DLS_EnterDown];
    std::vector<FileHeadInfo>& background = m_NeedDownLoadFiles[DownLoadStep::DLS_Silence];
    int32_t count = 0;
    for (const FileHeadInfo& server : m_ServerResVersion) {
        if (!dlsupport::IsSafeName(server.fileName, "server version.txt")) continue;
        if (const FileHeadInfo* local = m_LocalResVersion.Find(server.fileName)) {
            if (local->md5 != server.md5) {
                foreground.push_back(server);
                ++count;
            }
        } else if (server.downStep == static_cast<uint32_t>(DownLoadStep::DLS_EnterDown)) {
            foreground.push_back(server);
            ++count;
        } else if (m_bForceDownLoad && static_cast<int64_t>(server.downOrder) <= m_nCurForceDownLoadLevel.load()) {
            foreground.push_back(server);
            ++count;
        } else {
            background.push_back(server);
            m_nTotalSilenceSize += server.fileSize;
            m_SilenceDownLoad[server.fileName] = 0;
        }
    }
    SortByOrder(foreground);
    SortByOrder(background);
    m_nState = count == 0 ? DownLoadState::DLS_S_Finished : DownLoadState::DLS_S_Doing;
}

void DownLoadManager::ReplaceLocalVersionFile() { RecordHeadOf(m_nStep.load()); }

void DownLoadManager::RecordHeadOf(DownLoadStep step) {
    auto lock = Lock();
    std::vector<FileHeadInfo>* list = ListOf(step);
    if (!list || list->empty()) return;
    try {
        const FileHeadInfo item = list->front();
        if (item.fileName == VERSION_FILE) {
            list->erase(list->begin());
            return;
        }
        if (!dlsupport::IsSafeName(item.fileName, "record")) {
            list->erase(list->begin());
            return;
        }
        if (m_LocalResVersion.Contains(item.fileName)) {
            m_LocalResVersion.Set(item);
            WriteLocalVersionFile();
        } else {
            std::string path = ResourcePath::PersistentPath() + VERSION_FILE;
            std::ofstream out(path, std::ios::binary | std::ios::app);
            out << LineOf(item);
            out.flush();
            if (!out) throw std::runtime_error("cannot append to " + path);
            m_LocalResVersion.Set(item);
        }
        m_fCurSizeCount += static_cast<float>(item.fileSize);
        list->erase(list->begin());
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("ReplaceLocalVersionFile: ") + e.what());
    }
}

void DownLoadManager::WriteLocalVersionFile() {
    auto lock = Lock();
    std::string text;
    for (const FileHeadInfo& f : m_LocalResVersion) text += LineOf(f);
    std::string path = ResourcePath::PersistentPath() + VERSION_FILE;
    if (!dlsupport::WriteWhole(path, text)) throw std::runtime_error("cannot rewrite " + path);
}

void DownLoadManager::AddNeedDownLoadFiles(DownLoadStep step, const std::string& fileName, uint32_t fileSize) {
    auto lock = Lock();
    FileHeadInfo f;
    f.fileName = fileName;
    f.fileSize = fileSize;
    f.downStep = static_cast<uint32_t>(step);
    f.downOrder = 0;
    m_NeedDownLoadFiles[step].push_back(std::move(f));
}

bool DownLoadManager::HasNeedDownLoadFile(DownLoadStep step, int32_t maxOrder) const {
    auto lock = Lock();
    const std::vector<FileHeadInfo>* list = ListOf(step);
    if (!list) return false;
    if (maxOrder == -1) return !list->empty();
    return std::any_of(list->begin(), list->end(), [maxOrder](const FileHeadInfo& f) {
        return static_cast<int64_t>(f.downOrder) <= maxOrder;
    });
}

uint32_t DownLoadManager::GetNeedDownFileMinLevel(DownLoadStep step) const {
    auto lock = Lock();
    const std::vector<FileHeadInfo>* list = ListOf(step);
    return list && !list->empty() ? list->front().downOrder : 1000u;
}

void DownLoadManager::EraseLocalEntry(const std::string& name) {
    auto lock = Lock();
    FileHeadInfoMap kept;
    for (const FileHeadInfo& f : m_LocalResVersion)
        if (f.fileName != name) kept.Set(f);
    m_LocalResVersion = std::move(kept);
}

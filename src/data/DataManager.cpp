/*
 * Keeps the facade's instance, load state and language. The constructor registers the object in an
 * atomic pointer that Instance() reads without a lock; a mutex covers creation and destruction of
 * the self-made one. InitCSV() fixes the number of queued functions, UpdateInitCSV() then runs
 * them in batches, and SetFinishedCSV() with that same number leads to InitFinished(). The first
 * load failure sets a flag and keeps its text for the rest of the object's life.
 */
#include "data/DataManager.h"

#include <algorithm>
#include <memory>

#include "data/DataHooks.h"
#include "platform/Log.h"

namespace {

// Doesn't own the object: each constructor stores itself here, so a DataManager made by a host
// counts too. gCreatedDataManager owns only the one from CreateInstance().
std::atomic<DataManager*> gDataManager{nullptr};
std::unique_ptr<DataManager> gCreatedDataManager;
std::mutex gDataManagerMutex;

constexpr int kLoadFuncsPerFrame = 25;

} // namespace

DataManager& DataManager::Instance() {
    if (DataManager* current = gDataManager.load(std::memory_order_acquire)) return *current;
    CreateInstance();
    return *gDataManager.load(std::memory_order_acquire);
}

void DataManager::CreateInstance() {
    std::lock_guard lock(gDataManagerMutex);
    // Two threads can both find no instance; the second to get the lock stops here instead of
    // building another.
    if (gDataManager.load(std::memory_order_acquire)) return;
    gCreatedDataManager = std::make_unique<DataManager>();
}

void DataManager::DestroyCreatedInstance() {
    std::lock_guard lock(gDataManagerMutex);
    gCreatedDataManager.reset();
}

DataManager::DataManager() {
    lang = "_ch";
    mHasLoadFinished = false;
    ConfigLang();
    gDataManager.store(this, std::memory_order_release);
}

DataManager::~DataManager() {
    DataManager* self = this;
    // Clears the pointer only while it still names this object, so destroying an older instance
    // leaves a newer one registered.
    gDataManager.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

void DataManager::OnLoadFailed(const std::string& baseStr, const std::exception& ex) {
    OnLoadFailed(baseStr, std::string_view(ex.what()));
}

void DataManager::OnLoadFailed(const std::string& baseStr, std::string_view errorText) {
    std::string line = baseStr + "\n" + std::string(errorText);
    if (MarkLoadFailed(line)) plaf::Log::Error(line);
}

bool DataManager::MarkLoadFailed(const std::string& line) {
    std::lock_guard lock(mFailureMutex);
    bool expected = false;
    // Swapped under the mutex that also covers the text, so FirstFailure() can't slip in between
    // flag and text.
    if (!m_isLoadFailed.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) return false;
    mFirstFailure = line;
    return true;
}

std::string DataManager::FirstFailure() const {
    std::lock_guard lock(mFailureMutex);
    return mFirstFailure;
}

bool DataManager::InitCSV() {
    if (m_bInitCSV) return false;
    m_bInitCSV = true;
    m_hasLoadFuncCount = 0;
    m_LoadingFuncCount = static_cast<int32_t>(m_LoadingFuncs.size());
    return true;
}

float DataManager::UpdateInitCSV() {
    // In floating point: with an empty queue 0/0 is not a number, which callers treat as
    // not finished.
    float ratio = static_cast<float>(m_hasLoadFuncCount) / static_cast<float>(m_LoadingFuncCount);
    const auto& idle = DataHooks::Get().IsResourceLoadFinish;
    if (idle && !idle()) return ratio;
    if (m_LoadingFuncs.empty()) return 1.0f;
    size_t n = std::min<size_t>(m_LoadingFuncs.size(), kLoadFuncsPerFrame);
    // Moved out and erased before any call, so a function that adds to the queue can't invalidate
    // the loop; its addition waits for a later call. With 60 queued, three calls run 25, 25 and
    // 10, and the fourth returns 1.
    std::vector<LoadFunc> batch(std::make_move_iterator(m_LoadingFuncs.begin()),
                                std::make_move_iterator(m_LoadingFuncs.begin() + static_cast<std::ptrdiff_t>(n)));
    m_LoadingFuncs.erase(m_LoadingFuncs.begin(), m_LoadingFuncs.begin() + static_cast<std::ptrdiff_t>(n));
    for (auto& func : batch)
        if (func) func();
    return ratio;
}

void DataManager::SetFinishedCSV(int32_t value) {
    m_hasLoadFuncCount = value;
    if (value != m_LoadingFuncCount) return;
    const auto& hooks = DataHooks::Get();
    // No separator is added: a directory "a/" gives "a/csv", and an empty CSVDir slot gives "csv".
    if (hooks.UnLoadObjectBundle) hooks.UnLoadObjectBundle((hooks.CSVDir ? hooks.CSVDir() : std::string()) + "csv");
    InitFinished();
}

void DataManager::InitFinished() {
    const auto& hooks = DataHooks::Get();
    if (hooks.ReapplyResolutionQuality) hooks.ReapplyResolutionQuality();
    if (hooks.LoadAllActivity) hooks.LoadAllActivity();
    mHasLoadFinished = true;
}

float DataManager::UpdateInitShaders() const {
    const auto& idle = DataHooks::Get().IsResourceLoadFinish;
    return !idle || idle() ? 1.0f : 0.0f;
}

void DataManager::SetLanguage(ELang value) {
    eLang = value;
    ConfigLang();
}

void DataManager::ConfigLang() {
    // Stays null for a language that has no saved name, and the hook is then not called.
    const char* saved = nullptr;
    switch (eLang) {
    case ELang::eLangZH: lang = "_ch"; saved = "zh_cn"; break;
    case ELang::eLangZHF: lang = "_chf"; saved = "zh_tw"; break;
    case ELang::eLangVN: lang = "_vn"; saved = "zh_vn"; break;
    case ELang::eLangKR: break;
    }
    const auto& set = DataHooks::Get().SetCurrentLanguage;
    if (saved && set) set(saved);
}

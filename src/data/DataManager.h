// The static-data facade: its instance, language, the load state that the table loader
// and the loading screen share, the first-failure report, the load-function queue and the
// init texts of text.bin. Its static look-ups are declared by theme in the bases it derives
// from: DataNames.h (names and texts), DataIcons.h (icons and colours), DataNumbers.h
// (numbers and time) and DataRules.h (game rules); DataManager::Xxx names them all.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/DataIcons.h"
#include "data/DataNames.h"
#include "data/DataNumbers.h"
#include "data/DataRules.h"
#include "data/rows/TextRows.h"
#include "platform/Task.h"

class DataManager : public DataNames, public DataIcons, public DataNumbers, public DataRules {
public:
    using LoadFunc = std::function<void()>;
    enum class ELang : int32_t { eLangZH = 0, eLangZHF = 1, eLangVN = 2, eLangKR = 3 };

    // The newest live instance; created on first use when there is none.
    static DataManager& Instance();
    static void CreateInstance();
    // Destroys the instance that Instance() created (tests).
    static void DestroyCreatedInstance();

    // Registers itself as the instance; the destructor clears it.
    DataManager();
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // --- load state (any thread) ---
    // Published with release order after every table is in place; read with acquire.
    bool IsLoadFinished() const { return mIsLoadFinished.load(std::memory_order_acquire); }
    void SetIsLoadFinished(bool value) { mIsLoadFinished.store(value, std::memory_order_release); }
    bool IsLoadFailed() const { return m_isLoadFailed.load(std::memory_order_acquire); }
    bool HasLoadFinished() const { return mHasLoadFinished; }
    void SetHasLoadFinished(bool value) { mHasLoadFinished = value; }
    // The loader's load-finished call has run (main thread), and what it sets up with it:
    // the loader's thread queues that call only after the load state is set.
    bool HasFinishCallRun() const { return mFinishCallRun; }
    void SetFinishCallRun() { mFinishCallRun = true; }

    // Records a table-loading failure. Only the first one of the run is logged, as
    // baseStr + "\n" + the error text; the test and the set are one atomic step.
    void OnLoadFailed(const std::string& baseStr, const std::exception& ex);
    void OnLoadFailed(const std::string& baseStr, std::string_view errorText);
    // The failed state without a log line of its own (the caller logged it); true when
    // this was the first failure, whose text `line` then becomes FirstFailure().
    bool MarkLoadFailed(const std::string& line);
    // The line logged for the first failure ("" when none).
    std::string FirstFailure() const;

    // --- the load-function queue (main thread) ---
    bool InitCSV();
    float UpdateInitCSV();
    int32_t FinishedCSV() const { return m_hasLoadFuncCount; }
    void SetFinishedCSV(int32_t value);
    void InitFinished();
    void AddLoadFunc(LoadFunc func) { m_LoadingFuncs.push_back(std::move(func)); }
    float UpdateInitShaders() const;
    std::string GetLoadingTip() const { return ""; }

    // --- language ---
    void SetLanguage(ELang value);
    void ConfigLang();

    std::string lang;
    ELang eLang = ELang::eLangZH;
    std::vector<std::string> m_LoadAllAssets;
    bool IsAllInitTexts = false;

    // --- init texts (GameText.cpp) ---
    // The init text of `stringID` ("" until text.bin is read).
    std::string GetInitText(uint32_t stringID) const;
    // Reads text.bin (resolved like worlddb.bin) into m_allInitTexts; a main-thread task.
    plaf::Task AsyncLoadInitTexts();
    std::unordered_map<uint32_t, string_text_list> m_allInitTexts;

private:
    std::atomic<bool> mIsLoadFinished{false};
    std::atomic<bool> m_isLoadFailed{false};
    bool mHasLoadFinished = false;
    bool mFinishCallRun = false;
    bool m_bInitCSV = false;
    std::vector<LoadFunc> m_LoadingFuncs;
    int32_t m_LoadingFuncCount = 0;
    int32_t m_hasLoadFuncCount = 0;
    mutable std::mutex mFailureMutex;
    std::string mFirstFailure;
};

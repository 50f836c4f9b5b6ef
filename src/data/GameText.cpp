// The text look-ups of DBMgr and DataManager, and the reading of text.bin.
#include <memory>

#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataHooks.h"
#include "data/DataManager.h"
#include "data/InitTextFile.h"
#include "data/StringDef.h"
#include "data/TextKey.h"
#include "data/rows/TextRows.h"
#include "platform/LocalFileRequest.h"
#include "platform/Log.h"

namespace {

constexpr const char* kInitTextFile = "text.bin";

uint64_t ClientTextKey(uint32_t id) { return textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id); }

} // namespace

// The other GetText overloads end here, so this one check covers them all: until the tables are
// final, look-ups give an empty text and do not touch the table.
std::string DBMgr::GetText(uint64_t textId) {
    const DBMgr& db = Instance();
    if (!db.AreTablesFinal()) return "";
    return StringDef::GetText(db.tblStringTextList->GetEntry(textId));
}

std::string DBMgr::GetText(uint32_t id, STRING_TEXT_TYPE type) { return GetText(textkey::Make(type, id)); }

std::string DBMgr::GetText(uint32_t id, STRING_TEXT_TYPE_QIR type) { return GetText(textkey::Make(type, id)); }

// This id is already 64 bits wide, so the type goes in through textkey::Add, where the 32-bit
// overloads build their key with Make.
std::string DBMgr::GetText(uint64_t id, STRING_TEXT_TYPE_QIR type) { return GetText(textkey::Add(type, id)); }

std::string DataNames::GetTextById(uint64_t id) { return DBMgr::GetText(id); }

std::string DataNames::GetText4UI(Text4UI enumValue) { return GetText4UI(static_cast<uint32_t>(enumValue)); }

std::string DataNames::GetText4UI(uint32_t enumValue) { return DBMgr::GetText(ClientTextKey(enumValue)); }

std::string DataNames::GetText4UI(Text4UI enumValue, const std::vector<FormatArg>& args) {
    return GetText4UI(static_cast<uint32_t>(enumValue), args);
}

std::string DataNames::GetText4UI(uint32_t enumValue, const std::vector<FormatArg>& args) {
    std::string text = GetText4UI(enumValue);
    // Downloaded texts may carry a broken format: show the text as it is rather than fail.
    try {
        // Only FormatError is handled here; any other exception passes on to the caller.
        return StringBuilderManager::FormatArgs(text, args);
    } catch (const FormatError& e) {
        plaf::Log::Warning("client text " + std::to_string(enumValue) + " is not a valid format: " + e.what());
        return text;
    }
}

// Reads the texts from text.bin and not the database tables, so it does not depend on
// AreTablesFinal. An unknown id gives an empty string.
std::string DataManager::GetInitText(uint32_t stringID) const {
    auto it = m_allInitTexts.find(stringID);
    return it == m_allInitTexts.end() ? "" : StringDef::GetText(&it->second);
}

// A coroutine that checks the request once a frame, so loading does not block the caller. A failed
// request leaves the texts already held untouched.
plaf::Task DataManager::AsyncLoadInitTexts() {
    const auto& resolve = DataHooks::Get().GetHotFileURI;
    // The hook may redirect to a downloaded copy; without it the plain file name is used.
    std::string uri = resolve ? resolve(kInitTextFile) : std::string(kInitTextFile);
    std::shared_ptr<plaf::LocalFileRequest> request = plaf::LocalFileRequest::Get(uri);
    while (!request->IsDone()) co_await plaf::NextFrame{};

    if (!request->Error().empty()) {
        plaf::Log::Error(request->Error());
        co_return;
    }
    std::vector<uint8_t> body = request->TakeBytes();
    // The bytes are already taken out, so this reference to the request can go before the
    // inflating starts.
    request.reset();
    // Filled aside and moved in at once: a look-up never sees a part of the file.
    InitTextFile::Store texts;
    std::string error;
    bool complete = InitTextFile::Read(body, texts, error);
    // Done even when reading stopped early: the rows before the error become usable, while
    // IsAllInitTexts is set only after a complete read.
    m_allInitTexts = std::move(texts);
    if (!complete) {
        plaf::Log::Error(error);
        co_return;
    }
    IsAllInitTexts = true;
}

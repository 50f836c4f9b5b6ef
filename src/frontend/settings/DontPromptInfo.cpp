/*
 * Decides once per server day whether a declined message box may be shown again, and packs that
 * state as text. The question itself renews the stored day, so asking changes the entry.
 */
#include "frontend/settings/DontPromptInfo.h"

#include "app/CTimeZoneMgr.h"
#include "app/DateTime.h"
#include "data/TextUnpacker.h"

namespace {

// The month is checked before DaysInMonth is called with it.
bool IsCalendarDate(int32_t year, int32_t month, int32_t day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

} // namespace

bool DontPromptInfo::GetIsNeedShowHint() {
    if (!IsCalendarDate(m_lastHintYear, m_lastHintMonth, m_lastHintDay)) {
        m_lastHintYear = 1970;
        m_lastHintMonth = 1;
        m_lastHintDay = 1;
    }
    const DateTime today = CTimeZoneMgr::todayStart();
    // A box declined on the 3rd answers false for the rest of that day; the first question on the
    // 4th finds an earlier day, stores the 4th and answers true.
    if (DateTime(m_lastHintYear, m_lastHintMonth, m_lastHintDay) < today) {
        m_lastHintYear = today.Year();
        m_lastHintMonth = today.Month();
        m_lastHintDay = today.Day();
        m_bDontPrompt = true;
        return true;
    }
    return m_bDontPrompt;
}

std::string DontPromptInfo::PackInfoToString() const {
    return std::string(m_bDontPrompt ? "1" : "0") + "," + std::to_string(m_lastHintYear) + "," +
           std::to_string(m_lastHintMonth) + "," + std::to_string(m_lastHintDay);
}

void DontPromptInfo::Unpack(TextUnpacker& unpacker) {
    m_bDontPrompt = unpacker.UnpackBool();
    m_lastHintYear = unpacker.UnpackInt32();
    m_lastHintMonth = unpacker.UnpackInt32();
    m_lastHintDay = unpacker.UnpackInt32();
}

void DontPromptInfo::UnpackFromString(std::string_view text) {
    TextUnpacker unpacker(text);
    Unpack(unpacker);
}

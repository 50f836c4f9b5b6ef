// The numbers and times of the static-data facade (DataManager derives from DataNumbers):
// dates and times, number formats, text templates and chat links. TimeFormat.cpp,
// NumberFormat.cpp and ChatLinks.cpp define them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/TimeSpan.h"

class DateTime;
class LookupItem;
class NetBuffer;
namespace plaf {
class Label;
class Sprite;
} // namespace plaf

struct DataNumbers {
    // --- dates and times in the device's zone (TimeFormat*.cpp); now is the server clock ---
    // The device culture's short date pattern (M, MM, d, dd, yy, yyyy and literal text).
    static inline std::string ShortDatePattern = "M/d/yyyy";
    static DateTime UnixTimeToDateTime(int64_t unixTime);
    static uint32_t DateTimeToUnixTime(const DateTime& dateTime);
    static int32_t GetRelativeDayByUnixTime(int64_t nTimestamp);
    static std::string DateTimeToString(const DateTime& dt);
    static std::string DateTimeToStringYMD(const DateTime& dt);
    static std::string DateTimeToStringYMDChinese(const DateTime& dt, const std::string& join);
    static std::string DateTimeToStringMDChinese(const DateTime& dt, const std::string& join);
    static std::string DateTimeToStringYMDhmChinese(const DateTime& dt);
    static std::string GetTime2TimeStringChinese(int64_t nStartTime, int64_t nEndTime);
    static std::string TimeSpanToString(TimeSpan timeSpan);
    static std::string GetRemainTime(int64_t nTimestamp, const std::string& format = "");
    static std::string GetRemainTime2(int64_t nTimestamp, const std::string& format = "");
    static std::string GetTimeDiffByTimeStamp(int64_t nRemainTime, const std::string& format = "");
    static std::string DateStringFromNow(const DateTime& dt, bool bNoAfter);
    static std::string DateStringFromNow(uint32_t dt, bool bNoAfter);

    // --- numbers, text templates and chat links (NumberFormat*.cpp, ChatLinks.cpp) ---
    static std::string FormatNum2Str(double num, uint32_t afterPointNum);
    static std::string FormatNum2Str(double num, uint32_t maxLimit, uint32_t text4ui, uint32_t afterPointNum);
    static std::string GetRewardNum(uint64_t num);
    static std::string GetAttrValueStr(uint32_t type, double value);
    static void SetCostItemNum(plaf::Label* lbl, uint32_t needCount, uint32_t itemID);
    static std::string GetLevelString(uint32_t level);
    static void SetArtFontByNum(uint32_t num, plaf::Sprite* spriteLeft, plaf::Sprite* spriteRight);
    static std::string BuildStringFromJson(const std::string& jsonStr);
    static std::string GetItemString(const LookupItem* pItem, std::vector<NetBuffer>& chatArgList, int32_t& chatArgSN);
    static std::string GetPositionString(std::vector<NetBuffer>& chatArgList, int32_t& chatArgSN);
    static std::string GetFaceExpressionString(const std::string& spriteName, std::vector<NetBuffer>& chatArgList,
                                               int32_t& chatArgSN);
    static std::string GetJoinTeamString(uint32_t teamID, std::vector<NetBuffer>& chatArgList, int32_t& chatArgSN);
    static std::string GetExpressionString(const std::string& expressionName, std::vector<NetBuffer>& chatArgList,
                                           int32_t& chatArgSN) {
        (void)expressionName; (void)chatArgList; (void)chatArgSN;
        return "";
    }
    static std::string GetSpokesmanHexColorByVipLevel(int32_t viplevel);
};

/*
 * Keeps the page figures in step with the server count and the last login.
 */
#include "data/ServerListConfig.h"

void ServerListConfig::TotalServerNum(uint32_t value) {
    if (value == totalServerNum) return;
    totalServerNum = value;
    // Rounds up: 25 servers give 2 full pages plus 1, so 3.
    pageSize = static_cast<int32_t>(value / SERVER_PAGE_NUM + (value % SERVER_PAGE_NUM != 0 ? 1 : 0));
}

void ServerListConfig::LastLoginGs(uint32_t value) {
    if (value == lastLoginGs) return;
    lastLoginGs = value;
    // Signed and truncated toward zero: 0 and 1 to 10 are page 0.
    loginPage = static_cast<int32_t>((static_cast<int64_t>(value) - 1) / SERVER_PAGE_NUM);
}

// One guild as the client keeps it: the server's guild record and the server and guild id
// pair. The guild issues add the member counts, the master and the applicant lists.
#pragma once

#include <cstdint>
#include <string>

#include "app/SIDUID.h"
#include "data/rows/GuildRows.h"

class GangInformation {
public:
    // The server record.
    GuildInformation m_info;
    // Server and guild id; the null pair when made.
    SIDUID mId;

    // The guild id and name are the record's.
    uint32_t m_GangId() const { return m_info.Id; }
    void m_GangId(uint32_t id) { m_info.Id = id; }
    const std::string& mName() const { return m_info.name; }
    void mName(const std::string& name) { m_info.name = name; }
};

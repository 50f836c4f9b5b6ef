/*
 * Inflates the body in one go, then reads rows until the buffer is used up. Both kinds of
 * exception become an error text and a false result, so callers need no handler for them.
 */
#include "data/InitTextFile.h"

#include <exception>
#include <vector>

#include "buffer/NetBuffer.h"
#include "data/TableBlock.h"

bool InitTextFile::Read(std::span<const uint8_t> body, Store& into, std::string& error) {
    std::vector<uint8_t> data;
    try {
        // Bounded as the table blocks are.
        data = TableBlock::InflateRaw(body, TableBlock::MaxInflatedBytes);
    } catch (const std::exception& e) {
        error = std::string("text.bin inflate error: ") + e.what();
        return false;
    }
    // Taken before the move, which leaves `data` without its bytes.
    int size = static_cast<int>(data.size());
    NetBuffer buffer(std::move(data), 0, size);
    while (!buffer.IsReadableEmpty()) {
        string_text_list row;
        try {
            row.LoadFromBuffer(buffer);
        } catch (const std::exception& e) {
            error = std::string("text.bin row error: ") + e.what();
            return false;
        }
        // Ids that differ only above bit 31 collide: 0x100000005 and 5 both become 5, and the
        // second ends the reading.
        auto id = static_cast<uint32_t>(row.stringID);
        if (!into.try_emplace(id, std::move(row)).second) {
            error = "text.bin repeated text id " + std::to_string(id);
            return false;
        }
    }
    return true;
}

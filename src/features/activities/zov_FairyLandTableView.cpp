/*
 * Takes the server's hang-up figures into the view: valid time is replaced, while used time and
 * experience accumulate, so 100 plus values 20 and 30 gives 150.
 */
#include "features/activities/zov_FairyLandTableView.h"

#include "buffer/NetBuffer.h"

zov_FairyLandTableView* zov_FairyLandTableView::instance = nullptr;

void zov_FairyLandTableView::ReadPaperDataBaiJU(NetBuffer& packet) {
    validHostingTime = packet.Read<uint64_t>();
    while (!packet.IsReadableEmpty()) hostingTime += packet.Read<uint64_t>();
    dirty = true;
}

void zov_FairyLandTableView::ReadPaperDataBaiJuEXP(uint64_t exp) {
    hangUpExp += exp;
    dirty = true;
}

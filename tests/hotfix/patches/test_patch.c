/* A hot-fix patch for the tests. Built several times with different macros:
 *   PATCH_TAG       the name in its log line (distinct bytes per build)
 *   PATCH_RESULT    what its entry point returns (default 0: loaded)
 *   PATCH_NO_ENTRY  build without the entry point
 */
#include "hotfix/HotFixHostApi.h"

#ifndef PATCH_RESULT
#define PATCH_RESULT 0
#endif

#ifndef PATCH_NO_ENTRY
int HotFixPatchInit(const HotFixHostApi* host) {
    if (!host || host->version < 1 || host->size < sizeof(HotFixHostApi) || !host->Log) return 1;
    host->Log("hotfix test patch " PATCH_TAG ": init");
    return PATCH_RESULT;
}
#else
int HotFixTestPatchWithoutEntry(void) { return 0; }
#endif

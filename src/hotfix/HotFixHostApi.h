/* What the client hands to a hot-fix patch when it loads it. A patch is a shared library
 * exporting
 *
 *     int HotFixPatchInit(const HotFixHostApi* host);   (0: loaded)
 *
 * with C linkage. The struct only ever grows: a patch checks `version` (and `size`) before
 * it uses a member added after the first version. Plain C, so patches can be written in C.
 */
#ifndef HOTFIX_HOST_API_H
#define HOTFIX_HOST_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define HOTFIX_HOST_API_VERSION 1u
#define HOTFIX_PATCH_INIT_SYMBOL "HotFixPatchInit"

typedef struct HotFixHostApi {
    uint32_t version; /* HOTFIX_HOST_API_VERSION of the client */
    uint32_t size;    /* sizeof(HotFixHostApi) of the client */
    /* Writes one line to the client's log (info level). */
    void (*Log)(const char* text);
} HotFixHostApi;

typedef int (*HotFixPatchInitFn)(const HotFixHostApi* host);

#ifdef __cplusplus
}
#endif

#endif /* HOTFIX_HOST_API_H */

/* What the client hands to a hot-fix patch when it loads it. A patch is a shared library
 * exporting
 *
 *     int HotFixPatchInit(const HotFixHostApi* host);   (0: loaded)
 *
 * with C linkage. The struct only ever grows: a patch checks `version` (and `size`) before
 * it uses a member added after the first version. Plain C, so patches can be written in C.
 *
 * Version 2 adds the registry of patch-added classes (the classes whose windows, list
 * cells and components exist only in a patch). The entry point sets the six hook bodies
 * (SetHooks); the registry runs the two registration hooks once, when it is first used,
 * and those register the patch's classes with their methods and fields. Method and field
 * callbacks take no arguments besides their user pointer: they read the target instance
 * key and the arguments of the call in progress (InstanceKey, ParameterCount,
 * GetParameter), hand back a result (ReturnValue) and may raise an error (RaiseError).
 *
 * Rules of the boundary:
 *   - every call comes from the thread that loaded the patch; calls from other threads are
 *     refused (logged, result -1);
 *   - texts are copied: a text the host hands over stays valid until the callback (or the
 *     host call) that received it returns; texts handed to the host are copied at once;
 *   - an object handle names a scene object or component until it is destroyed, or another
 *     value (a record) until the outermost callback that received it returns; afterwards
 *     it reads as null;
 *   - an error raised in a method callback reaches the program's caller; one raised in a
 *     field callback or a hook body is logged, and the call counts as having done nothing.
 */
#ifndef HOTFIX_HOST_API_H
#define HOTFIX_HOST_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define HOTFIX_HOST_API_VERSION 2u
#define HOTFIX_PATCH_INIT_SYMBOL "HotFixPatchInit"

/* The kinds of a value crossing the boundary. */
enum {
    HOTFIX_VALUE_NULL = 0,
    HOTFIX_VALUE_BOOL = 1,   /* u: 0 or 1 */
    HOTFIX_VALUE_INT8 = 2,   /* i */
    HOTFIX_VALUE_UINT8 = 3,  /* u */
    HOTFIX_VALUE_INT16 = 4,  /* i */
    HOTFIX_VALUE_UINT16 = 5, /* u */
    HOTFIX_VALUE_INT32 = 6,  /* i */
    HOTFIX_VALUE_UINT32 = 7, /* u */
    HOTFIX_VALUE_INT64 = 8,  /* i */
    HOTFIX_VALUE_UINT64 = 9, /* u */
    HOTFIX_VALUE_FLOAT = 10, /* f */
    HOTFIX_VALUE_DOUBLE = 11,/* d */
    HOTFIX_VALUE_TEXT = 12,  /* text: UTF-8, NUL-terminated */
    HOTFIX_VALUE_ENUM = 13,  /* i: the value; text: the enumeration's type name, e.g. "FormType" */
    HOTFIX_VALUE_OBJECT = 14 /* u: the object handle */
};

typedef struct HotFixValue {
    uint32_t kind;
    union {
        int64_t i;
        uint64_t u;
        float f;
        double d;
    } v;
    const char* text;
} HotFixValue;

/* Callbacks of a patch-added class; `user` is the pointer given at registration. */
typedef void (*HotFixMethodFn)(void* user);
typedef void (*HotFixFieldSetFn)(void* user); /* the new value is argument 0 */
typedef void (*HotFixFieldGetFn)(void* user); /* hands the value back with ReturnValue */

/* The bodies of the registry's six hooks; a null member keeps the default (register
 * nothing, create nothing: key stays 255, release nothing: 0). */
typedef struct HotFixRegistryHooks {
    void* user;
    void (*InitNewDbClassInfo)(void* user);
    void (*InitNewNormalClassInfo)(void* user);
    void (*CreateAddedDbClassInstance)(void* user, const char* className, uint8_t* key);
    void (*CreateAddedNormalClassInstance)(void* user, const char* className, uint8_t* key);
    int (*RemoveNewDbClassInstanceByKey)(void* user, const char* className, uint8_t key);
    int (*RemoveNewNormalClassInstanceByKey)(void* user, const char* className, uint8_t key);
} HotFixRegistryHooks;

typedef struct HotFixHostApi {
    uint32_t version; /* HOTFIX_HOST_API_VERSION of the client */
    uint32_t size;    /* sizeof(HotFixHostApi) of the client */
    /* Writes one line to the client's log (info level). */
    void (*Log)(const char* text);

    /* --- version 2: the registry of patch-added classes; 0 is success, -1 failure --- */
    /* Replaces the hook bodies (copied). */
    int (*SetHooks)(const HotFixRegistryHooks* hooks);
    /* Adds a class record (in a registration hook). */
    int (*RegisterClass)(const char* className);
    /* A name registered before keeps its first record. */
    int (*RegisterMethod)(const char* className, const char* methodName, int callBaseMethod, HotFixMethodFn fn,
                          void* user);
    int (*RegisterField)(const char* className, const char* fieldName, HotFixFieldSetFn set, HotFixFieldGetFn get,
                         void* user);
    /* The argument record of the call in progress. */
    uint8_t (*InstanceKey)(void);
    uint32_t (*ParameterCount)(void);
    /* -1 (and a null value) past the end. */
    int (*GetParameter)(uint32_t index, HotFixValue* out);
    /* The result of the running method callback or field getter. */
    int (*ReturnValue)(const HotFixValue* value);
    /* Raises an error from the running callback once it returns. */
    int (*RaiseError)(const char* message);
    /* The manager's operations. `result` may be null. */
    int (*CallMethod)(uint8_t key, const char* className, const char* methodName, const HotFixValue* args,
                      uint32_t count, HotFixValue* result);
    int (*SetFieldValue)(uint8_t key, const char* className, const char* fieldName, const HotFixValue* value);
    int (*GetFieldValue)(uint8_t key, const char* className, const char* fieldName, HotFixValue* out);
    /* 0 and the key when an instance was created; -1 and key 255 otherwise. */
    int (*CreateInstance)(const char* className, uint8_t* key);
    int (*ReleaseInstance)(const char* className, uint8_t key);
} HotFixHostApi;

typedef int (*HotFixPatchInitFn)(const HotFixHostApi* host);

#ifdef __cplusplus
}
#endif

#endif /* HOTFIX_HOST_API_H */

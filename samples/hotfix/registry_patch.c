/* The sample hot-fix patch, offered by the main job's update site and loaded by the tests. It
 * adds three classes through the registry of patch-added classes: a window ("PatchWindow"), a
 * list cell ("PatchCell") and a component ("PatchComponent"). Each keeps up to 16 instances;
 * every method logs what it got through the host, so the tests read the calls from the
 * client's log.
 *
 *   PatchWindow    Init, Open and OnOpen (the base runs after them), GetFormType (replaces
 *                  the base's: form type 40), SetNextTable (logs its argument count), Fail
 *                  (raises);
 *                  fields "title" (text) and "count" (int32; another kind raises)
 *   PatchCell      Init, SetItemData, OnReset
 *   PatchComponent Init, OnFrame, OnFixedFrame, OnDestroyed
 */
#include <stdio.h>
#include <string.h>

#include "hotfix/HotFixHostApi.h"

/* Keys run from 0 to 15 and index the slots directly; a key of 16 or more names no instance. */
#define MAX_INSTANCES 16
#define PATCH_FORM_TYPE 40

/* One slot of a class's table. Its index is its key, so a slot serves one instance after another. */
typedef struct Instance {
    int used;
    char title[64];
    int32_t count;
    /* One counter per instance, shared by the methods registered with NoteCall, not one per
       method. */
    int frames;
} Instance;

/* A pointer to one of these is registered as the user argument of its class's methods, which is
   how one C function such as Init or NoteCall serves several classes. */
typedef struct PatchClass {
    const char* name;
    Instance instances[MAX_INSTANCES];
} PatchClass;

/* Set by HotFixPatchInit once the table is accepted. Every callback reads it unchecked, so no hook
   may run before that. */
static const HotFixHostApi* host;
static PatchClass window = {"PatchWindow", {{0}}};
static PatchClass cell = {"PatchCell", {{0}}};
static PatchClass component = {"PatchComponent", {{0}}};
static PatchClass* const classes[] = {&window, &cell, &component};

/* The format must consume one string and then one unsigned, in that order. Text beyond 255
   characters is cut. */
static void Logf(const char* format, const char* a, unsigned b) {
    char line[256];
    snprintf(line, sizeof line, format, a, b);
    host->Log(line);
}

static PatchClass* ClassNamed(const char* name) {
    for (unsigned i = 0; i < sizeof classes / sizeof classes[0]; ++i)
        if (strcmp(classes[i]->name, name) == 0) return classes[i];
    return NULL;
}

/* The instance the call in progress is for, or null. */
static Instance* Target(PatchClass* cls) {
    /* The host knows the instance only by key, so the slot is looked up again on every call. The
       range test comes first: it keeps a key such as 200 from reading past the table. */
    uint8_t key = host->InstanceKey();
    if (key >= MAX_INSTANCES || !cls->instances[key].used) return NULL;
    return &cls->instances[key];
}

/* --- methods --- */

static void Init(void* user) {
    PatchClass* cls = (PatchClass*)user;
    HotFixValue owner;
    int hasOwner = host->GetParameter(0, &owner) == 0 && owner.kind == HOTFIX_VALUE_OBJECT;
    Logf("registry patch: %s Init key %u", cls->name, host->InstanceKey());
    /* Raised after the log line, so the log shows the call even when its first argument is missing
       or is no object. */
    if (!hasOwner) host->RaiseError("Init wants its forwarder");
}

static void Open(void* user) {
    PatchClass* cls = (PatchClass*)user;
    Instance* self = Target(cls);
    char line[160];
    /* Without a live instance the line reads title=? count=-1, which differs from a fresh
       instance's empty title and count 0. */
    snprintf(line, sizeof line, "registry patch: %s Open title=%s count=%d", cls->name, self ? self->title : "?",
             self ? (int)self->count : -1);
    host->Log(line);
}

static void NoteOpened(void* user) {
    Logf("registry patch: %s OnOpen key %u", ((PatchClass*)user)->name, host->InstanceKey());
}

static void GetFormType(void* user) {
    (void)user;
    HotFixValue result = {HOTFIX_VALUE_ENUM, {PATCH_FORM_TYPE}, "FormType"};
    host->ReturnValue(&result);
}

static void CountArguments(void* user) {
    PatchClass* cls = (PatchClass*)user;
    char line[160];
    HotFixValue first;
    /* The result is tested before the kind because first is unset when GetParameter fails. A call
       without arguments is therefore logged as "a tab id" too. */
    const char* kind = host->GetParameter(0, &first) == 0 && first.kind == HOTFIX_VALUE_TEXT ? "a name" : "a tab id";
    snprintf(line, sizeof line, "registry patch: %s SetNextTable with %u arguments, %s", cls->name,
             host->ParameterCount(), kind);
    host->Log(line);
}

static void Fail(void* user) {
    (void)user;
    host->RaiseError("registry patch: Fail raised");
}

static void NoteCall(void* user) {
    PatchClass* cls = (PatchClass*)user;
    Instance* self = Target(cls);
    if (self && ++self->frames > 1) return; /* a per-frame hook logs its first call only */
    Logf("registry patch: %s call key %u", cls->name, host->InstanceKey());
}

/* --- fields --- */

static void SetTitle(void* user) {
    Instance* self = Target((PatchClass*)user);
    HotFixValue v;
    /* A missing instance or argument is passed over silently; only a value of the wrong kind
       raises an error. */
    if (!self || host->GetParameter(0, &v) != 0) return;
    if (v.kind != HOTFIX_VALUE_TEXT) {
        host->RaiseError("title wants a text");
        return;
    }
    /* Copies the text into the slot, keeping at most 63 bytes. The "%s" format keeps percent signs
       in a title from being read as conversions. */
    snprintf(self->title, sizeof self->title, "%s", v.text);
}

static void GetTitle(void* user) {
    Instance* self = Target((PatchClass*)user);
    /* Hands out a pointer into the slot, not a copy: the text behind it changes with the next
       SetTitle or when CreateInstance clears the slot. */
    HotFixValue v = {HOTFIX_VALUE_TEXT, {0}, self ? self->title : ""};
    host->ReturnValue(&v);
}

static void SetCount(void* user) {
    Instance* self = Target((PatchClass*)user);
    HotFixValue v;
    if (!self || host->GetParameter(0, &v) != 0) return;
    if (v.kind != HOTFIX_VALUE_INT32) {
        host->RaiseError("count wants an int32");
        return;
    }
    self->count = (int32_t)v.v.i;
}

static void GetCount(void* user) {
    Instance* self = Target((PatchClass*)user);
    HotFixValue v = {HOTFIX_VALUE_INT32, {self ? self->count : 0}, NULL};
    host->ReturnValue(&v);
}

/* --- the registry's hooks --- */

static void RegisterClasses(void* user) {
    (void)user;
    /* The number after a method name is 1 for Open and OnOpen, after which the base runs, and 0
       for GetFormType, which replaces the base's. The last argument comes back as user. */
    host->RegisterClass(window.name);
    host->RegisterMethod(window.name, "Init", 0, Init, &window);
    host->RegisterMethod(window.name, "Open", 1, Open, &window);
    host->RegisterMethod(window.name, "OnOpen", 1, NoteOpened, &window);
    host->RegisterMethod(window.name, "GetFormType", 0, GetFormType, &window);
    host->RegisterMethod(window.name, "SetNextTable", 0, CountArguments, &window);
    host->RegisterMethod(window.name, "Fail", 0, Fail, &window);
    host->RegisterField(window.name, "title", SetTitle, GetTitle, &window);
    host->RegisterField(window.name, "count", SetCount, GetCount, &window);

    host->RegisterClass(cell.name);
    host->RegisterMethod(cell.name, "Init", 0, Init, &cell);
    host->RegisterMethod(cell.name, "SetItemData", 1, NoteCall, &cell);
    host->RegisterMethod(cell.name, "OnReset", 1, NoteCall, &cell);

    host->RegisterClass(component.name);
    host->RegisterMethod(component.name, "Init", 0, Init, &component);
    host->RegisterMethod(component.name, "OnFrame", 0, NoteCall, &component);
    host->RegisterMethod(component.name, "OnFixedFrame", 0, NoteCall, &component);
    host->RegisterMethod(component.name, "OnDestroyed", 0, NoteCall, &component);

    for (unsigned i = 0; i < sizeof classes / sizeof classes[0]; ++i) {
        char line[96];
        snprintf(line, sizeof line, "registry patch: registered class %s", classes[i]->name);
        host->Log(line);
    }
}

/* Takes the lowest free slot. For an unknown class, or with all 16 slots in use, *key keeps the
   value the caller put there. */
static void CreateInstance(void* user, const char* className, uint8_t* key) {
    (void)user;
    PatchClass* cls = ClassNamed(className);
    if (!cls) return;
    for (uint8_t i = 0; i < MAX_INSTANCES; ++i) {
        if (cls->instances[i].used) continue;
        /* Release leaves the old contents in place, so they are wiped here; otherwise a reused
           slot would start with the former title and count, and its NoteCall methods would log
           nothing. */
        memset(&cls->instances[i], 0, sizeof cls->instances[i]);
        cls->instances[i].used = 1;
        *key = i;
        return;
    }
}

/* Returns 1 only when a live slot was freed; releasing the same key twice gives 1 and then 0. */
static int ReleaseInstance(void* user, const char* className, uint8_t key) {
    (void)user;
    PatchClass* cls = ClassNamed(className);
    if (!cls || key >= MAX_INSTANCES || !cls->instances[key].used) return 0;
    cls->instances[key].used = 0;
    Logf("registry patch: %s released key %u", cls->name, key);
    return 1;
}

int HotFixPatchInit(const HotFixHostApi* api) {
    /* The null test has to come first, as the other two read the table. A host with an older
       version or a shorter table is refused before anything is stored. */
    if (!api || api->version < 2 || api->size < sizeof(HotFixHostApi)) return 1;
    host = api;
    /* The values are matched by position, so their order must follow the members of
       HotFixRegistryHooks. The null entries are hooks this patch does not supply. */
    HotFixRegistryHooks hooks = {NULL, NULL, RegisterClasses, NULL, CreateInstance, NULL, ReleaseInstance};
    if (host->SetHooks(&hooks) != 0) return 2;
    host->Log("registry patch: loaded; it adds PatchWindow, PatchCell and PatchComponent");
    return 0;
}

/*
 * A host of TN2008DJdll written in C, as practice applications are: it loads the library at
 * run time by name, finds its exports and runs a table of calls against it, printing a line
 * for every failed check and "N passed, M failed" at the end (exit status 1 on a failure).
 *
 *   tn-dll-host full SAMPLE WORKDIR [REFERENCE]
 *       Runs the table on a copy of the form file SAMPLE in the folder WORKDIR. The form it
 *       saves and the .ELS file it has written are then compared byte for byte with those in
 *       the folder REFERENCE, written by the same table on another platform.
 *   tn-dll-host refused VERSION SAMPLE
 *       For a host named NorvikCentral.exe whose version is too old: every command is refused
 *       with the upgrade message naming VERSION ("none" for a host without a version
 *       resource: the message names no version).
 *   tn-dll-host bench SAMPLE WORKDIR COUNT
 *       Times COUNT validations (command 2) of the sample form, five rounds; prints the median.
 *
 * Windows: TN2008DJdll.dll is loaded by name from the host's folder; every export is found by
 * name and, where it has one, by ordinal, and each call of the table can be made through a
 * thunk that checks the stack pointer around it (stdcall: the callee removes its arguments).
 * Other systems: the shared library named by TN_LIBRARY_PATH at build time.
 */
#define __USE_MINGW_ANSI_STDIO 1

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <locale.h>

#include "fieldlib/TN2008DJdll.h"

#ifdef _WIN32
#include <windows.h>
#define SEP "\\"
#else
#include <dlfcn.h>
#include <pthread.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#define SEP "/"
#endif

/* ---- checks ---- */

static int passed, failed;

static void Check(int ok, int line, const char* what) {
    if (ok) {
        ++passed;
        return;
    }
    ++failed;
    printf("FAILED (line %d): %s\n", line, what);
}

static void CheckInt(long long got, long long want, int line, const char* what) {
    if (got == want) {
        ++passed;
        return;
    }
    ++failed;
    printf("FAILED (line %d): %s: got %lld, want %lld\n", line, what, got, want);
}

static void CheckText(const char* got, const char* want, int line, const char* what) {
    if (got && want && strcmp(got, want) == 0) {
        ++passed;
        return;
    }
    if (!got && !want) {
        ++passed;
        return;
    }
    ++failed;
    printf("FAILED (line %d): %s: got %s%s%s, want %s%s%s\n", line, what, got ? "\"" : "",
           got ? got : "null", got ? "\"" : "", want ? "\"" : "", want ? want : "null",
           want ? "\"" : "");
}

#define CHECK(cond) Check((cond) != 0, __LINE__, #cond)
#define CHECK_INT(got, want) CheckInt((long long)(got), (long long)(want), __LINE__, #got)
#define CHECK_TEXT(got, want) CheckText((got), (want), __LINE__, #got)

/* ---- the library ---- */

static struct {
    __typeof__(&tnDoCommand) tnDoCommand;
    __typeof__(&SetFieldPCharStr) SetFieldPCharStr;
    __typeof__(&SetFieldStr) SetFieldStr;
    __typeof__(&SetFieldNum) SetFieldNum;
    __typeof__(&SetFieldVal) SetFieldVal;
    __typeof__(&GetFieldPCharStr) GetFieldPCharStr;
    __typeof__(&GetFieldPCharAll) GetFieldPCharAll;
    __typeof__(&GetFieldVBString) GetFieldVBString;
    __typeof__(&GetFieldNum) GetFieldNum;
    __typeof__(&GetFieldVal) GetFieldVal;
    __typeof__(&IsNULL) IsNULL;
    __typeof__(&FieldChecked) FieldChecked;
    __typeof__(&GetFieldVBChecked) GetFieldVBChecked;
    __typeof__(&SetFieldChecked) SetFieldChecked;
    __typeof__(&SetFieldUnchecked) SetFieldUnchecked;
    __typeof__(&SetFieldCheckedEx) SetFieldCheckedEx;
    __typeof__(&GetVBVErrorLst) GetVBVErrorLst;
    __typeof__(&GetFieldVBLst) GetFieldVBLst;
    __typeof__(&SetFieldVBLst) SetFieldVBLst;
    __typeof__(&GetRequiredCentralVersion) GetRequiredCentralVersion;
    __typeof__(&tnGetLastError) tnGetLastError;
    __typeof__(&tnGetLastErrorClass) tnGetLastErrorClass;
    __typeof__(&tnSetMessageHandler) tnSetMessageHandler;
    __typeof__(&tnGetFieldText) tnGetFieldText;
    __typeof__(&tnGetErrorList) tnGetErrorList;
} api;

/* Every export: its name, its fixed ordinal and its argument bytes (stdcall). */
static const struct Export {
    const char* name;
    int ordinal;
    int argumentBytes;
    void** slot;
} kExports[] = {
    {"GetRequiredCentralVersion", 1, 4, (void**)&api.GetRequiredCentralVersion},
    {"IsNULL", 2, 4, (void**)&api.IsNULL},
    {"GetFieldPCharAll", 3, 4, (void**)&api.GetFieldPCharAll},
    {"GetFieldVal", 4, 8, (void**)&api.GetFieldVal},
    {"GetFieldNum", 5, 4, (void**)&api.GetFieldNum},
    {"SetFieldVal", 6, 16, (void**)&api.SetFieldVal},
    {"SetFieldNum", 7, 12, (void**)&api.SetFieldNum},
    {"SetFieldVBLst", 8, 8, (void**)&api.SetFieldVBLst},
    {"GetFieldVBLst", 9, 8, (void**)&api.GetFieldVBLst},
    {"GetFieldVBString", 10, 8, (void**)&api.GetFieldVBString},
    {"tnDoCommand", 11, 12, (void**)&api.tnDoCommand},
    {"GetVBVErrorLst", 12, 4, (void**)&api.GetVBVErrorLst},
    {"GetFieldVBChecked", 13, 4, (void**)&api.GetFieldVBChecked},
    {"FieldChecked", 14, 4, (void**)&api.FieldChecked},
    {"SetFieldCheckedEx", 15, 8, (void**)&api.SetFieldCheckedEx},
    {"SetFieldUnchecked", 16, 4, (void**)&api.SetFieldUnchecked},
    {"SetFieldChecked", 17, 4, (void**)&api.SetFieldChecked},
    {"SetFieldPCharStr", 18, 8, (void**)&api.SetFieldPCharStr},
    {"GetFieldPCharStr", 19, 4, (void**)&api.GetFieldPCharStr},
    {"SetFieldStr", 20, 12, (void**)&api.SetFieldStr},
    {"tnGetLastError", 21, 8, (void**)&api.tnGetLastError},
    {"tnGetLastErrorClass", 22, 8, (void**)&api.tnGetLastErrorClass},
    {"tnSetMessageHandler", 23, 4, (void**)&api.tnSetMessageHandler},
    {"tnGetFieldText", 24, 12, (void**)&api.tnGetFieldText},
    {"tnGetErrorList", 25, 8, (void**)&api.tnGetErrorList},
};
enum { kExportCount = sizeof kExports / sizeof kExports[0] };

#ifdef _WIN32
static HMODULE library;
#else
static void* library;
#endif

static int LoadTheLibrary(void) {
#ifdef _WIN32
    library = LoadLibraryA("TN2008DJdll.dll");
#else
    library = dlopen(TN_LIBRARY_PATH, RTLD_NOW);
#endif
    if (!library) {
        printf("FAILED: the library cannot be loaded\n");
        return 0;
    }
    return 1;
}

static void* FindByName(const char* name) {
#ifdef _WIN32
    return (void*)GetProcAddress(library, name);
#else
    return dlsym(library, name);
#endif
}

/* Finds every export by name (and on Windows by ordinal, which must give the same address). */
static int FindExports(void) {
    int all = 1;
    for (int i = 0; i < kExportCount; ++i) {
        void* byName = FindByName(kExports[i].name);
        if (!byName) {
            printf("FAILED: export %s not found by name\n", kExports[i].name);
            ++failed;
            all = 0;
            continue;
        }
        ++passed;
        *kExports[i].slot = byName;
#ifdef _WIN32
        void* byOrdinal =
            (void*)GetProcAddress(library, MAKEINTRESOURCEA((WORD)kExports[i].ordinal));
        if (byOrdinal != byName) {
            printf("FAILED: ordinal %d is not %s\n", kExports[i].ordinal, kExports[i].name);
            ++failed;
            all = 0;
        } else {
            ++passed;
        }
#endif
    }
    return all;
}

static char lastError[512];
static char lastErrorClass[128];

/* Reads the calling thread's last error into lastError / lastErrorClass. */
static void ReadLastError(void) {
    api.tnGetLastError(lastError, (int32_t)sizeof lastError);
    api.tnGetLastErrorClass(lastErrorClass, (int32_t)sizeof lastErrorClass);
}

/* ---- the message handler (the library's calling convention) ---- */

static char messageText[1024];
static int32_t messageKind;
static int messageCount;
static int reenterFromHandler;
static int32_t fieldReadInHandler;

static void TN_CALL OnMessage(const char* text, int32_t kind) {
    snprintf(messageText, sizeof messageText, "%s", text ? text : "(null)");
    messageKind = kind;
    ++messageCount;
    if (reenterFromHandler) fieldReadInHandler = api.GetFieldNum(10);
}

static void ResetMessages(void) {
    messageText[0] = '\0';
    messageKind = 0;
    messageCount = 0;
}

/* ---- files ---- */

static char* ReadBytes(const char* path, long* size) {
    FILE* file = fopen(path, "rb");
    if (!file) return NULL;
    fseek(file, 0, SEEK_END);
    const long length = ftell(file);
    fseek(file, 0, SEEK_SET);
    char* bytes = malloc((size_t)length + 1);
    if (!bytes || fread(bytes, 1, (size_t)length, file) != (size_t)length) {
        free(bytes);
        fclose(file);
        return NULL;
    }
    bytes[length] = '\0';
    fclose(file);
    *size = length;
    return bytes;
}

static int CopyBytes(const char* from, const char* to) {
    long size = 0;
    char* bytes = ReadBytes(from, &size);
    if (!bytes) return 0;
    FILE* file = fopen(to, "wb");
    const int ok = file && fwrite(bytes, 1, (size_t)size, file) == (size_t)size;
    if (file) fclose(file);
    free(bytes);
    return ok;
}

/* 1 when both files exist and hold the same bytes. */
static int SameBytes(const char* a, const char* b) {
    long sizeA = 0, sizeB = 0;
    char* bytesA = ReadBytes(a, &sizeA);
    char* bytesB = ReadBytes(b, &sizeB);
    const int same = bytesA && bytesB && sizeA == sizeB && memcmp(bytesA, bytesB, (size_t)sizeA) == 0;
    free(bytesA);
    free(bytesB);
    return same;
}

static int FileExists(const char* path) {
    FILE* file = fopen(path, "rb");
    if (file) fclose(file);
    return file != NULL;
}

static void MakeFolder(const char* path) {
#ifdef _WIN32
    CreateDirectoryA(path, NULL);
#else
    mkdir(path, 0777);
#endif
}

static void RemoveFile(const char* path) {
#ifdef _WIN32
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
#endif
    remove(path);
}

static char workDir[1024];
static char samplePath[1024];

/* workDir + separator + name, in one of a few rotating buffers. */
static const char* InWork(const char* name) {
    static char buffers[8][1200];
    static int next;
    char* path = buffers[next++ % 8];
    snprintf(path, sizeof buffers[0], "%s" SEP "%s", workDir, name);
    return path;
}

/* ---- Windows: the DLL's own tables, the stack check, message boxes ---- */

#ifdef _WIN32

/*
 * Calls fn with `count` 4-byte arguments pushed right to left (args[0] last, so it is on top)
 * and stores in *imbalance the stack pointer after the call less the one before the
 * arguments were pushed: 0 when the callee removed its arguments (stdcall), -4 * count when
 * it left them for the caller (cdecl). The result register(s) pass through untouched: eax for
 * integers and pointers, the floating-point stack for a double (CallCheckedDouble is the
 * same code declared with a double result).
 */
int32_t CallChecked(const void* fn, const uint32_t* args, int count, int32_t* imbalance);
double CallCheckedDouble(const void* fn, const uint32_t* args, int count, int32_t* imbalance);
__asm__(
    ".text\n"
    ".globl _CallChecked\n"
    ".globl _CallCheckedDouble\n"
    "_CallChecked:\n"
    "_CallCheckedDouble:\n"
    "    pushl %ebp\n"
    "    movl %esp, %ebp\n"
    "    pushl %esi\n"
    "    pushl %edi\n"
    "    pushl %ebx\n"
    "    movl %esp, %ebx\n"       /* the stack pointer before the arguments */
    "    movl 12(%ebp), %esi\n"   /* args */
    "    movl 16(%ebp), %ecx\n"   /* count */
    "1:  testl %ecx, %ecx\n"
    "    jz 2f\n"
    "    decl %ecx\n"
    "    pushl (%esi,%ecx,4)\n"
    "    jmp 1b\n"
    "2:  call *8(%ebp)\n"
    "    movl %esp, %ecx\n"
    "    subl %ebx, %ecx\n"
    "    movl 20(%ebp), %edx\n"
    "    movl %ecx, (%edx)\n"
    "    movl %ebx, %esp\n"
    "    popl %ebx\n"
    "    popl %edi\n"
    "    popl %esi\n"
    "    popl %ebp\n"
    "    ret\n");

/* A caller-cleanup function, to show that the check sees a callee that leaves its
 * arguments. */
static int __cdecl LeavesArguments(int a, int b) {
    return a + b;
}

static const IMAGE_NT_HEADERS32* Headers(HMODULE module) {
    const BYTE* base = (const BYTE*)module;
    const IMAGE_DOS_HEADER* dos = (const IMAGE_DOS_HEADER*)base;
    return (const IMAGE_NT_HEADERS32*)(base + dos->e_lfanew);
}

/* The loaded DLL's export directory: ordinal base 1, exactly the names and ordinals of the
 * table, no other (no decorated duplicates such as tnDoCommand@12). */
static void CheckExportDirectory(void) {
    const BYTE* base = (const BYTE*)library;
    const IMAGE_DATA_DIRECTORY* entry =
        &Headers(library)->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const IMAGE_EXPORT_DIRECTORY* exports =
        (const IMAGE_EXPORT_DIRECTORY*)(base + entry->VirtualAddress);
    CHECK_INT(exports->Base, 1);
    CHECK_INT(exports->NumberOfFunctions, kExportCount);
    CHECK_INT(exports->NumberOfNames, kExportCount);
    CHECK_TEXT((const char*)(base + exports->Name), "TN2008DJdll.dll");
    const DWORD* names = (const DWORD*)(base + exports->AddressOfNames);
    const WORD* ordinals = (const WORD*)(base + exports->AddressOfNameOrdinals);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        const char* name = (const char*)(base + names[i]);
        const int ordinal = (int)(ordinals[i] + exports->Base);
        int known = 0;
        for (int e = 0; e < kExportCount; ++e)
            if (strcmp(kExports[e].name, name) == 0 && kExports[e].ordinal == ordinal) known = 1;
        if (!known) printf("FAILED: unexpected export %s @%d\n", name, ordinal);
        Check(known, __LINE__, name);
    }
}

/* The DLL imports from system DLLs only: the C++ runtime and the threads library are linked
 * in, not loaded beside it. */
static void CheckImports(void) {
    static const char* const kSystem[] = {"KERNEL32.dll", "USER32.dll", "VERSION.dll",
                                          "msvcrt.dll", "ADVAPI32.dll", "ntdll.dll"};
    const BYTE* base = (const BYTE*)library;
    const IMAGE_DATA_DIRECTORY* entry =
        &Headers(library)->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    const IMAGE_IMPORT_DESCRIPTOR* d = (const IMAGE_IMPORT_DESCRIPTOR*)(base + entry->VirtualAddress);
    int count = 0;
    for (; d->Name; ++d, ++count) {
        const char* name = (const char*)(base + d->Name);
        int system = 0;
        for (size_t s = 0; s < sizeof kSystem / sizeof kSystem[0]; ++s)
            if (_stricmp(name, kSystem[s]) == 0) system = 1;
        if (!system) printf("FAILED: the DLL imports %s\n", name);
        Check(system, __LINE__, name);
    }
    CHECK(count > 0);
}

/* Replaces the DLL's import of dll!function by replacement. Returns the original, or NULL. */
static void* HookImport(const char* dll, const char* function, void* replacement) {
    BYTE* base = (BYTE*)library;
    const IMAGE_DATA_DIRECTORY* entry =
        &Headers(library)->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    const IMAGE_IMPORT_DESCRIPTOR* d = (const IMAGE_IMPORT_DESCRIPTOR*)(base + entry->VirtualAddress);
    for (; d->Name; ++d) {
        if (_stricmp((const char*)(base + d->Name), dll) != 0) continue;
        const IMAGE_THUNK_DATA32* names = (const IMAGE_THUNK_DATA32*)(
            base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
        IMAGE_THUNK_DATA32* addresses = (IMAGE_THUNK_DATA32*)(base + d->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++addresses) {
            if (IMAGE_SNAP_BY_ORDINAL32(names->u1.Ordinal)) continue;
            const IMAGE_IMPORT_BY_NAME* byName =
                (const IMAGE_IMPORT_BY_NAME*)(base + names->u1.AddressOfData);
            if (strcmp((const char*)byName->Name, function) != 0) continue;
            DWORD protection = 0;
            VirtualProtect(&addresses->u1.Function, sizeof(DWORD), PAGE_READWRITE, &protection);
            void* original = (void*)(uintptr_t)addresses->u1.Function;
            addresses->u1.Function = (DWORD)(uintptr_t)replacement;
            VirtualProtect(&addresses->u1.Function, sizeof(DWORD), protection, &protection);
            return original;
        }
    }
    return NULL;
}

static char boxText[1024];
static char boxCaption[64];
static UINT boxType;
static int boxCount;

static int WINAPI FakeMessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    (void)owner;
    snprintf(boxText, sizeof boxText, "%s", text ? text : "(null)");
    snprintf(boxCaption, sizeof boxCaption, "%s", caption ? caption : "(null)");
    boxType = type;
    ++boxCount;
    return IDOK;
}

static int boxesHooked;

/* Message boxes of the DLL come to FakeMessageBoxA: none is shown under test. */
static void HookMessageBoxes(void) {
    boxesHooked = HookImport("USER32.dll", "MessageBoxA", (void*)FakeMessageBoxA) != NULL;
    Check(boxesHooked, __LINE__, "the DLL imports USER32.dll!MessageBoxA");
}

static uint32_t Arg(const void* pointer) {
    return (uint32_t)(uintptr_t)pointer;
}

/* Every export called through the stack-checking thunk with harmless arguments: with no
 * form open (each fails cleanly) and with a scratch form open. */
static void CheckStackBalance(void) {
    int32_t imbalance = -1;
    const uint32_t two[] = {1, 2};
    CallChecked((const void*)LeavesArguments, two, 2, &imbalance);
    CHECK_INT(imbalance, -8); /* the check itself sees caller cleanup */

    char buffer[64] = "";
    char* bufferPointer = buffer;
    union {
        double value;
        uint32_t words[2];
    } number = {1234.5};
    const struct {
        const char* name;
        uint32_t args[4];
        int count;
        int returnsDouble;
    } calls[] = {
        {"GetRequiredCentralVersion", {Arg(buffer)}, 1, 0},
        {"IsNULL", {40}, 1, 0},
        {"GetFieldPCharAll", {40}, 1, 0},
        {"GetFieldVal", {40, 0}, 2, 1},
        {"GetFieldNum", {40}, 1, 0},
        {"SetFieldVal", {41, number.words[0], number.words[1], 0}, 4, 0},
        {"SetFieldNum", {40, 7, 0}, 3, 0},
        {"SetFieldVBLst", {0, 0}, 2, 0},
        {"GetFieldVBLst", {0, 0}, 2, 0},
        {"GetFieldVBString", {40, Arg(&bufferPointer)}, 2, 0},
        {"tnDoCommand", {0, 0, 0}, 3, 0},
        {"GetVBVErrorLst", {Arg(NULL)}, 1, 0},
        {"GetFieldVBChecked", {40}, 1, 0},
        {"FieldChecked", {40}, 1, 0},
        {"SetFieldCheckedEx", {42, 1}, 2, 0},
        {"SetFieldUnchecked", {42}, 1, 0},
        {"SetFieldChecked", {42}, 1, 0},
        {"SetFieldPCharStr", {43, Arg("x")}, 2, 0},
        {"GetFieldPCharStr", {43}, 1, 0},
        {"SetFieldStr", {43, Arg("y"), 0}, 3, 0},
        {"tnGetLastError", {Arg(buffer), sizeof buffer}, 2, 0},
        {"tnGetLastErrorClass", {Arg(buffer), sizeof buffer}, 2, 0},
        {"tnSetMessageHandler", {Arg((const void*)OnMessage)}, 1, 0},
        {"tnGetFieldText", {40, Arg(buffer), sizeof buffer}, 3, 0},
        {"tnGetErrorList", {Arg(buffer), sizeof buffer}, 2, 0},
    };
    const char* scratch = InWork("stack.FRM");
    CHECK_INT(api.tnDoCommand(TN_CMD_CLOSE, NULL, 0), TN_OK);
    for (int open = 0; open < 2; ++open) {
        if (open) {
            CHECK(CopyBytes(samplePath, scratch));
            CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, scratch, 0), TN_OK);
        }
        for (size_t i = 0; i < sizeof calls / sizeof calls[0]; ++i) {
            const void* fn = FindByName(calls[i].name);
            imbalance = -1;
            if (calls[i].returnsDouble)
                CallCheckedDouble(fn, calls[i].args, calls[i].count, &imbalance);
            else
                CallChecked(fn, calls[i].args, calls[i].count, &imbalance);
            if (imbalance != 0) printf("FAILED: %s leaves the stack %d bytes off\n", calls[i].name, imbalance);
            Check(imbalance == 0, __LINE__, calls[i].name);
            /* the argument bytes of the table agree with the decorated name of the .def */
            for (int e = 0; e < kExportCount; ++e)
                if (strcmp(kExports[e].name, calls[i].name) == 0)
                    CheckInt(calls[i].count * 4, kExports[e].argumentBytes, __LINE__, calls[i].name);
        }
        /* results pass through the thunk: command 0 is unknown */
        const uint32_t unknown[] = {0, 0, 0};
        CHECK_INT(CallChecked((const void*)api.tnDoCommand, unknown, 3, &imbalance), TN_UNKNOWN_COMMAND);
        const uint32_t field41[] = {41, 0};
        const double value = CallCheckedDouble((const void*)api.GetFieldVal, field41, 2, &imbalance);
        CHECK(value == (open ? 1234.5 : 0.0));
        /* a validation through the thunk */
        const uint32_t validate[] = {TN_CMD_VALIDATE, 0, 0};
        CHECK_INT(CallChecked((const void*)api.tnDoCommand, validate, 3, &imbalance),
                  open ? TN_OK : TN_NO_FORM);
        CHECK_INT(imbalance, 0);
    }
    CHECK_INT(api.tnDoCommand(TN_CMD_CLOSE, NULL, 0), TN_OK);
}

#endif /* _WIN32 */

/* ---- the table of calls ---- */

static void NoForm(void) {
    char version[8];
    CHECK(api.GetRequiredCentralVersion(version) == version);
    CHECK(version[0] == 7 && memcmp(version + 1, "1.7.4.0", 7) == 0);

    /* Calls without an open form: the bad-call matrix's rows that C hosts can make. */
    CHECK_INT(api.tnDoCommand(TN_CMD_CLOSE, NULL, 0), TN_OK);
    CHECK_INT(api.GetFieldNum(3), 0);
    ReadLastError();
    CHECK_TEXT(lastErrorClass, "EDataFileNotInit");
    CHECK_TEXT(lastError, "Form object has not been created");
    CHECK_TEXT(api.GetFieldPCharStr(3), NULL);
    CHECK(api.GetFieldVal(3, 0) == 0.0);
    char buffer[16] = "unchanged";
    char* pointer = buffer;
    CHECK_INT(api.GetVBVErrorLst(&pointer), 0);
    CHECK_TEXT(buffer, "unchanged");
    ReadLastError();
    CHECK_TEXT(lastErrorClass, "EDataFileNotInit");
    CHECK_INT(api.tnDoCommand(TN_CMD_VALIDATE, NULL, 0), TN_NO_FORM);
    CHECK_INT(api.tnDoCommand(TN_CMD_VALIDATE_WRITE_ELS, NULL, 0), TN_NO_FORM);
    CHECK_INT(api.tnDoCommand(TN_CMD_SAVE, NULL, 0), TN_NO_FORM);
    CHECK_INT(api.tnDoCommand(0, NULL, 0), TN_UNKNOWN_COMMAND);
    CHECK_INT(api.tnDoCommand(6, NULL, 0), TN_UNKNOWN_COMMAND);
    CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, NULL, 0), TN_NO_FILE_NAME);
    CHECK(api.GetRequiredCentralVersion(NULL) == NULL);
    ReadLastError();
    CHECK_TEXT(lastErrorClass, "ETaxError");
}

static const char* const kName1252 = "Harbour Oil Recyclers Pty Ltd \xC9" "quipe \x80 \xFF";

static void OpenAndRead(void) {
    const char* form = InWork("1234.FRM");
    CHECK(CopyBytes(samplePath, form));
    CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, form, 0), TN_OK);
    CHECK_TEXT(api.GetFieldPCharStr(13), "Harbour Oil Recyclers Pty Ltd");
    CHECK_TEXT(api.GetFieldPCharAll(22), "Jane Citizen");
    CHECK_INT(api.GetFieldNum(10), 30);
    CHECK(api.GetFieldVal(10, 0) == 30.0);
    CHECK_INT(api.FieldChecked(21), 1);
    CHECK_INT(api.GetFieldVBChecked(21), -1);
    CHECK_INT(api.IsNULL(2), 0);
    CHECK_INT(api.IsNULL(400), 1);
    CHECK_INT(api.FieldChecked(2), 0);
    char buffer[64];
    char* pointer = buffer;
    CHECK_INT(api.GetFieldVBString(14, &pointer), 14);
    CHECK_TEXT(buffer, "51 824 753 556");
    CHECK_INT(api.tnGetFieldText(15, buffer, (int32_t)sizeof buffer), 10);
    CHECK_TEXT(buffer, "01/07/2007");
}

static void SetAndReadBack(void) {
    /* A host that runs in a German locale: decimal comma in its C runtime. */
    const char* german = setlocale(LC_ALL, "German_Germany.1252");
    if (!german) german = setlocale(LC_ALL, "de_DE.UTF-8");
    if (german) CHECK_TEXT(localeconv()->decimal_point, ",");
    else printf("note: no German locale here; numbers checked in the default locale\n");

    api.SetFieldPCharStr(13, kName1252);
    CHECK_TEXT(api.GetFieldPCharStr(13), kName1252);
    api.SetFieldStr(24, "95559876", 0);
    CHECK_TEXT(api.GetFieldPCharStr(24), "95559876");
    api.SetFieldNum(10, 45, 0);
    CHECK_TEXT(api.GetFieldPCharStr(10), "45");
    api.SetFieldNum(31, -12, 0);
    CHECK_TEXT(api.GetFieldPCharStr(31), "-12");
    api.SetFieldVal(30, 1234.5, 0);
    CHECK_TEXT(api.GetFieldPCharStr(30), "1234.5");
    CHECK(api.GetFieldVal(30, 0) == 1234.5);
    api.SetFieldVal(32, 0.1, 0);
    CHECK_TEXT(api.GetFieldPCharStr(32), "0.1");
    api.SetFieldVal(33, 1e20, 0);
    CHECK_TEXT(api.GetFieldPCharStr(33), "1E20");
    api.SetFieldVal(34, 1e-6, 0);
    CHECK_TEXT(api.GetFieldPCharStr(34), "1E-6");
    api.SetFieldPCharStr(35, "1,5");
    CHECK(api.GetFieldVal(35, 0) == 0.0);
    api.SetFieldPCharStr(35, "12a");
    CHECK_INT(api.GetFieldNum(35), 0);
    api.SetFieldPCharStr(35, "y");
    CHECK_INT(api.FieldChecked(35), 0);
    api.SetFieldCheckedEx(36, 0xFF00); /* only the low byte counts */
    CHECK_TEXT(api.GetFieldPCharStr(36), "N");
    api.SetFieldCheckedEx(36, 0xFF);
    CHECK_TEXT(api.GetFieldPCharStr(36), "Y");
    api.SetFieldUnchecked(21);
    CHECK_TEXT(api.GetFieldPCharStr(21), "N");
    api.SetFieldChecked(21);
    CHECK_TEXT(api.GetFieldPCharStr(21), "Y");

    /* Long values: 255 characters through GetFieldPCharStr, all through the others. */
    char longText[301];
    for (int i = 0; i < 300; ++i) longText[i] = (char)('a' + i % 26);
    longText[300] = '\0';
    api.SetFieldPCharStr(37, longText);
    CHECK_INT(strlen(api.GetFieldPCharStr(37)), 255);
    CHECK_TEXT(api.GetFieldPCharAll(37), longText);
    char small[10];
    CHECK_INT(api.tnGetFieldText(37, small, (int32_t)sizeof small), 300);
    CHECK_TEXT(small, "abcdefghi");
    char big[400];
    char* pointer = big;
    CHECK_INT(api.GetFieldVBString(37, &pointer), 300);
    CHECK_TEXT(big, longText);
    api.SetFieldPCharStr(37, "");
    CHECK_INT(api.IsNULL(37), 1);
    setlocale(LC_ALL, "C");
}

static void BadCallsOpenForm(void) {
    static const struct {
        int32_t field;
        const char* errorClass;
    } rows[] = {{-1, "EListError"}, {-2147483647 - 1, "EListError"},
                {500, "EWorksheetNotDefined"}, {2147483647, "EWorksheetNotDefined"}};
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
        CHECK_TEXT(api.GetFieldPCharStr(rows[i].field), NULL);
        ReadLastError();
        CHECK_TEXT(lastErrorClass, rows[i].errorClass);
        api.SetFieldNum(rows[i].field, 1, 0);
        ReadLastError();
        CHECK_TEXT(lastErrorClass, rows[i].errorClass);
        CHECK_INT(api.IsNULL(rows[i].field), 0);
        CHECK_INT(api.GetFieldVBChecked(rows[i].field), 0);
    }
    CHECK_TEXT(lastError, "Current worksheet page has not been initialised");
    /* the claim lines are a list: no text may replace them */
    api.SetFieldPCharStr(20, "x");
    ReadLastError();
    CHECK_TEXT(lastError, "Invalid data type for tag 20");
    /* a null buffer pointer, and a pointer to a null buffer */
    CHECK_INT(api.GetFieldVBString(13, NULL), 0);
    ReadLastError();
    CHECK_TEXT(lastErrorClass, "ETaxError");
    char* nullBuffer = NULL;
    CHECK_INT(api.GetVBVErrorLst(&nullBuffer), 0);
    ReadLastError();
    CHECK_TEXT(lastErrorClass, "ETaxError");
    /* a successful call clears the error */
    CHECK_INT(api.GetFieldNum(10), 45);
    ReadLastError();
    CHECK_TEXT(lastErrorClass, "");
}

static void SaveAndReopen(void) {
    const char* form = InWork("1234.FRM");
    CHECK_INT(api.tnDoCommand(TN_CMD_SAVE, NULL, 0), TN_OK);
    ReadLastError();
    CHECK_TEXT(lastError, "");
    CHECK_INT(api.tnDoCommand(TN_CMD_CLOSE, NULL, 0), TN_OK);
    CHECK_INT(api.GetFieldNum(10), 0);
    CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, form, 0), TN_OK);
    CHECK_TEXT(api.GetFieldPCharStr(13), kName1252);
    CHECK_TEXT(api.GetFieldPCharStr(30), "1234.5");
    CHECK_TEXT(api.GetFieldPCharStr(33), "1E20");
    CHECK_INT(api.GetFieldNum(10), 45);
    CHECK(CopyBytes(form, InWork("saved.FRM")));
}

static char elsText[4096];

static void Validate(void) {
    const char* els = InWork("1234.ELS");
    RemoveFile(els);
    CHECK_INT(api.tnDoCommand(TN_CMD_VALIDATE, NULL, 0), TN_OK);
    CHECK(!FileExists(els));
    CHECK_INT(api.tnDoCommand(TN_CMD_VALIDATE_WRITE_ELS, NULL, 0), TN_OK);
    long size = 0;
    char* bytes = ReadBytes(els, &size);
    CHECK(bytes != NULL);
    if (bytes) {
        CHECK(strncmp(bytes, "^AWRDJ\r\n", 8) == 0);
        CHECK(size >= 6 && strcmp(bytes + size - 6, "^ZZZ\r\n") == 0);
        CHECK(strstr(bytes, "^FCT45\r\n") != NULL);
        CHECK(strstr(bytes, "^EBN51824753556\r\n") != NULL);
        snprintf(elsText, sizeof elsText, "%s", bytes);
        free(bytes);
    }
    /* derived fields stay in the form */
    CHECK_TEXT(api.GetFieldPCharStr(4), "51824753556");
    /* the full error list: warnings only, if any */
    char list[4096];
    char* pointer = list;
    const int32_t length = api.GetVBVErrorLst(&pointer);
    CHECK_INT(length, (int32_t)strlen(list));
    CHECK(strstr(list, "\nV") == NULL && strncmp(list, "V", 1) != 0);
    char bounded[4096];
    CHECK_INT(api.tnGetErrorList(bounded, (int32_t)sizeof bounded), length);
    CHECK_TEXT(bounded, list);
}

static void InvalidForm(void) {
    const char* els = InWork("1234.ELS");
    api.SetFieldPCharStr(3, "12345678"); /* tax agent number whose check digit fails */
    CHECK_INT(api.tnDoCommand(TN_CMD_VALIDATE, NULL, 0), TN_INVALID);
    CHECK_INT(api.tnDoCommand(TN_CMD_VALIDATE_WRITE_ELS, NULL, 0), TN_INVALID);
    long size = 0;
    char* bytes = ReadBytes(els, &size);
    CHECK(bytes && strcmp(bytes, elsText) == 0); /* the earlier file is left as it was */
    free(bytes);
    char list[4096];
    char* pointer = list;
    const int32_t length = api.GetVBVErrorLst(&pointer);
    CHECK(length > 0);
    CHECK(strstr(list, "V21 - Invalid tax agent number") != NULL);
    CHECK(length >= 2 && strcmp(list + length - 2, "\r\n") == 0);
    char small[8];
    CHECK_INT(api.tnGetErrorList(small, (int32_t)sizeof small), length);
    CHECK_INT(strlen(small), 7);
    api.SetFieldPCharStr(3, "12345676");
    CHECK_INT(api.tnDoCommand(TN_CMD_VALIDATE, NULL, 0), TN_OK);
}

static void ElsFileNames(void) {
    /* The .ELS file goes beside the form, its extension replaced after the last separator:
     * a dot in a folder name is no extension. */
    MakeFolder(InWork("sub.d"));
    const struct {
        const char* form;
        const char* els;
    } rows[] = {{"sub.d" SEP "77", "sub.d" SEP "77.ELS"}, {"sub.d" SEP "78.FRM", "sub.d" SEP "78.ELS"}};
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
        const char* form = InWork(rows[i].form);
        CHECK(CopyBytes(samplePath, form));
        CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, form, 0), TN_OK);
        CHECK_INT(api.tnDoCommand(TN_CMD_VALIDATE_WRITE_ELS, NULL, 0), TN_OK);
        CHECK(FileExists(InWork(rows[i].els)));
    }
    CHECK(!FileExists(InWork("sub.ELS")));
    CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, InWork("1234.FRM"), 0), TN_OK);
}

static void MessageBoxes(void) {
    ResetMessages();
    api.GetFieldVBLst(0, 0);
    CHECK_INT(messageCount, 1);
    CHECK_TEXT(messageText, "This form type does not support the GetFieldVBLst call");
    CHECK_INT(messageKind, TN_MESSAGE_ERROR);
    api.SetFieldVBLst(-1, -1);
    CHECK_INT(messageCount, 2);
    CHECK_TEXT(messageText, "This form type does not support the GetFieldVBLst call");
    /* the handler may call back into the library */
    reenterFromHandler = 1;
    api.GetFieldVBLst(0, 0);
    reenterFromHandler = 0;
    CHECK_INT(fieldReadInHandler, 45);
#ifdef _WIN32
    CHECK_INT(boxCount, 0); /* no message box while a handler is set */
    if (boxesHooked) {
        api.tnSetMessageHandler(NULL);
        api.SetFieldVBLst(0, 0);
        CHECK_INT(boxCount, 1);
        CHECK_TEXT(boxText, "This form type does not support the GetFieldVBLst call");
        CHECK_TEXT(boxCaption, "Error");
        CHECK_INT(boxType & MB_TYPEMASK, MB_OK);
        CHECK_INT(boxType & MB_ICONMASK, MB_ICONERROR);
        api.tnSetMessageHandler(OnMessage);
        boxCount = 0;
    }
#endif
}

/* ---- threads: the last error belongs to the calling thread ---- */

static char threadErrorClass[128];

#ifdef _WIN32
static DWORD WINAPI OtherThread(LPVOID unused) {
#else
static void* OtherThread(void* unused) {
#endif
    (void)unused;
    CHECK_TEXT(api.GetFieldPCharStr(-1), NULL);
    api.tnGetLastErrorClass(threadErrorClass, (int32_t)sizeof threadErrorClass);
    CHECK_TEXT(api.GetFieldPCharStr(13), kName1252);
    return 0;
}

static void Threads(void) {
    api.SetFieldNum(600, 1, 0);
    for (int round = 0; round < 3; ++round) {
#ifdef _WIN32
        HANDLE thread = CreateThread(NULL, 0, OtherThread, NULL, 0, NULL);
        CHECK(thread != NULL);
        if (thread) {
            WaitForSingleObject(thread, INFINITE);
            CloseHandle(thread);
        }
#else
        pthread_t thread;
        CHECK(pthread_create(&thread, NULL, OtherThread, NULL) == 0);
        pthread_join(thread, NULL);
#endif
        CHECK_TEXT(threadErrorClass, "EListError");
    }
    ReadLastError();
    CHECK_TEXT(lastErrorClass, "EWorksheetNotDefined");
}

#ifdef _WIN32

static unsigned Fnv1a(const char* text) {
    unsigned hash = 2166136261u;
    for (; *text; ++text) {
        hash ^= (unsigned char)*text;
        hash *= 16777619u;
    }
    return hash;
}

/* What Windows hosts' folders hold besides plain files. */
static void WindowsFiles(void) {
    char form[1200];
    snprintf(form, sizeof form, "%s", InWork("win.FRM"));
    CHECK(CopyBytes(samplePath, form));

    /* devices and folders are no form files; nothing is opened or created */
    CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, "NUL", 0), TN_ERROR);
    ReadLastError();
    CHECK(strstr(lastError, "not a regular file") != NULL);
    CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, InWork("CON.FRM"), 0), TN_ERROR);
    MakeFolder(InWork("folder.FRM"));
    CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, InWork("folder.FRM"), 0), TN_ERROR);
    ReadLastError();
    CHECK(strstr(lastError, "not a regular file") != NULL);

    /* a read-only form is refused when opened and never replaced */
    CHECK(SetFileAttributesA(form, FILE_ATTRIBUTE_READONLY));
    CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, form, 0), TN_ERROR);
    ReadLastError();
    CHECK(strncmp(lastError, "File access denied", 18) == 0);
    CHECK_INT(api.tnDoCommand(TN_CMD_SAVE, NULL, 0), TN_ERROR);
    CHECK(SameBytes(form, samplePath));
    CHECK(SetFileAttributesA(form, FILE_ATTRIBUTE_NORMAL));

    /* a save replaces the file whole and keeps its attributes */
    CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, form, 0), TN_OK);
    CHECK(SetFileAttributesA(form, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    api.SetFieldPCharStr(12, "NOR-5678");
    CHECK_INT(api.tnDoCommand(TN_CMD_SAVE, NULL, 0), TN_OK);
    const DWORD attributes = GetFileAttributesA(form);
    CHECK(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN));
    SetFileAttributesA(form, FILE_ATTRIBUTE_NORMAL);

    /* hard links stay joined: the saved content is seen through the other name */
    const char* link = InWork("win-link.FRM");
    RemoveFile(link);
    if (CreateHardLinkA(link, form, NULL)) {
        api.SetFieldPCharStr(12, "NOR-LINKED");
        CHECK_INT(api.tnDoCommand(TN_CMD_SAVE, NULL, 0), TN_OK);
        CHECK(SameBytes(form, link));
        CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, link, 0), TN_OK);
        CHECK_TEXT(api.GetFieldPCharStr(12), "NOR-LINKED");
    } else {
        printf("note: no hard links in this folder (error %lu); not checked\n", GetLastError());
    }

    /* Temporary files of this form left by a process that has ended are removed by the next
     * save; those of a running process, and copies of old content, are not. The names are
     * ".~TN", 8 hex digits of the FNV-1a hash of the form's name, 4 of the computer's name,
     * "-", the process id, "-", a counter. */
    char computer[MAX_COMPUTERNAME_LENGTH + 1] = "";
    DWORD computerSize = sizeof computer;
    GetComputerNameA(computer, &computerSize);
    char prefix[64];
    snprintf(prefix, sizeof prefix, ".~TN%08x%04x-", Fnv1a("win.FRM"), Fnv1a(computer) & 0xFFFFu);
    char stale[128], live[128], copy[128];
    snprintf(stale, sizeof stale, "%s%s", prefix, "4000000-0.tmp");
    snprintf(live, sizeof live, "%s%lu-999.tmp", prefix, GetCurrentProcessId());
    snprintf(copy, sizeof copy, "%s%s", prefix, "4000000-1.bak");
    const char* leftovers[] = {stale, live, copy};
    for (int i = 0; i < 3; ++i) CHECK(CopyBytes(samplePath, InWork(leftovers[i])));
    CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, form, 0), TN_OK);
    CHECK_INT(api.tnDoCommand(TN_CMD_SAVE, NULL, 0), TN_OK);
    CHECK(!FileExists(InWork(stale)));
    CHECK(FileExists(InWork(live)));
    CHECK(FileExists(InWork(copy)));
    for (int i = 0; i < 3; ++i) RemoveFile(InWork(leftovers[i]));

    /* the .ELS file may not replace its own form (a form named *.ELS) */
    const char* elsForm = InWork("self.ELS");
    CHECK(CopyBytes(samplePath, elsForm));
    CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, elsForm, 0), TN_OK);
    CHECK_INT(api.tnDoCommand(TN_CMD_VALIDATE_WRITE_ELS, NULL, 0), TN_ERROR);
    CHECK(SameBytes(elsForm, samplePath));

    /* no temporary file is left behind */
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(InWork(".~TN*"), &found);
    if (search != INVALID_HANDLE_VALUE) {
        printf("FAILED: temporary file left: %s\n", found.cFileName);
        FindClose(search);
    }
    CHECK(search == INVALID_HANDLE_VALUE);
    CHECK_INT(api.tnDoCommand(TN_CMD_CLOSE, NULL, 0), TN_OK);
}

#endif /* _WIN32 */

static void CompareWithReference(const char* reference) {
    char path[1200];
    snprintf(path, sizeof path, "%s" SEP "saved.FRM", reference);
    if (!SameBytes(InWork("saved.FRM"), path)) printf("FAILED: saved.FRM differs from %s\n", path);
    CHECK(SameBytes(InWork("saved.FRM"), path));
    snprintf(path, sizeof path, "%s" SEP "1234.ELS", reference);
    if (!SameBytes(InWork("1234.ELS"), path)) printf("FAILED: 1234.ELS differs from %s\n", path);
    CHECK(SameBytes(InWork("1234.ELS"), path));
}

static void Close(void) {
    CHECK_INT(api.tnDoCommand(TN_CMD_CLOSE, NULL, 0), TN_OK);
    CHECK_INT(api.tnDoCommand(TN_CMD_CLOSE, NULL, 0), TN_OK);
    CHECK_INT(api.IsNULL(1), 0);
    ReadLastError();
    CHECK_TEXT(lastErrorClass, "EDataFileNotInit");
}

static const struct Step {
    const char* name;
    void (*run)(void);
} kTable[] = {
    {"calls without a form", NoForm},
    {"open the sample and read fields", OpenAndRead},
    {"set fields and read them back", SetAndReadBack},
    {"bad calls on an open form", BadCallsOpenForm},
    {"save and reopen", SaveAndReopen},
    {"validate and write the .ELS file", Validate},
    {"an invalid form", InvalidForm},
    {"message boxes", MessageBoxes},
    {"threads", Threads},
    {".ELS file names", ElsFileNames},
#ifdef _WIN32
    {"stack balance of every export", CheckStackBalance},
    {"Windows files", WindowsFiles},
#endif
    {"close", Close},
};

static int Summary(void) {
    printf("%d passed, %d failed\n", passed, failed);
    return failed ? 1 : 0;
}

static void RunFull(const char* reference) {
#ifdef _WIN32
    CheckExportDirectory();
    CheckImports();
    HookMessageBoxes();
#endif
    api.tnSetMessageHandler(OnMessage);
    for (size_t i = 0; i < sizeof kTable / sizeof kTable[0]; ++i) {
        const int before = failed;
        kTable[i].run();
        printf("%s %s\n", failed == before ? "ok  " : "FAIL", kTable[i].name);
    }
    if (reference) {
        const int before = failed;
        CompareWithReference(reference);
        printf("%s the saved form and .ELS file equal the reference's\n",
               failed == before ? "ok  " : "FAIL");
    }
}

static const char* const kUpgradePrefix =
    "This version of TaxNorvik requires a later version of Norvik Central than you are "
    "using.\r\rYour version is ";
static const char* const kUpgradeSuffix =
    "\rRequired version is 1.7.4.0 or later\r\rPlease upgrade your version of Norvik Central "
    "and try again";

static void RunRefused(const char* version) {
    if (strcmp(version, "none") == 0) version = ""; /* a host without a version resource */
    char expected[512];
    snprintf(expected, sizeof expected, "%s%s%s", kUpgradePrefix, version, kUpgradeSuffix);
    api.tnSetMessageHandler(OnMessage);
    ResetMessages();
    const int commands[] = {TN_CMD_OPEN, TN_CMD_VALIDATE, TN_CMD_VALIDATE_WRITE_ELS,
                            TN_CMD_CLOSE, TN_CMD_SAVE, 0};
    for (size_t i = 0; i < sizeof commands / sizeof commands[0]; ++i) {
        CHECK_INT(api.tnDoCommand(commands[i], samplePath, 0), TN_NO_FORM);
        CHECK_INT(messageCount, (int)i + 1); /* shown on every call */
        CHECK_TEXT(messageText, expected);
        CHECK_INT(messageKind, TN_MESSAGE_ERROR);
    }
    /* nothing was opened */
    CHECK_INT(api.GetFieldNum(10), 0);
    ReadLastError();
    CHECK_TEXT(lastErrorClass, "EDataFileNotInit");
    char required[8];
    CHECK(api.GetRequiredCentralVersion(required) == required);
    CHECK(memcmp(required, "\0071.7.4.0", 8) == 0);
#ifdef _WIN32
    /* without a handler: the Windows message box, error icon and OK button */
    HookMessageBoxes();
    if (boxesHooked) {
        api.tnSetMessageHandler(NULL);
        CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, samplePath, 0), TN_NO_FORM);
        CHECK_INT(boxCount, 1);
        CHECK_TEXT(boxText, expected);
        CHECK_INT(boxType & MB_TYPEMASK, MB_OK);
        CHECK_INT(boxType & MB_ICONMASK, MB_ICONERROR);
    }
#endif
}

static double Seconds(void) {
#ifdef _WIN32
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return (double)now.QuadPart / (double)frequency.QuadPart;
#else
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
#endif
}

static int CompareDoubles(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}

static void RunBench(int count) {
    const char* form = InWork("bench.FRM");
    CHECK(CopyBytes(samplePath, form));
    CHECK_INT(api.tnDoCommand(TN_CMD_OPEN, form, 0), TN_OK);
    double rounds[5];
    for (int r = 0; r < 5; ++r) {
        const double start = Seconds();
        int valid = 0;
        for (int i = 0; i < count; ++i) valid += api.tnDoCommand(TN_CMD_VALIDATE, NULL, 0) == TN_OK;
        rounds[r] = Seconds() - start;
        CHECK_INT(valid, count);
    }
    qsort(rounds, 5, sizeof rounds[0], CompareDoubles);
    printf("%d validations (command 2): median %.1f ms (%.2f us each); fastest %.1f ms, "
           "slowest %.1f ms\n",
           count, rounds[2] * 1e3, rounds[2] * 1e6 / count, rounds[0] * 1e3, rounds[4] * 1e3);
    CHECK_INT(api.tnDoCommand(TN_CMD_CLOSE, NULL, 0), TN_OK);
}

static int Usage(void) {
    printf("usage: tn-dll-host full SAMPLE WORKDIR [REFERENCE]\n"
           "       tn-dll-host refused VERSION SAMPLE\n"
           "       tn-dll-host bench SAMPLE WORKDIR COUNT\n");
    return 2;
}

int main(int argc, char** argv) {
    setvbuf(stdout, NULL, _IONBF, 0);
    if (argc < 2) return Usage();
    const char* mode = argv[1];
    if (strcmp(mode, "full") == 0 && (argc == 4 || argc == 5)) {
        snprintf(samplePath, sizeof samplePath, "%s", argv[2]);
        snprintf(workDir, sizeof workDir, "%s", argv[3]);
    } else if (strcmp(mode, "refused") == 0 && argc == 4) {
        snprintf(samplePath, sizeof samplePath, "%s", argv[3]);
    } else if (strcmp(mode, "bench") == 0 && argc == 5) {
        snprintf(samplePath, sizeof samplePath, "%s", argv[2]);
        snprintf(workDir, sizeof workDir, "%s", argv[3]);
    } else {
        return Usage();
    }
    if (workDir[0]) MakeFolder(workDir);
    if (!LoadTheLibrary() || !FindExports()) {
        ++failed;
        return Summary();
    }
    if (strcmp(mode, "full") == 0)
        RunFull(argc == 5 ? argv[4] : NULL);
    else if (strcmp(mode, "refused") == 0)
        RunRefused(argv[2]);
    else
        RunBench(atoi(argv[4]));
#ifdef _WIN32
    /* The library unloads cleanly after calls from several threads. */
    CHECK(FreeLibrary(library));
#else
    CHECK_INT(dlclose(library), 0);
#endif
    return Summary();
}

/*
 * TN2008DJdll: field access to a client's DJ form file (Product Stewardship (Oil) claim 2008).
 *
 * Conventions, stated once:
 * - The library holds at most one open form. tnDoCommand(1, file) opens it (replacing any
 *   open one unsaved), tnDoCommand(4, ...) closes it, tnDoCommand(5, ...) saves it.
 * - Fields are addressed by number (0..499 for this form). Every field holds text in the
 *   Windows-1252 code page; numbers use "." as decimal separator whatever the host's locale;
 *   dates are "dd/mm/yyyy"; a question field holds "Y" or "N" and only "Y" counts as checked.
 * - Booleans are returned as uint8_t (0 false, non-zero true).
 * - Arguments marked `unread` are never looked at; pass 0.
 * - Errors: no exception leaves the library. A failing export returns its neutral value (0,
 *   0.0, false, a null pointer or nothing) and records the error, which tnGetLastError and
 *   tnGetLastErrorClass read until the next call; every other export clears it when it
 *   starts. Command 1 or 5 with an empty file name returns 0 and records "No filename
 *   selected". tnDoCommand returns -9 when its work raised an error, never 0.
 * - Text returned as a pointer (GetFieldPCharStr, GetFieldPCharAll) stays readable until the
 *   calling thread's next call into the library. GetFieldVBString and GetVBVErrorLst copy into the caller's
 *   buffer WITHOUT a bound (hosts size it first); new hosts should use the bounded
 *   tnGetFieldText and tnGetErrorList, which return the full length and copy at most
 *   size - 1 bytes and a NUL.
 * - Message boxes (the host upgrade message, unsupported calls) go to the handler set with
 *   tnSetMessageHandler; when none is set, Windows shows them with MessageBoxA and other
 *   systems write them to standard error.
 * - Threads: calls may come from several threads; they run one at a time on one lock, on the
 *   one open form of the process. The last error and returned text belong to the calling
 *   thread. A message handler may call back into the library from inside the handler; the
 *   same message is not passed to the handler again while it is being shown, and the call
 *   that showed it keeps its own last error. The lock is held while the handler runs: a
 *   handler must not wait for another thread that calls the library.
 * - A form whose open (command 1) failed holds only what was read: saving it (command 5)
 *   fails (-9) rather than replace its file with the part read.
 * - Command 3 refuses to write the lodgment text over the form file itself (a form file
 *   named *.ELS).
 */
#ifndef TN2008DJDLL_H
#define TN2008DJDLL_H

#include <stdint.h>

/* Exported, with the platform's calling convention for this library (stdcall on Windows). */
#if defined(_WIN32)
#define TN_EXPORT
#define TN_CALL __stdcall
#elif defined(__GNUC__)
#define TN_EXPORT __attribute__((visibility("default")))
#define TN_CALL
#else
#define TN_EXPORT
#define TN_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* tnDoCommand commands and results. */
enum {
    TN_CMD_OPEN = 1,
    TN_CMD_VALIDATE = 2,
    TN_CMD_VALIDATE_WRITE_ELS = 3,
    TN_CMD_CLOSE = 4,
    TN_CMD_SAVE = 5,

    TN_OK = 0,
    TN_INVALID = -1,
    TN_NO_FORM = -2, /* also: the host check failed */
    TN_NO_FILE_NAME = -3,
    TN_UNKNOWN_COMMAND = -4,
    TN_HEADER_MISMATCH = -6,
    TN_ERROR = -9 /* the command's work raised an error; see tnGetLastError */
};

/* Kinds of message passed to the message handler. */
enum { TN_MESSAGE_ERROR = 1, TN_MESSAGE_INFORMATION = 2 };

/* The host's message handler: called with the message text (system code page, "\r" between
 * lines) and its kind, on the thread of the call that shows it, before that call returns.
 * It has the library's calling convention (stdcall on Windows). */
typedef void(TN_CALL* TnMessageHandler)(const char* text, int32_t kind);

TN_EXPORT int32_t TN_CALL tnDoCommand(int32_t command, const char* fileName, int32_t unread);
TN_EXPORT void TN_CALL SetFieldPCharStr(int32_t field, const char* value);
TN_EXPORT void TN_CALL SetFieldStr(int32_t field, const char* value, int32_t unread);
TN_EXPORT void TN_CALL SetFieldNum(int32_t field, int32_t value, int32_t unread);
TN_EXPORT void TN_CALL SetFieldVal(int32_t field, double value, int32_t unread);
TN_EXPORT const char* TN_CALL GetFieldPCharStr(int32_t field);
TN_EXPORT const char* TN_CALL GetFieldPCharAll(int32_t field);
TN_EXPORT int32_t TN_CALL GetFieldVBString(int32_t field, char** buffer);
TN_EXPORT int32_t TN_CALL GetFieldNum(int32_t field);
TN_EXPORT double TN_CALL GetFieldVal(int32_t field, int32_t unread);
TN_EXPORT uint8_t TN_CALL IsNULL(int32_t field);
TN_EXPORT uint8_t TN_CALL FieldChecked(int32_t field);
TN_EXPORT int32_t TN_CALL GetFieldVBChecked(int32_t field);
TN_EXPORT void TN_CALL SetFieldChecked(int32_t field);
TN_EXPORT void TN_CALL SetFieldUnchecked(int32_t field);
TN_EXPORT void TN_CALL SetFieldCheckedEx(int32_t field, int32_t flag); /* low byte is the flag */
TN_EXPORT int32_t TN_CALL GetVBVErrorLst(char** buffer);
TN_EXPORT void TN_CALL GetFieldVBLst(int32_t unread1, int32_t unread2);
TN_EXPORT void TN_CALL SetFieldVBLst(int32_t unread1, int32_t unread2);
TN_EXPORT char* TN_CALL GetRequiredCentralVersion(char* buffer);

/* Added for new hosts. */
TN_EXPORT int32_t TN_CALL tnGetLastError(char* buffer, int32_t size);
TN_EXPORT int32_t TN_CALL tnGetLastErrorClass(char* buffer, int32_t size);
TN_EXPORT void TN_CALL tnSetMessageHandler(TnMessageHandler handler);
TN_EXPORT int32_t TN_CALL tnGetFieldText(int32_t field, char* buffer, int32_t size);
TN_EXPORT int32_t TN_CALL tnGetErrorList(char* buffer, int32_t size);

#ifdef __cplusplus
}
#endif

#endif /* TN2008DJDLL_H */

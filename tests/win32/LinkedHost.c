/*
 * A MinGW host linked with the import library libTN2008DJdll.dll.a instead of loading the DLL
 * itself: the header's stdcall declarations resolve to the DLL's plain export names. Prints
 * "N passed, M failed".
 *
 *   tn-dll-linked FORM    FORM: a copy of the sample form that the host may change
 */
#include <stdio.h>
#include <string.h>

#include "fieldlib/TN2008DJdll.h"

static int passed, failed;

static void Check(int ok, int line, const char* what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        printf("FAILED (line %d): %s\n", line, what);
    }
}
#define CHECK(cond) Check((cond) != 0, __LINE__, #cond)

int main(int argc, char** argv) {
    if (argc != 2) {
        printf("usage: tn-dll-linked FORM\n");
        return 2;
    }
    char version[8];
    CHECK(GetRequiredCentralVersion(version) == version);
    CHECK(memcmp(version, "\0071.7.4.0", 8) == 0);
    CHECK(tnDoCommand(0, NULL, 0) == TN_UNKNOWN_COMMAND);
    CHECK(tnDoCommand(TN_CMD_OPEN, argv[1], 0) == TN_OK);
    CHECK(strcmp(GetFieldPCharStr(13), "Harbour Oil Recyclers Pty Ltd") == 0);
    SetFieldVal(30, 0.25, 0);
    CHECK(GetFieldVal(30, 0) == 0.25);
    char text[32];
    CHECK(tnGetFieldText(30, text, (int32_t)sizeof text) == 4 && strcmp(text, "0.25") == 0);
    CHECK(tnDoCommand(TN_CMD_VALIDATE, NULL, 0) == TN_OK);
    CHECK(tnDoCommand(TN_CMD_CLOSE, NULL, 0) == TN_OK);
    printf("%d passed, %d failed\n", passed, failed);
    return failed ? 1 : 0;
}

// The library as a host sees it: loaded with dlopen from the build folder, every export
// found by name with dlsym.
#pragma once

#include <string>

#include "fieldlib/TN2008DJdll.h"

namespace tn::test {

struct LibraryApi {
    decltype(&::tnDoCommand) tnDoCommand;
    decltype(&::SetFieldPCharStr) SetFieldPCharStr;
    decltype(&::SetFieldStr) SetFieldStr;
    decltype(&::SetFieldNum) SetFieldNum;
    decltype(&::SetFieldVal) SetFieldVal;
    decltype(&::GetFieldPCharStr) GetFieldPCharStr;
    decltype(&::GetFieldPCharAll) GetFieldPCharAll;
    decltype(&::GetFieldVBString) GetFieldVBString;
    decltype(&::GetFieldNum) GetFieldNum;
    decltype(&::GetFieldVal) GetFieldVal;
    decltype(&::IsNULL) IsNULL;
    decltype(&::FieldChecked) FieldChecked;
    decltype(&::GetFieldVBChecked) GetFieldVBChecked;
    decltype(&::SetFieldChecked) SetFieldChecked;
    decltype(&::SetFieldUnchecked) SetFieldUnchecked;
    decltype(&::SetFieldCheckedEx) SetFieldCheckedEx;
    decltype(&::GetVBVErrorLst) GetVBVErrorLst;
    decltype(&::GetFieldVBLst) GetFieldVBLst;
    decltype(&::SetFieldVBLst) SetFieldVBLst;
    decltype(&::GetRequiredCentralVersion) GetRequiredCentralVersion;
    decltype(&::tnGetLastError) tnGetLastError;
    decltype(&::tnGetLastErrorClass) tnGetLastErrorClass;
    decltype(&::tnSetMessageHandler) tnSetMessageHandler;
    decltype(&::tnGetFieldText) tnGetFieldText;
    decltype(&::tnGetErrorList) tnGetErrorList;

    void* handle = nullptr;

    // The last error's message and class, read through the exports.
    std::string LastError() const;
    std::string LastErrorClass() const;
};

std::string LibraryPath();
// Loads the library once per process; fails the test on a missing library or export.
const LibraryApi& Library();
// Looks up any symbol of the loaded library (null when it is not exported).
void* FindSymbol(const char* name);

}  // namespace tn::test

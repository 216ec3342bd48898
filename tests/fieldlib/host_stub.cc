// A stand-in host for the library's host check: loads the library, runs one command and
// prints what came back, including any message box text.
//
//   tn-host-stub LIBRARY COMMAND FILE [--reenter]
//
// With --reenter the message handler calls back into the library (a field call that fails
// and a command that shows the same message again) before it returns, as some hosts do; the
// stub then prints the last error the outer command left.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fieldlib/TN2008DJdll.h"

namespace {

void* library = nullptr;
bool reenter = false;
int depth = 0;

template <class F>
F Find(const char* name) {
    void* symbol = dlsym(library, name);
    if (!symbol) {
        std::fprintf(stderr, "missing export %s\n", name);
        std::exit(3);
    }
    return reinterpret_cast<F>(symbol);
}

void OnMessage(const char* text, int32_t kind) {
    std::printf("message %d: %s\n", kind, text);
    if (!reenter || ++depth > 50) return;  // the stub's own stop, should the library not stop
    Find<decltype(&GetFieldNum)>("GetFieldNum")(3);
    const int32_t inner = Find<decltype(&tnDoCommand)>("tnDoCommand")(2, "", 0);
    std::printf("inner result %d\n", inner);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && !(argc == 5 && std::strcmp(argv[4], "--reenter") == 0)) {
        std::fprintf(stderr, "usage: tn-host-stub LIBRARY COMMAND FILE [--reenter]\n");
        return 3;
    }
    reenter = argc == 5;
    library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 3;
    }
    Find<decltype(&tnSetMessageHandler)>("tnSetMessageHandler")(OnMessage);
    const int32_t result = Find<decltype(&tnDoCommand)>("tnDoCommand")(std::atoi(argv[2]), argv[3], 0);
    std::printf("result %d\n", result);
    if (reenter) {
        char error[256] = {};
        Find<decltype(&tnGetLastError)>("tnGetLastError")(error, sizeof error);
        std::printf("last error \"%s\"\n", error);
    }
    return 0;
}

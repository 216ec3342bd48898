// A stand-in host for the library's host check: loads the library, runs one command and
// prints what came back, including any message box text.
//
//   tn-host-stub LIBRARY COMMAND FILE
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "fieldlib/TN2008DJdll.h"

namespace {

void OnMessage(const char* text, int32_t kind) {
    std::printf("message %d: %s\n", kind, text);
}

template <class F>
F Find(void* library, const char* name) {
    void* symbol = dlsym(library, name);
    if (!symbol) {
        std::fprintf(stderr, "missing export %s\n", name);
        std::exit(3);
    }
    return reinterpret_cast<F>(symbol);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: tn-host-stub LIBRARY COMMAND FILE\n");
        return 3;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 3;
    }
    Find<decltype(&tnSetMessageHandler)>(library, "tnSetMessageHandler")(OnMessage);
    const int32_t result =
        Find<decltype(&tnDoCommand)>(library, "tnDoCommand")(std::atoi(argv[2]), argv[3], 0);
    std::printf("result %d\n", result);
    return 0;
}

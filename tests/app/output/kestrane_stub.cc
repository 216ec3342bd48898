// A stand-in for the document manager's launch library: records the job reference it was
// called with in "kestrane-call.txt" in the current folder.
#include <cstdio>

extern "C" __attribute__((visibility("default"))) void LaunchDocumentManager(const char* job) {
    if (FILE* f = std::fopen("kestrane-call.txt", "w")) {
        std::fputs(job, f);
        std::fclose(f);
    }
}

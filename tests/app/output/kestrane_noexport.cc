// A launch library without the LaunchDocumentManager export.
extern "C" __attribute__((visibility("default"))) int OpenSomethingElse() { return 0; }

// Linked into every program of the sanitized build.

// Mesa keeps some memory for good. It has to stay loaded, or that memory looks lost.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}

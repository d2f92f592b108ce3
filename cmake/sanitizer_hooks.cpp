// Linked into every program of the sanitized build.

// Mesa keeps some memory for good. It has to stay loaded, or that memory looks lost.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}

// Here the leak checker's own record of the threads' dynamically loaded TLS blocks can come to
// hold a nonsense range, and its scan of that range then crashes at exit. The C library keeps
// those blocks on the heap, reachable from each thread's TLS vector, which the checker scans with
// the rest of the static TLS, so what they point to still counts as reachable without the record.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

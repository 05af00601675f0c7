// What the sanitize preset needs in every program. In other builds this file is empty.
#ifdef TREADFALL_SANITIZE

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// The GL driver keeps its tables in globals. Unloading it would make them look like leaks.
extern "C" int dlclose(void*) { return 0; }

#endif

// Default sanitizer options of the sanitized programs (tests and mestul-cli), so that they hold
// however a test is started (ctest, test discovery at build time, by hand).
// Qt keeps some allocations for the whole run on purpose; leak reports of
// those would drown real faults, so leak detection is off.
extern "C" const char* __asan_default_options() { return "detect_leaks=0:abort_on_error=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Default sanitizer options of the sanitized programs (tests and mestul-cli), so that they hold
// however a test is started (ctest, test discovery at build time, by hand); ASAN_OPTIONS,
// UBSAN_OPTIONS and TSAN_OPTIONS given in the environment still come first.
// Leaks are reported, in the window tests too: on the offscreen platform the
// tests run on, what Qt keeps for the whole run stays reachable and is not
// reported.
extern "C" const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
extern "C" const char* __tsan_default_options() { return "halt_on_error=1:second_deadlock_stack=1"; }
// Qt is not built with ThreadSanitizer: its own threads (the thread pool the
// windows' drawing uses, the audio threads of the sound module, over GLib,
// GStreamer and the PulseAudio client) synchronise
// in code the sanitizer does not see, so the allocations Qt makes and frees
// there would be reported as races.  What the libraries below call is left
// out; every access of this program's own code is still checked.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libQt6Core.so\n"
         "called_from_lib:libQt6Gui.so\n"
         "called_from_lib:libQt6Widgets.so\n"
         "called_from_lib:libQt6Multimedia.so\n"
         "called_from_lib:libglib-2.0.so\n"
         "called_from_lib:libgstreamer-1.0.so\n"
         "called_from_lib:libpulse.so\n"
         "called_from_lib:libpulsecommon-*.so\n";
}

// LeakSanitizer reads these when the tests are built with -fsanitize=address. SDL's
// video start-up connects to D-Bus, and libdbus keeps one buffer it never frees; the
// window tests would otherwise fail on it under the sanitizer build.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// The sanitizers' default options, linked into every executable of the sanitizer build.
// The runtime asks for them at start-up, before main(); the environment (ASAN_OPTIONS,
// LSAN_OPTIONS, UBSAN_OPTIONS) still overrides any of them.

extern "C" {

// Leaks are checked at exit (the default on x86-64 Linux, said here so that no other
// default turns it off); a report ends the program with status 1. Beyond the defaults:
// string arguments of the C library checked up to their terminator, the order of static
// initialisers across files, and pointers to a function's locals used after it returned
// (string_view and span make those easy to write).
const char* __asan_default_options() {
  return "detect_leaks=1:strict_string_checks=1:check_initialization_order=1:"
         "strict_init_order=1:detect_stack_use_after_return=1";
}

// The leaks of the libraries underneath that are not ours (lsan.supp says which and why).
const char* __lsan_default_options() {
  return "suppressions=" TVT_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

// Built with -fno-sanitize-recover: the first finding stops the program; the stack shows
// where it came from.
const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

}

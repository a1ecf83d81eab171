// Built into every test program, so that it runs alike under CTest, in a debugger and by hand.
// Only libraries that are not instrumented are ever suppressed.

#define SANITIZER_HOOK extern "C" __attribute__((visibility("default"), no_sanitize("address", "thread"))) const char*

// The JVM takes segmentation faults on purpose and must handle them itself.
// The leak checker crashes on the thread-local blocks of libraries loaded late, unless it is kept from tracking them.
SANITIZER_HOOK __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1:use_sigaltstack=0:detect_stack_use_after_return=0:intercept_tls_"
           "get_addr=0";
}

SANITIZER_HOOK __ubsan_default_options() {
    return "print_stacktrace=1";
}

SANITIZER_HOOK __lsan_default_options() {
    return "print_suppressions=0";
}

SANITIZER_HOOK __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\nleak:_dri.so\nleak:libEGL\n"
           "leak:libLLVM\nleak:libglib-2.0\nleak:ld-linux\n";
}

SANITIZER_HOOK __tsan_default_options() {
    return "handle_segv=0:report_signal_unsafe=0:report_thread_leaks=0:ignore_noninstrumented_modules=0:die_after_fork="
           "0";
}

SANITIZER_HOOK __tsan_default_suppressions() {
    return "called_from_lib:libjvm.so\ncalled_from_lib:libjava.so\ncalled_from_lib:libnio.so\n"
           "called_from_lib:libzip.so\ncalled_from_lib:libjimage.so\ncalled_from_lib:swrast_dri.so\n";
}

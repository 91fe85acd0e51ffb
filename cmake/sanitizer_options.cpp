// The options that every program built with the sanitizers starts with, however it is started. The environment's
// ASAN_OPTIONS or TSAN_OPTIONS can still override them.
//
// The thread-local storage of a library that a program opens on demand lives in a heap block. To find the block's size,
// the sanitizer runtime of clang 14 reads the 16 bytes before it as a header whenever the block starts 16 bytes past a
// page boundary. Under the sanitizers' allocator those bytes are the runtime's own chunk header, so now and then
// the leak check at exit scans a range that is not there and crashes. The library keeps no heap pointer in
// thread-local storage between calls, so the checks lose nothing by leaving that storage alone.

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming): the runtime looks these names up.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
extern "C" const char* __tsan_default_options() { return "intercept_tls_get_addr=0"; }
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

// WebAssembly here has no exception handling, and Debian's libc++abi for wasm32-wasi is built
// without it: a throw (an out-of-range index, a bad variant access, memory run out) ends the
// program at once, as a build without exceptions does.
#include <cstddef>
#include <cstdlib>

extern "C" {

void* __cxa_allocate_exception(std::size_t size) noexcept { return std::malloc(size); }

[[noreturn]] void __cxa_throw(void*, void*, void (*)(void*)) { __builtin_trap(); }

}

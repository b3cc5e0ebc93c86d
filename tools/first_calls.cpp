// Linked only into the build that tools/order_hot_code.py makes: every function there is compiled with
// -fsanitize-coverage=func,trace-pc-guard, and these hooks note the first call of each, in the order they come. At exit
// the addresses go to $LUMORA_FIRST_CALLS.<program>.<pid>, one a line in hex, relative to the program's load address.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

extern "C" char __executable_start; // NOLINT(bugprone-reserved-identifier): the linker's own name
extern "C" char* program_invocation_short_name;

namespace {

uintptr_t* firstCalls = nullptr;
uint32_t guards = 0;
std::atomic<uint32_t> called{0};

} // namespace

// NOLINTNEXTLINE(bugprone-reserved-identifier): the names that the compiler calls
extern "C" void __sanitizer_cov_trace_pc_guard_init(uint32_t* start, const uint32_t* stop) {
    if (start == stop || *start != 0)
        return;
    for (uint32_t* guard = start; guard < stop; ++guard)
        *guard = ++guards;
    firstCalls = static_cast<uintptr_t*>(calloc(guards, sizeof *firstCalls));
}

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __sanitizer_cov_trace_pc_guard(uint32_t* guard) {
    // A guard goes to zero once its function has been seen, so that each is noted once even if two threads race.
    if (*guard == 0 || std::atomic_ref(*guard).exchange(0, std::memory_order_relaxed) == 0)
        return;
    const uint32_t slot = called.fetch_add(1, std::memory_order_relaxed);
    if (slot < guards)
        firstCalls[slot] =
            reinterpret_cast<uintptr_t>(__builtin_return_address(0)) - reinterpret_cast<uintptr_t>(&__executable_start);
}

namespace {

__attribute__((destructor)) void writeFirstCalls() {
    const char* prefix = getenv("LUMORA_FIRST_CALLS");
    if (prefix == nullptr || firstCalls == nullptr)
        return;
    char name[4096];
    snprintf(name, sizeof name, "%s.%s.%d", prefix, program_invocation_short_name, int(getpid()));
    FILE* file = fopen(name, "w");
    if (file == nullptr) {
        fprintf(stderr, "%s: %s\n", name, strerror(errno));
        return;
    }
    const uint32_t count = std::min(called.load(), guards);
    for (uint32_t i = 0; i < count; ++i)
        fprintf(file, "%lx\n", static_cast<unsigned long>(firstCalls[i]));
    fclose(file);
}

} // namespace

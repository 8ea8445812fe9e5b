/*
 * Keeps the address of each registered hook table in an atomic pointer and hands the table back on
 * request, stopping the program when that pointer is still null.
 */
#include "olv/runtime/py/hooks.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace py {

namespace {

std::atomic<const MpfHooks*> mpf_table{nullptr};
std::atomic<const SymHooks*> sym_table{nullptr};

[[noreturn]] void missing(const char* module) {
    std::fprintf(stderr, "internal fault: a %s value met, but the %s operations were never registered\n", module,
                 module);
    std::abort();
}

} // namespace

// Only the address is stored, so the table must outlive every later lookup; the release store
// pairs with the getters' acquire load.
void register_mpf_hooks(const MpfHooks& hooks) { mpf_table.store(&hooks, std::memory_order_release); }
void register_sym_hooks(const SymHooks& hooks) { sym_table.store(&hooks, std::memory_order_release); }

const MpfHooks& mpf_hooks() {
    const MpfHooks* table = mpf_table.load(std::memory_order_acquire);
    if (table == nullptr) missing("multi-precision");
    return *table;
}

const SymHooks& sym_hooks() {
    const SymHooks* table = sym_table.load(std::memory_order_acquire);
    if (table == nullptr) missing("symbolic");
    return *table;
}

} // namespace py

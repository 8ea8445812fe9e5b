// The per-thread constants: the library's constants object (behind an
// exclusive borrow) and the fixed-point ln 2 and pi/2 of the series.
#include "olv/runtime/pympf.hpp"

#include <memory>

namespace pympf {

struct ConstantsBorrow::Cell {
    bool borrowed = false;
    std::unique_ptr<MpConstants> constants;
};

namespace {

// Made on a thread's first borrow, so a thread that never computes in
// multi-precision never has one.
thread_local std::unique_ptr<ConstantsBorrow::Cell> constants_cell;

struct FixedEntry {
    std::uint64_t bits;
    FixedConstant kind;
    mpz_class value;
};

constexpr std::size_t fixed_cache_capacity = 64;

struct FixedConstantCache {
    std::vector<FixedEntry> entries;
    std::uint64_t computed = 0;
};

FixedConstantCache& fixed_cache() {
    thread_local FixedConstantCache cache;
    return cache;
}

} // namespace

MpConstants::~MpConstants() {
    // The library keeps its constants (pi, ln 2, ...) per thread; they go with
    // this object at thread exit.
    mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
}

ConstantsBorrow::~ConstantsBorrow() {
    if (cell_) cell_->borrowed = false;
}

MpConstants& ConstantsBorrow::get() const { return *cell_->constants; }

py::Expected<ConstantsBorrow> borrow_constants() {
    if (!constants_cell) constants_cell = std::make_unique<ConstantsBorrow::Cell>();
    ConstantsBorrow::Cell& cell = *constants_cell;
    if (cell.borrowed) return std::unexpected(py::other_error("mpmath constants: already borrowed on this thread"));
    if (!cell.constants) cell.constants = std::make_unique<MpConstants>();
    cell.borrowed = true;
    return ConstantsBorrow(&cell);
}

bool constants_cache_exists() { return constants_cell != nullptr; }

std::optional<mpz_class> fixed_constant(FixedConstant kind, std::uint64_t b, MpConstants&) {
    FixedConstantCache& cache = fixed_cache();
    for (const FixedEntry& e : cache.entries)
        if (e.kind == kind && e.bits == b) return e.value;

    std::uint64_t f = kind == FixedConstant::HalfPiWide ? b + 96 : b + 32;
    MpfRef c = new_mpf(f);
    if (kind == FixedConstant::Ln2) mpfr_const_log2(c->v, MPFR_RNDN);
    else mpfr_const_pi(c->v, MPFR_RNDN);
    auto value = to_fixed(*c, f);
    if (!value) return std::nullopt;
    if (kind != FixedConstant::Ln2) *value >>= 1;
    ++cache.computed;

    if (cache.entries.size() >= fixed_cache_capacity) cache.entries.clear();
    cache.entries.push_back({b, kind, *value});
    return value;
}

std::vector<std::pair<std::uint64_t, FixedConstant>> fixed_constant_entries() {
    std::vector<std::pair<std::uint64_t, FixedConstant>> out;
    for (const FixedEntry& e : fixed_cache().entries) out.emplace_back(e.bits, e.kind);
    return out;
}

std::uint64_t fixed_constants_computed() { return fixed_cache().computed; }

} // namespace pympf

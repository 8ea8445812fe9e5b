// Constant tables of the table-driven exp, log, log2 and pow kernels. The
// source file is generated (tests/gen/kernel_tables.py); the values are part
// of the algorithms, so changing one changes printed digits.
#pragma once

#include <cstdint>

namespace pymath::tables {

inline constexpr int exp_table_bits = 7;
inline constexpr int exp_table_size = 1 << exp_table_bits;
inline constexpr int log_table_bits = 7;
inline constexpr int log_table_size = 1 << log_table_bits;
inline constexpr int log2_table_bits = 6;
inline constexpr int log2_table_size = 1 << log2_table_bits;
inline constexpr int pow_log_table_bits = 7;
inline constexpr int pow_log_table_size = 1 << pow_log_table_bits;

// 2^(i/128) ~= H * (1 + tail); scale_bits holds the bits of H less i << 45,
// so that adding k << 45 yields 2^(k/128) for any k with k % 128 == i.
struct ExpEntry {
    std::uint64_t tail_bits;
    std::uint64_t scale_bits;
};

// 1/c and log(c) (log2(c) in the log2 table) for the subinterval whose
// centre is near c.
struct LogEntry {
    double invc;
    double logc;
};

// 1/c has few bits so z/c - 1 is exact; logc + logctail is log(c) in extra
// precision, logc a multiple of 2^-43.
struct PowLogEntry {
    double invc;
    double logc;
    double logctail;
};

extern const ExpEntry exp_table[exp_table_size];
extern const LogEntry log_table[log_table_size];
extern const LogEntry log2_table[log2_table_size];
extern const PowLogEntry pow_log_table[pow_log_table_size];

} // namespace pymath::tables

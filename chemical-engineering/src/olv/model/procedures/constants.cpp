/*
 * Builds the constants that several procedures share. Each init function makes one runtime value,
 * and its accessor hands that function to thread_constant as a template argument, which gives
 * every constant a per-thread cell of its own. The two unit tables start as constexpr rows, which
 * unit_dict turns into a Dict on first use.
 */
#include "olv/model/procedures/constants.hpp"

#include <string_view>
#include <utility>
#include <vector>

namespace procedures {
namespace {

struct UnitFactor {
    std::string_view unit;
    double to_si;
};

// The keys are the declared choices of the "t_unit" and "p_unit" inputs, in
// the same order.
constexpr UnitFactor time_table[] = {
    {"s", 1.0},
    {"min", 60.0},
    {"h", 3600.0},
};

constexpr UnitFactor pressure_table[] = {
    {"Pa", 1.0}, {"kPa", 1000.0}, {"MPa", 1000000.0}, {"bar", 100000.0}, {"atm", 101325.0}, {"psi", 6894.757293168361},
};

// N is deduced from the array, so a new row needs no count changed.
template <std::size_t N>
py::Value unit_dict(const UnitFactor (&table)[N]) {
    std::vector<std::pair<py::Value, py::Value>> entries;
    entries.reserve(N);
    for (const UnitFactor& row : table) entries.emplace_back(py::str(row.unit), py::real(row.to_si));
    return py::new_dict(std::move(entries));
}

py::PyResult gas_constant_init() { return py::real(8.31446261815324); }
// Both operands are doubles: the ratio is about 3.762, where integer division would give 3.
py::PyResult air_nitrogen_ratio_init() { return py::real(79.0 / 21.0); }
py::PyResult time_units_init() { return unit_dict(time_table); }
py::PyResult pressure_units_init() { return unit_dict(pressure_table); }
py::PyResult gravity_init() { return py::real(9.80665); }

} // namespace

py::PyResult gas_constant() { return thread_constant<gas_constant_init>(); }
py::PyResult air_nitrogen_ratio() { return thread_constant<air_nitrogen_ratio_init>(); }
py::PyResult time_units() { return thread_constant<time_units_init>(); }
py::PyResult pressure_units() { return thread_constant<pressure_units_init>(); }
py::PyResult gravity() { return thread_constant<gravity_init>(); }

} // namespace procedures

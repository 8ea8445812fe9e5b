// Constants that procedures of several topics share, each held as a runtime
// value in a per-thread cell: built on the thread's first use, read-only
// afterwards, and handed out as copies (a Dict copy shares the thread's one
// storage, so the tables are built once per thread, not once per run).
#pragma once

#include "olv/runtime/py/value.hpp"

#include <optional>

namespace procedures {

// The per-thread cell of one constant: `Init` runs on the thread's first call
// and its result is kept until the thread ends. Single-procedure tables use
// it the same way: `thread_constant<element_masses_init>()`.
template <py::PyResult (*Init)()>
py::PyResult thread_constant() {
    thread_local std::optional<py::PyResult> cell;
    if (!cell) cell = Init();
    return *cell;
}

// R = 8.31446261815324 J/(mol K).
py::PyResult gas_constant();
// Moles of N2 per mole of O2 in dry air of 21 % O2: 79/21.
py::PyResult air_nitrogen_ratio();
// Seconds per unit: "s", "min", "h".
py::PyResult time_units();
// Pascals per unit: "Pa", "kPa", "MPa", "bar", "atm", "psi".
py::PyResult pressure_units();
// Standard acceleration of gravity, 9.80665 m/s^2.
py::PyResult gravity();

} // namespace procedures

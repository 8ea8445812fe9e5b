// Compute bodies of the topic "Material balances": unsteady tanks, recycle
// and purge, a binary separator, blending, mass to mole fractions and the
// combustion flue gas, with the linear balance solver that blending uses and
// the per-thread tables of the combustion balance.
//
// Every body takes its arguments as runtime values in SI units (in the order
// of its capability's parameters), refuses unusable inputs with a Value
// error, and returns a Dict of outputs already rounded to 12 significant
// digits.
#pragma once

#include "olv/runtime/py/value.hpp"

namespace procedures {

// C(t) of a constant-volume tank: C_in + (C0 - C_in) exp(-q t / V).
py::PyResult unsteady_mixing_tank(py::Value V, py::Value q, py::Value C_in, py::Value C0, py::Value t);
// V(t) and C(t) of a tank whose inflow and outflow differ; refuses a tank
// that would run empty by time t.
py::PyResult variable_volume_tank(py::Value V0, py::Value q_in, py::Value q_out, py::Value C_in, py::Value C0,
                                  py::Value t);
// Steady flows of a reactor A -> B with full product separation, recycle of
// the overhead and a purge fraction f of it.
py::PyResult recycle_purge(py::Value F0, py::Value zA, py::Value X, py::Value f);
// Distillate and bottoms of a binary separator from F = D + B and the light
// component balance, with the two recoveries.
py::PyResult binary_separator_balance(py::Value F, py::Value zF, py::Value xD, py::Value xB);
// Feed flows F (one per row of W) that make the product flow P of
// composition p.
py::PyResult blending_flows(py::Value W, py::Value p, py::Value P);
// Mole fractions z and mean molar mass (kg/mol) from mass fractions w and
// molar masses MW in g/mol.
py::PyResult mass_to_mole_fractions(py::Value w, py::Value MW);
// Oxygen, air and flue gas per mole of a C/H/O/N/S fuel burnt completely
// with the fraction excess_air of excess dry air.
py::PyResult combustion_flue_gas(py::Value fuel, py::Value excess_air);

// x of A x = b by Gaussian elimination with partial pivoting, as a new List
// of Floats; A and b are left as they are. Refuses with "the balance
// equations are singular: they do not determine every unknown" when no pivot
// exceeds 1e-12 times the largest magnitude in A.
py::PyResult solve_linear_system(const py::Value& A, const py::Value& b);

// Molar masses in g/mol of the elements a fuel may hold, "C", "H", "O", "N",
// "S" in this order; the calling thread's one Dict, which callers only read.
py::PyResult element_masses();
// Molar mass of dry air, 28.850334 g/mol.
py::PyResult air_molar_mass();

} // namespace procedures

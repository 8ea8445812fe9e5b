// Compute bodies of the topic "Energy balances": sensible heat and the heat
// of reaction with polynomial heat capacities, the adiabatic reactor, batch
// heating and cooling of a stirred tank, and the adiabatic flame temperature
// from NASA polynomials, with the helpers they share.
//
// Every body takes its arguments as runtime values in SI units (temperatures
// in kelvin, in the order of its capability's parameters), refuses unusable
// inputs with a Value error, and returns a Dict of outputs already rounded to
// 12 significant digits.
#pragma once

#include "olv/runtime/py/counted.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/value.hpp"

#include <array>
#include <string_view>

namespace procedures {

// --- Heat-capacity polynomials cp(T) = a + bT + cT^2 + dT^3 ---------------

// The coefficient matrix `cp` with every row padded with 0.0 to four
// coefficients, as a new List of new Lists. Refuses a matrix without one row
// per species (`n`) or whose first row holds no or more than four
// coefficients.
py::PyResult cp_rows(const py::Value& cp, const py::Value& n);
// cp(T) of one coefficient row, by Horner's rule.
py::PyResult cp_value(const py::Value& row, const py::Value& T);
// The integral of cp(T) dT from T1 to T2 of one row, term by term.
py::PyResult cp_integral(const py::Value& row, const py::Value& T1, const py::Value& T2);

// --- Capabilities ----------------------------------------------------------

// Q = n * integral of cp dT from T1 to T2, and cp_mean = Q / (n (T2 - T1)).
py::PyResult sensible_heat_cp_polynomial(py::Value n, py::Value a, py::Value b, py::Value T1, py::Value T2, py::Value c,
                                         py::Value d);
// Kirchhoff's law: dH(T) = dH0 + integral from T0 to T of sum_i nu_i cp_i dT.
py::PyResult reaction_enthalpy_at_temperature(py::Value nu, py::Value cp, py::Value dH0, py::Value T0, py::Value T);
// Outlet temperature of an adiabatic reactor, by bisection between 200 and
// 3200 K on the energy balance taken through T_ref.
py::PyResult adiabatic_reactor_temperature(py::Value n0, py::Value nu, py::Value cp, py::Value dH, py::Value T_ref,
                                           py::Value T_in, py::Value key, py::Value X);
// Time for a stirred batch heated or cooled by a medium at T_s to go from T0
// to T.
py::PyResult batch_heating_time(py::Value m, py::Value cp, py::Value UA, py::Value T_s, py::Value T0, py::Value T);
// Temperature of that batch after the time t.
py::PyResult batch_heating_temperature(py::Value m, py::Value cp, py::Value UA, py::Value T_s, py::Value T0,
                                       py::Value t);
// Temperature of a stirred batch after the time t when a liquid entering a
// coil at t_in cools (or heats) it and leaves at a temperature of its own.
py::PyResult batch_coil_cooling(py::Value M, py::Value cp, py::Value W, py::Value cp_c, py::Value t_in, py::Value UA,
                                py::Value T0, py::Value t);
// Adiabatic flame temperature of one of the tabled fuels burnt completely
// with the fraction excess_air of excess dry air, fuel and air entering at
// T_in.
py::PyResult adiabatic_flame_temperature(py::Value fuel, py::Value excess_air, py::Value T_in);

// --- Combustion data ---------------------------------------------------------

// The calling thread's fuel table: formula -> (C, H, O) atom counts, for
// "CH4", "C2H6", "C3H8", "H2", "CO", "C2H4", "C2H2", "CH3OH" in this order.
// Callers only read it.
py::PyResult fuels();
// Molar enthalpy in J/mol of a species of the NASA table at T (K), on the
// scale of the data (formation enthalpies included). A species outside the
// table fails with a Key error.
py::PyResult nasa_enthalpy(const py::Value& species, const py::Value& T);
// The same from a1..a6 of the range that holds T and the gas constant R, for
// runtime values or Counted doubles: R T (a1 + a2 T/2 + a3 T^2/3 + a4 T^3/4 +
// a5 T^4/5 + a6/T), nested, one step per operation.
template <class N>
py::Result<N> nasa_enthalpy_of(const std::array<N, 6>& a, const N& R, const N& T) {
    const auto& [a1, a2, a3, a4, a5, a6] = a;
    const N p = TRY(R * T);
    const N d2 = TRY(a2 / 2);
    const N d3 = TRY(a3 / 3);
    const N d4 = TRY(a4 / 4);
    const N q = TRY(TRY(T * a5) / 5);
    N s = TRY(T * TRY(d4 + q));
    s = TRY(T * TRY(d3 + s));
    s = TRY(T * TRY(d2 + s));
    s = TRY(a1 + s);
    s = TRY(s + TRY(a6 / T));
    return TRY(p * s);
}
// The NASA polynomial of a species of that table as doubles: the break
// temperature, a1..a7 above it, a1..a7 at and below it. Null for a species
// outside the table.
const double* nasa_coefficients(std::string_view species);
// (reactants, products) of burning one mole of `fuel` with the fraction
// `excess_air` of excess air: two Dicts of species -> mol per mol of fuel.
py::PyResult combustion_products(const py::Value& fuel, const py::Value& excess_air);

} // namespace procedures

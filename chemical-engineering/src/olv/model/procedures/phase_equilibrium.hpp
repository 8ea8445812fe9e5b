// Compute bodies of the phase-equilibrium capabilities of the topic
// "Separations": Antoine vapour pressures and boiling temperatures, bubble and
// dew points by Raoult's law, isothermal flashes (given, Raoult or Wilson
// K-values, all solved by Rachford-Rice), activity coefficients (Wilson,
// NRTL, UNIQUAC) and the modified Raoult bubble pressure, with the helpers
// they share.
//
// Every body takes its arguments as runtime values in SI units (in the order
// of its capability's parameters), refuses unusable inputs with a Value
// error, and returns a Dict of outputs already rounded to 12 significant
// digits. Compositions are checked, never normalised: a feed accepted within
// its tolerance is computed with exactly as given.
#pragma once

#include "olv/runtime/py/value.hpp"

namespace procedures {

// --- Antoine equation ------------------------------------------------------
// log_b(P_conv) = A - B / (T_conv + C), with T_conv = T - offset and
// P = factor * P_conv for the named unit convention.

// Checks a table of (A, B, C) rows, one per component when `count` (an Int)
// is given, `None` for any number of rows; gives the table back unchanged.
py::PyResult antoine_rows(const py::Value& rows, const py::Value& count);
// Saturation pressure in Pa of one row at T in K.
py::PyResult antoine_pressure(const py::Value& row, const py::Value& units, const py::Value& base, const py::Value& T);
// Saturation temperature in K of one row at P in Pa.
py::PyResult antoine_temperature(const py::Value& row, const py::Value& units, const py::Value& base,
                                 const py::Value& P);
// The seven unit conventions: name -> (factor to Pa, offset in K). The
// calling thread's one Dict, which callers only read.
py::PyResult antoine_units();
// The two logarithms: "log10" -> 10.0, "ln" -> e.
py::PyResult log_bases();

py::PyResult antoine_vapour_pressure(py::Value A, py::Value B, py::Value C, py::Value units, py::Value base,
                                     py::Value T);
py::PyResult antoine_boiling_temperature(py::Value A, py::Value B, py::Value C, py::Value units, py::Value base,
                                         py::Value P);

// --- Raoult's law ----------------------------------------------------------

// A composition of 2 to 10 fractions in [0, 1] summing to 1 within 1e-6;
// refusals begin with `label` ("x", "y" or "z").
py::PyResult flash_fractions(const py::Value& label, const py::Value& fractions);

py::PyResult raoult_bubble_pressure(py::Value x, py::Value ant, py::Value units, py::Value base, py::Value T);
py::PyResult raoult_dew_pressure(py::Value y, py::Value ant, py::Value units, py::Value base, py::Value T);
py::PyResult raoult_bubble_temperature(py::Value x, py::Value ant, py::Value units, py::Value base, py::Value P);
py::PyResult raoult_dew_temperature(py::Value y, py::Value ant, py::Value units, py::Value base, py::Value P);
// The bubble temperature in K of the liquid x at P, and the dew temperature
// of the vapour y, unrounded; their bodies check the inputs first.
py::PyResult bubble_temperature(const py::Value& x, const py::Value& ant, const py::Value& units, const py::Value& base,
                                const py::Value& P);
py::PyResult dew_temperature(const py::Value& y, const py::Value& ant, const py::Value& units, const py::Value& base,
                             const py::Value& P);
// (lo, hi): the lowest and highest pure-component saturation temperature at P.
py::PyResult bubble_dew_bracket(const py::Value& ant, const py::Value& units, const py::Value& base,
                                const py::Value& P);

// --- Isothermal flash ------------------------------------------------------

// (VF, x, y) of a feed z at the K-values K, VF by bisection of the
// Rachford-Rice sum on [0, 1]. Refuses a feed that is not two-phase at these
// K-values and K-values that all lie within 1 % of unity.
py::PyResult rachford_rice(const py::Value& z, const py::Value& K);

py::PyResult rachford_rice_flash(py::Value z, py::Value K);
py::PyResult raoult_isothermal_flash(py::Value z, py::Value ant, py::Value units, py::Value base, py::Value T,
                                     py::Value P);
py::PyResult wilson_k_flash(py::Value z, py::Value Tc, py::Value Pc, py::Value omega, py::Value p_unit, py::Value T,
                            py::Value P);

// --- Activity coefficients -------------------------------------------------

// 2 to 10 mole fractions of a liquid, a composition summing to 1 within 1e-6
// with every entry above zero.
py::PyResult activity_mole_fractions(const py::Value& x);
// An n x n matrix named `name` whose diagonal lies within 1e-12 of `diag`
// (a Float), or of any value when `diag` is None.
py::PyResult parameter_matrix(const py::Value& name, const py::Value& M, const py::Value& n, const py::Value& diag);

py::PyResult wilson_activity_coefficients(py::Value x, py::Value Lam);
py::PyResult nrtl_activity_coefficients(py::Value x, py::Value tau, py::Value alpha);
py::PyResult uniquac_activity_coefficients(py::Value x, py::Value r, py::Value q, py::Value tau);
py::PyResult modified_raoult_bubble_pressure(py::Value x, py::Value gamma, py::Value Psat, py::Value p_unit);

} // namespace procedures

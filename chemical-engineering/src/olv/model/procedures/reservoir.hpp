// Compute bodies of the topics "Reservoir engineering" and "Petroleum
// engineering": Arps decline curves, steady radial inflow, the line-source
// drawdown with its exponential integral, the Horner build-up, the
// Havlena-Odeh and p/z material balances and the gas-well back-pressure
// test, with the check that their tabulated data share one length and the
// per-thread unit tables of oil volume, gas volume and gas rate.
//
// Every body takes its arguments as runtime values (scalars in SI units,
// data lists in the unit a companion choice names), refuses unusable inputs
// with a Value error, and returns a Dict of outputs already rounded to 12
// significant digits.
#pragma once

#include "olv/runtime/py/value.hpp"

namespace procedures {

// q and Np of the Arps curves at time t after the start of the decline.
py::PyResult exponential_decline(py::Value qi, py::Value Di, py::Value t);
py::PyResult harmonic_decline(py::Value qi, py::Value Di, py::Value t);
py::PyResult hyperbolic_decline(py::Value qi, py::Value Di, py::Value b, py::Value t);
// The input check the three decline curves share: qi and Di positive, t at
// least zero.
py::PyResult check_decline_inputs(const py::Value& qi, const py::Value& Di, const py::Value& t);

// Steady radial inflow q and productivity index PI, with skin S.
py::PyResult radial_darcy_flow(py::Value k, py::Value h, py::Value mu, py::Value pe, py::Value pw, py::Value re,
                               py::Value rw, py::Value S);

// Pressure drop dp and pressure p at radius r and time t (line source).
py::PyResult line_source_drawdown(py::Value q, py::Value mu, py::Value k, py::Value h, py::Value phi, py::Value ct,
                                  py::Value r, py::Value t, py::Value pi);
// E1(x) of a positive Float: the power series up to 1.0, a continued
// fraction above.
py::PyResult exponential_integral(const py::Value& x);

// None when the lists of the Tuple `lists` share one length of at least two
// and hold only finite numbers; else "the lists must have the same length
// (at least 2 points)" or "every input must be a finite number".
py::PyResult paired_lists(const py::Value& lists);

// Semilog slope m, permeability k and extrapolated pressure p* of a
// build-up test.
py::PyResult horner_buildup(py::Value dt, py::Value pws, py::Value t_unit, py::Value p_unit, py::Value tp, py::Value q,
                            py::Value mu, py::Value h);

// Oil in place N from F = N Et through the origin.
py::PyResult havlena_odeh_oil_in_place(py::Value F, py::Value Et, py::Value v_unit);
// Oil in place N and gas-cap ratio m from F/Eo = N + N m Eg/Eo.
py::PyResult havlena_odeh_gas_cap(py::Value F, py::Value Eo, py::Value Eg, py::Value v_unit);

// Exponent n, log10 of C and absolute open flow of q = C (pr^2 - pwf^2)^n.
py::PyResult gas_well_backpressure(py::Value q, py::Value pwf, py::Value q_unit, py::Value p_unit, py::Value pr);

// Gas in place G and initial p/z from the straight line of p/z against Gp.
py::PyResult gas_pz_material_balance(py::Value p, py::Value z, py::Value Gp, py::Value p_unit, py::Value gp_unit);

// Per-thread unit tables, read-only after their first use on a thread:
// cubic metres per "m3" and "bbl"; cubic metres at standard conditions per
// "m3", "MMscf" and "Bscf"; m^3/s per "m3_per_day" and "Mscf_per_day".
py::PyResult oil_volume_units();
py::PyResult gas_volume_units();
py::PyResult rate_units();

} // namespace procedures

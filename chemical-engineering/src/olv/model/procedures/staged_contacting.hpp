// Compute bodies of the staged-contacting capabilities of the topic
// "Separations": binary and multicomponent distillation shortcuts
// (Underwood minimum reflux, McCabe-Thiele stepping, Fenske), Kremser
// absorbers and strippers, the packed absorber by Colburn's equation, and
// crosscurrent and countercurrent liquid extraction, with the helpers they
// share.
//
// Every body takes its arguments as runtime values in SI units (in the order
// of its capability's parameters), refuses unusable inputs with a Value
// error, and returns a Dict of outputs already rounded to 12 significant
// digits.
#pragma once

#include "olv/runtime/py/value.hpp"

namespace procedures {

// --- Binary columns ------------------------------------------------------

// Refuses inputs outside the binary-column domain: finite alpha, zF, xD, q;
// alpha above 1; 0 < zF < xD < 1; 0 < xB < zF unless xB is None; q within
// [-5, 5]. Gives None.
py::PyResult check_binary_column(py::Value alpha, py::Value zF, py::Value xD, py::Value q, py::Value xB);
// R_min of a binary column from Underwood's two equations, the root theta
// between 1 and alpha found by bisection.
py::PyResult binary_underwood_rmin(py::Value alpha, py::Value zF, py::Value xD, py::Value q);

// {"Rmin"}: minimum reflux ratio of a binary column.
py::PyResult binary_minimum_reflux(py::Value alpha, py::Value zF, py::Value xD, py::Value q);
// {"N", "Rmin"}: theoretical stages (the partial reboiler included) stepped
// off from the top at reflux ratio R. The bottoms composition comes before
// q, unlike the declared inputs.
py::PyResult mccabe_thiele_stages(py::Value alpha, py::Value zF, py::Value xD, py::Value xB, py::Value q, py::Value R);
// {"Nmin", "Nmin_trays"}: minimum stages at total reflux.
py::PyResult fenske_minimum_stages(py::Value alpha, py::Value xD, py::Value xB);
// {"theta", "Rmin"}: Underwood's root between the key volatilities and the
// minimum reflux ratio of a multicomponent column.
py::PyResult multicomponent_underwood(py::Value alpha, py::Value z, py::Value xD, py::Value q, py::Value lk,
                                      py::Value hk);

// --- Countercurrent cascades ---------------------------------------------

// Refuses a stage count that is not a whole number from 1 to 200, then any
// of `factors` (an iterable) that is not a finite number above zero.
py::PyResult check_stage_count(const py::Value& N, const py::Value& factors);
// The share of the largest possible transfer that N ideal stages achieve at
// factor A: (A^(N+1) - A)/(A^(N+1) - 1), or N/(N + 1) when A is 1.
py::PyResult kremser_fraction(const py::Value& A, const py::Value& N);

// {"y_out", "recovery"} of a dilute absorber with N ideal stages.
py::PyResult kremser_absorber(py::Value N, py::Value A, py::Value m, py::Value y_in, py::Value x_in);
// {"x_out", "recovery"} of a dilute stripper with N ideal stages.
py::PyResult kremser_stripper(py::Value N, py::Value S, py::Value m, py::Value x_in, py::Value y_in);
// {"NOG", "Z"} of a packed dilute absorber (Colburn's equation).
py::PyResult absorber_transfer_units(py::Value y1, py::Value y2, py::Value x2, py::Value m, py::Value A, py::Value HOG);
// {"XN", "recovery"} after N crosscurrent stages, each with fresh solvent S.
py::PyResult crosscurrent_extraction(py::Value F, py::Value S, py::Value K, py::Value N, py::Value XF);
// {"XN", "Y1", "recovery"} of N countercurrent extraction stages.
py::PyResult countercurrent_extraction(py::Value F, py::Value S, py::Value K, py::Value N, py::Value XF, py::Value YS);

} // namespace procedures

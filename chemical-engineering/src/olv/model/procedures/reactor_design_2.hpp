// Compute bodies of the topic "Reactor design" for ideal isothermal reactors
// of constant density in closed form: batch reactors, one stirred tank,
// equal stirred tanks in series and the first-order plug-flow conversion.
//
// Every body takes its arguments as runtime values in SI units (in the order
// of its capability's parameters), refuses unusable inputs with a Value
// error, and returns a Dict of outputs already rounded to 12 significant
// digits.
#pragma once

#include "olv/runtime/py/value.hpp"

namespace procedures {

// Batch reactor, -r_A = k C_A: time t to reach X, ln(1/(1 - X))/k.
py::PyResult batch_time_first_order(py::Value k, py::Value X);
// Batch reactor, -r_A = k C_A^2: time t to reach X, X/(k CA0 (1 - X)).
py::PyResult batch_time_second_order(py::Value k, py::Value CA0, py::Value X);
// Batch reactor, first order: conversion X after time t, 1 - exp(-k t).
py::PyResult batch_conversion_first_order(py::Value k, py::Value t);
// Batch reactor, second order: conversion X and concentration CA after t,
// from 1/CA = 1/CA0 + k t.
py::PyResult batch_conversion_second_order(py::Value k, py::Value CA0, py::Value t);

// One CSTR, first order: X = k tau/(1 + k tau), tau = V/v0.
py::PyResult cstr_conversion_first_order(py::Value v0, py::Value V, py::Value k);
// One CSTR, second order: X and the exit CA from the positive root of
// CA0 - CA = k tau CA^2.
py::PyResult cstr_conversion_second_order(py::Value v0, py::Value V, py::Value k, py::Value CA0);
// One CSTR, first order: volume V and space time tau that reach X.
py::PyResult cstr_volume_first_order(py::Value v0, py::Value k, py::Value X);
// One CSTR, second order: volume V and space time tau that reach X.
py::PyResult cstr_volume_second_order(py::Value v0, py::Value k, py::Value CA0, py::Value X);

// N equal CSTRs of volume V each, first order: X = 1 - (1 + k V/v0)^(-N).
py::PyResult cstrs_in_series_first_order(py::Value v0, py::Value V, py::Value k, py::Value N);
// N equal CSTRs of volume V each, second order, solved tank by tank: X and
// the exit CA.
py::PyResult cstrs_in_series_second_order(py::Value v0, py::Value V, py::Value k, py::Value CA0, py::Value N);

// Liquid plug-flow reactor, first order: X = 1 - exp(-k V/v0).
py::PyResult pfr_conversion_first_order(py::Value v0, py::Value V, py::Value k);

} // namespace procedures

// Compute bodies of the topic "Process control": process dynamics and step
// tests, PID control, feedback offset and stability, frequency response and
// Ziegler-Nichols tuning, with the shared pieces they are built from (the
// ultimate gain of lags in series, the loop functions of a PI loop, the
// polynomial of lags in series, the Routh test and closed-loop poles).
//
// Every body takes its arguments as runtime values (quantities in SI units;
// lists of time constants or sample times in the unit that the body's
// t_unit names, converted by the body itself), refuses unusable inputs with
// a Value error, and returns a Dict of outputs already rounded to 12
// significant digits.
#pragma once

#include "olv/runtime/py/value.hpp"

namespace procedures {

// Ultimate gain and period of K over three to six lags in series, and the
// closed-loop Ziegler-Nichols settings of a "P", "PI" or "PID" controller.
py::PyResult ziegler_nichols_tuning(py::Value K, py::Value taus, py::Value t_unit, py::Value controller);
// Amplitude ratio and phase in degrees of K over one to three lags at the
// angular frequency w (rad/s).
py::PyResult lag_frequency_response(py::Value K, py::Value taus, py::Value t_unit, py::Value w);
// Output deviation at time t after a step M into K e^(-theta s)/(tau s + 1).
py::PyResult fopdt_step_response(py::Value K, py::Value tau, py::Value theta, py::Value M, py::Value t);
// Gain and phase margins and both crossover frequencies of a PI controller
// around three to five lags in series: tauI in seconds, the lags plain
// numbers in t_unit.
py::PyResult pi_loop_margins(py::Value Kc, py::Value tauI, py::Value K, py::Value taus, py::Value t_unit);
// Position-form PID output at every sample of an error history.
py::PyResult pid_controller_output(py::Value Kc, py::Value tauI, py::Value tauD, py::Value dt, py::Value e,
                                   py::Value bias);
// Final output and offset per unit set-point step of a P-only loop around
// lags in series; an unstable or marginal loop is refused.
py::PyResult p_control_offset(py::Value Kc, py::Value K, py::Value taus, py::Value t_unit);
// Least-squares gain and time constant of a first-order step response with
// a known dead time.
py::PyResult first_order_step_fit(py::Value t, py::Value y, py::Value t_unit, py::Value M, py::Value theta);
// Largest real part of the closed-loop poles of Kc around num(s)/den(s), the
// number in the right half-plane and the verdict "stable" or "unstable".
py::PyResult closed_loop_stability(py::Value num, py::Value den, py::Value Kc);

// The Tuple (Ku, Pu) of K over the lags `taus` (seconds): the phase
// crossover by bisection, Ku = 1/|G(j wu)|, Pu = 2 pi/wu. Refuses fewer
// than three lags, which never reach -180 degrees.
py::PyResult ultimate_gain(const py::Value& K, const py::Value& taus);
// The rounded result Dict of the closed-loop Ziegler-Nichols rules; a
// controller text other than "P" and "PI" gets the PID settings.
py::PyResult ziegler_nichols_rules(const py::Value& Ku, const py::Value& Pu, const py::Value& controller);
// The Tuple of two Functions of w (rad/s) for the loop
// Kc (1 + 1/(j w tauI)) K/prod(1 + j w tau_i): |L| first, the unwrapped
// arg L in radians second. tauI and taus in seconds.
py::PyResult pi_loop_functions(const py::Value& Kc, const py::Value& tauI, const py::Value& K, const py::Value& taus);
// Coefficients of (tau_1 s + 1)...(tau_N s + 1), highest power first, as a
// new List.
py::PyResult lag_polynomial(const py::Value& taus);
// Whether every root of the polynomial (highest power first) lies in the
// open left half-plane, by the Routh array. A first-column entry within
// 1e-12 of the largest coefficient magnitude of zero is refused as marginal.
py::PyResult routh_array(const py::Value& coeffs);
// The roots of the polynomial (highest power first, leading coefficient not
// zero) as a List of Complex values, found at 30 significant digits. The
// thread's working precision is the same afterwards as before.
py::PyResult polynomial_roots(const py::Value& coeffs);

} // namespace procedures

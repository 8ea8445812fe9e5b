// Compute bodies of the topic "Reactor design" for plug-flow reactors (liquid
// phase, and gas phase with a change of mole number), the plug-flow reactor
// with recycle, the reversible first-order batch reaction, first-order series
// reactions and the moments of a residence-time distribution.
//
// Every body takes its arguments as runtime values in SI units (in the order
// of its capability's parameters), refuses unusable inputs with a Value
// error, and returns a Dict of outputs already rounded to 12 significant
// digits. The operations run in a fixed order, so that the driver's second
// run reproduces the first to the last bit.
#pragma once

#include "olv/runtime/py/value.hpp"

namespace procedures {

// V = (v0/k) ln(1/(1 - X)), computed as (-v0) log1p(-X) / k.
py::PyResult pfr_volume_first_order(py::Value v0, py::Value k, py::Value X);
// V = v0 X / (k CA0 (1 - X)) for -r_A = k C_A^2.
py::PyResult pfr_volume_second_order(py::Value v0, py::Value k, py::Value CA0, py::Value X);
// X = k tau CA0 / (1 + k tau CA0) and CA = CA0 / (1 + k tau CA0), tau = V/v0.
py::PyResult pfr_conversion_second_order(py::Value v0, py::Value V, py::Value k, py::Value CA0);

// Isothermal, isobaric gas-phase plug flow with the volume-change factor eps:
// V = FA0/(k CA0) [(1 + eps) ln(1/(1 - X)) - eps X].
py::PyResult pfr_gas_volume_first_order(py::Value FA0, py::Value CA0, py::Value k, py::Value eps, py::Value X);
// V = FA0/(k CA0^2) [2 eps (1 + eps) ln(1 - X) + eps^2 X + (1 + eps)^2 X/(1 - X)].
py::PyResult pfr_gas_volume_second_order(py::Value FA0, py::Value CA0, py::Value k, py::Value eps, py::Value X);

// A -> B -> C from pure A: the time of the maximum of B, that maximum, and A
// and C at that moment.
py::PyResult series_reaction_maximum(py::Value k1, py::Value k2, py::Value CA0);

// Mean residence time (s), variance (s^2) and the equivalent number of tanks
// in series from a pulse-tracer response sampled at increasing times t in
// the unit t_unit ("s", "min" or "h").
py::PyResult rtd_moments(py::Value t, py::Value C, py::Value t_unit);

// Overall conversion of a first-order plug-flow reactor whose outlet is
// partly returned to its inlet (recycle ratio R, 0 to 10000).
py::PyResult recycle_reactor_first_order(py::Value v0, py::Value V, py::Value k, py::Value R);

// A <-> B, first order both ways, in a constant-volume batch: CA, CB, the
// conversion of A at time t and its equilibrium conversion.
py::PyResult reversible_first_order_batch(py::Value k1, py::Value k2, py::Value CA0, py::Value CB0, py::Value t);

} // namespace procedures

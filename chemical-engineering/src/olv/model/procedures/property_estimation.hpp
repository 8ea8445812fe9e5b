// Compute bodies of the topic "Property estimation": the Peng-Robinson and
// Soave-Redlich-Kwong cubic equations of state with the root solver they
// share, the virial compressibility of a gas, the Rackett saturated liquid
// volume, three estimates of the heat of vaporisation (Watson, Riedel,
// Pitzer) and the Lee-Kesler vapour pressure.
//
// Every body takes its arguments as runtime values in SI units (in the order
// of its capability's parameters), refuses unusable inputs with a Value
// error, and returns a Dict of outputs already rounded to 12 significant
// digits.
#pragma once

#include "olv/runtime/py/value.hpp"

namespace procedures {

// --- Cubic equations of state -----------------------------------------------

// Z_vapour, Z_liquid, phi_vapour, phi_liquid and n_roots of a pure substance
// at T and P by the Peng-Robinson equation.
py::PyResult peng_robinson(py::Value Tc, py::Value Pc, py::Value omega, py::Value T, py::Value P);
// The same by the Soave-Redlich-Kwong equation.
py::PyResult srk(py::Value Tc, py::Value Pc, py::Value omega, py::Value T, py::Value P);
// The evaluation both share: the method text "PR" selects Peng-Robinson,
// any other text Soave-Redlich-Kwong.
py::PyResult cubic_eos(py::Value method, py::Value Tc, py::Value Pc, py::Value omega, py::Value T, py::Value P);

// The real roots of Z^3 + a Z^2 + b Z + c = 0 as a new List of Floats in
// ascending order: one root when the discriminant is positive, three when it
// is negative, each polished by up to four Newton steps, none filtered or
// merged. Refuses with "the state is too close to a double root of the cubic
// (near the spinodal or critical point)" when the discriminant is within
// 1e-8 of the size of its two terms.
py::PyResult cubic_roots(py::Value a, py::Value b, py::Value c);

// The dimensionless constants of a = Omega_a R^2 Tc^2/Pc and b = Omega_b R
// Tc/Pc, one copy per thread.
py::PyResult pr_omega_a();
py::PyResult pr_omega_b();
py::PyResult srk_omega_a();
py::PyResult srk_omega_b();

// --- Gas compressibility and liquid density ---------------------------------

// Second virial coefficient B (Pitzer-Abbott) and Z = 1 + B P/(R T);
// refuses states where Z would fall to 0.5 or below.
py::PyResult virial_compressibility(py::Value T, py::Value P, py::Value Tc, py::Value Pc, py::Value omega);
// Saturated liquid molar volume (R Tc/Pc) Zc^(1 + (1 - T/Tc)^(2/7)).
py::PyResult rackett_liquid_volume(py::Value T, py::Value Tc, py::Value Pc, py::Value Zc);

// --- Heat of vaporisation and vapour pressure -------------------------------

// Hvap at T from Hvap_ref at T_ref: ((1 - T/Tc)/(1 - T_ref/Tc))^0.38.
py::PyResult watson_heat_of_vaporization(py::Value T, py::Value T_ref, py::Value Hvap_ref, py::Value Tc);
// Hvap_b at the normal boiling point: 1.093 R Tb (ln Pc[bar] - 1.013)/(0.93 - Tb/Tc).
py::PyResult riedel_heat_of_vaporization(py::Value Tb, py::Value Tc, py::Value Pc);
// Hvap = R Tc (7.08 (1 - Tr)^0.354 + 10.95 omega (1 - Tr)^0.456).
py::PyResult pitzer_heat_of_vaporization(py::Value T, py::Value Tc, py::Value omega);
// Psat = Pc exp(f0(Tr) + omega f1(Tr)) with the Lee-Kesler functions.
py::PyResult lee_kesler_vapour_pressure(py::Value T, py::Value Tc, py::Value Pc, py::Value omega);

} // namespace procedures

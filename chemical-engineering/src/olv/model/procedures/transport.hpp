// Compute bodies of the topics "Transport" and "Fluid transport": packed-bed
// pressure drop (Ergun, Carman), film diffusion fluxes (stagnant film,
// equimolar counterdiffusion), mass-transfer coefficients from Sherwood
// correlations, cake filtration and the fit of its constants, and the pump
// head and suction head.
//
// Every body takes its arguments as runtime values in SI units (in the order
// of its capability's parameters), refuses unusable inputs with a Value
// error, and returns a Dict of outputs already rounded to 12 significant
// digits.
#pragma once

#include "olv/runtime/py/value.hpp"

namespace procedures {

// --- Packed beds -----------------------------------------------------------

// None when dp, vs, rho, mu and L are positive and 0 < eps < 1; otherwise the
// refusal.
py::PyResult check_packed_bed(py::Value dp, py::Value eps, py::Value vs, py::Value rho, py::Value mu, py::Value L);
// dP of a packed bed by the Ergun equation.
py::PyResult ergun_pressure_drop(py::Value dp, py::Value eps, py::Value vs, py::Value rho, py::Value mu, py::Value L);
// dP of a packed bed by Carman's friction-factor correlation.
py::PyResult carman_pressure_drop(py::Value dp, py::Value eps, py::Value vs, py::Value rho, py::Value mu, py::Value L);

// --- Film diffusion --------------------------------------------------------

// NA of A diffusing through a stagnant film of B (logarithmic form).
py::PyResult stefan_diffusion_flux(py::Value D, py::Value P, py::Value T, py::Value L, py::Value yA1, py::Value yA2);
// NA and NB = -NA of equimolar counterdiffusion (linear form).
py::PyResult equimolar_counterdiffusion(py::Value D, py::Value P, py::Value T, py::Value L, py::Value yA1,
                                        py::Value yA2);

// --- Mass-transfer coefficient ---------------------------------------------

// Re, Sc, Sh and kc = Sh D / L for a sphere, a flat plate or a pipe, each
// within its correlation's range of Re and Sc.
py::PyResult mass_transfer_coefficient(py::Value geometry, py::Value u, py::Value L, py::Value D, py::Value rho,
                                       py::Value mu);
// Sh of the chosen correlation; the caller has checked the geometry and the
// range.
py::PyResult sherwood_number(py::Value geometry, py::Value Re, py::Value Sc);
// The admitted geometries, each with its correlation as a text: the calling
// thread's one Dict, which callers only read.
py::PyResult sherwood_correlations();

// --- Pumps -------------------------------------------------------------------

// Total head H and its pressure rho g H; with Q the hydraulic power, with Q
// and eta the shaft power. dz, v1 and v2 default to 0.0, Q and eta to None.
py::PyResult pump_head(py::Value p1, py::Value p2, py::Value rho, py::Value dz, py::Value v1, py::Value v2, py::Value Q,
                       py::Value eta);
// NPSH available with the pressure and vapour heads; with NPSHr (None when
// absent) the margin NPSHa - NPSHr.
py::PyResult npsh_available(py::Value p_s, py::Value p_v, py::Value rho, py::Value z_s, py::Value h_f, py::Value NPSHr);

// --- Filtration --------------------------------------------------------------

// Filtrate volume after time t at constant pressure (cake and medium
// resistances).
py::PyResult cake_filtration_volume(py::Value A, py::Value dP, py::Value mu, py::Value alpha, py::Value c, py::Value Rm,
                                    py::Value t);
// alpha and Rm from the least-squares line of t/V against V; t in t_unit
// ("s", "min", "h"), V in v_unit ("m3", "L").
py::PyResult filtration_constants_fit(py::Value t, py::Value V, py::Value t_unit, py::Value v_unit, py::Value A,
                                      py::Value dP, py::Value mu, py::Value c);

} // namespace procedures

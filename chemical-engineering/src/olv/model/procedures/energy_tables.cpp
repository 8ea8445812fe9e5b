// Combustion data of the energy balances: the atom counts of the fuels that
// the flame temperature knows, the 7-coefficient NASA polynomials (GRI-Mech
// 3.0) of those fuels and of O2, N2, co2 and H2O, and the molar enthalpy
// evaluated from them. Each table becomes a runtime Dict once per thread.
#include "olv/model/procedures/energy_balances.hpp"

#include "olv/model/procedures/body.hpp"
#include "olv/model/procedures/constants.hpp"
#include "olv/model/procedures/helpers.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace procedures {
namespace {

using py::PyResult;
using py::Value;

struct FuelAtoms {
    const char* formula;
    std::int64_t C, H, O;
};

// The order is the order users see: the fuel choices and the refusal that
// lists them.
constexpr FuelAtoms fuel_table[] = {
    {"CH4", 1, 4, 0}, {"C2H6", 2, 6, 0}, {"C3H8", 3, 8, 0}, {"H2", 0, 2, 0},
    {"CO", 1, 0, 1},  {"C2H4", 2, 4, 0}, {"C2H2", 2, 2, 0}, {"CH3OH", 1, 4, 1},
};

// One species: the break temperature, then a1..a7 of the range above it,
// then a1..a7 of the range at and below it. a7 (the entropy constant) is
// kept with the data although no enthalpy needs it.
struct NasaPolynomial {
    const char* species;
    double coefficients[15];
};

constexpr NasaPolynomial nasa_table[] = {
    {"CH4",
     {1000.0, 0.074851495, 0.0133909467, -5.73285809e-06, 1.22292535e-09, -1.0181523e-13, -9468.34459, 18.437318,
      5.14987613, -0.0136709788, 4.91800599e-05, -4.84743026e-08, 1.66693956e-11, -10246.6476, -4.64130376}},
    {"C2H6",
     {1000.0, 1.0718815, 0.0216852677, -1.00256067e-05, 2.21412001e-09, -1.9000289e-13, -11426.3932, 15.1156107,
      4.29142492, -0.0055015427, 5.99438288e-05, -7.08466285e-08, 2.68685771e-11, -11522.2055, 2.66682316}},
    {"C3H8",
     {1000.0, 7.5341368, 0.018872239, -6.2718491e-06, 9.1475649e-10, -4.7838069e-14, -16467.516, -17.892349, 0.93355381,
      0.026424579, 6.1059727e-06, -2.1977499e-08, 9.5149253e-12, -13958.52, 19.201691}},
    {"H2",
     {1000.0, 3.3372792, -4.94024731e-05, 4.99456778e-07, -1.79566394e-10, 2.00255376e-14, -950.158922, -3.20502331,
      2.34433112, 0.00798052075, -1.9478151e-05, 2.01572094e-08, -7.37611761e-12, -917.935173, 0.683010238}},
    {"CO",
     {1000.0, 2.71518561, 0.00206252743, -9.98825771e-07, 2.30053008e-10, -2.03647716e-14, -14151.8724, 7.81868772,
      3.57953347, -0.00061035368, 1.01681433e-06, 9.07005884e-10, -9.04424499e-13, -14344.086, 3.50840928}},
    {"C2H4",
     {1000.0, 2.03611116, 0.0146454151, -6.71077915e-06, 1.47222923e-09, -1.25706061e-13, 4939.88614, 10.3053693,
      3.95920148, -0.00757052247, 5.70990292e-05, -6.91588753e-08, 2.69884373e-11, 5089.77593, 4.09733096}},
    {"C2H2",
     {1000.0, 4.14756964, 0.00596166664, -2.37294852e-06, 4.67412171e-10, -3.61235213e-14, 25935.9992, -1.23028121,
      0.808681094, 0.0233615629, -3.55171815e-05, 2.80152437e-08, -8.50072974e-12, 26428.9807, 13.9397051}},
    {"CH3OH",
     {1000.0, 1.78970791, 0.0140938292, -6.36500835e-06, 1.38171085e-09, -1.1706022e-13, -25374.8747, 14.5023623,
      5.71539582, -0.0152309129, 6.52441155e-05, -7.10806889e-08, 2.61352698e-11, -25642.7656, -1.50409823}},
    {"O2",
     {1000.0, 3.28253784, 0.00148308754, -7.57966669e-07, 2.09470555e-10, -2.16717794e-14, -1088.45772, 5.45323129,
      3.78245636, -0.00299673416, 9.84730201e-06, -9.68129509e-09, 3.24372837e-12, -1063.94356, 3.65767573}},
    {"N2",
     {1000.0, 2.92664, 0.0014879768, -5.68476e-07, 1.0097038e-10, -6.753351e-15, -922.7977, 5.980528, 3.298677,
      0.0014082404, -3.963222e-06, 5.641515e-09, -2.444854e-12, -1020.8999, 3.950372}},
    {"CO2",
     {1000.0, 3.85746029, 0.00441437026, -2.21481404e-06, 5.23490188e-10, -4.72084164e-14, -48759.166, 2.27163806,
      2.35677352, 0.00898459677, -7.12356269e-06, 2.45919022e-09, -1.43699548e-13, -48371.9697, 9.90105222}},
    {"H2O",
     {1000.0, 3.03399249, 0.00217691804, -1.64072518e-07, -9.7041987e-11, 1.68200992e-14, -30004.2971, 4.9667701,
      4.19864056, -0.0020364341, 6.52040211e-06, -5.48797062e-09, 1.77197817e-12, -30293.7267, -0.849032208}},
};

PyResult fuels_init() {
    std::vector<std::pair<Value, Value>> entries;
    for (const FuelAtoms& row : fuel_table)
        entries.emplace_back(py::str(row.formula),
                             py::tuple({py::integer(row.C), py::integer(row.H), py::integer(row.O)}));
    return py::new_dict(std::move(entries));
}

PyResult nasa_coefficients_init() {
    std::vector<std::pair<Value, Value>> entries;
    for (const NasaPolynomial& row : nasa_table)
        entries.emplace_back(py::str(row.species), py::list_of_floats(row.coefficients));
    return py::new_dict(std::move(entries));
}

} // namespace

PyResult fuels() { return thread_constant<fuels_init>(); }

const double* nasa_coefficients(std::string_view species) {
    for (const NasaPolynomial& row : nasa_table)
        if (species == row.species) return row.coefficients;
    return nullptr;
}

PyResult nasa_enthalpy(const Value& species, const Value& T) {
    const Value table = TRY(thread_constant<nasa_coefficients_init>());
    const Value c = TRY(py::get_item(table, species));
    // At the break temperature itself the low range applies.
    const bool high = TRY(py::op_lt(TRY(at(c, 0)), T));
    const Value a = high ? TRY(py::get_slice(c, 1, 8)) : TRY(py::get_slice(c, 8, 15));
    std::array<Value, 6> a1_a6;
    for (std::size_t k = 0; k < a1_a6.size(); ++k) a1_a6[k] = TRY(at(a, static_cast<std::int64_t>(k)));
    return nasa_enthalpy_of(a1_a6, TRY(gas_constant()), T);
}

} // namespace procedures

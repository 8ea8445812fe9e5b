"""Writes tests/data/sym_print_cases.tsv: printed forms of expressions whose
canonical form and printing follow sympy. Each line: case name, tab, str().
The C++ test builds the same expression from its own table by case name."""
import os
from sympy import Symbol, Rational, sqrt, sin, cos, tan, exp, log, pi, E, Abs, atan, asin, acos, expand, diff, S

x, y, z = Symbol('x'), Symbol('y'), Symbol('z')
# Only cases where our canonical form agrees with sympy; E*exp(x) (which we
# collect to exp(x + 1)), sqrt(3/2), the term order of multivariate
# expansions and the factor order of products (symbols before powers) differ
# by design and are tested in the C++ tables instead.
CASES = {
    'sum_poly': x**2 + 2*x + 1,
    'sum_xy1': x + y + 1,
    'sum_neg': -x - 1,
    'sum_frac_const': x - Rational(3, 4),
    'mul_div': 2*x/y,
    'mul_half': x/2,
    'mul_sum_factor': 2*x*(x + 1),
    'mul_frac_den': Rational(-3, 4)*x/(y + 1)**2,
    'mul_inv_2x': 1/(2*x),
    'mul_y_sqrtx': y/sqrt(x),
    'neg_xy': -x*y,
    'neg_inv': -1/x,
    'pow_neg2': x**-2,
    'pow_3_2': x**Rational(3, 2),
    'pow_2_13': 2**Rational(1, 3),
    'pow_2x': 2**x,
    'pow_xpi': x**pi,
    'pow_x2y': x**(2*y),
    'pow_sum3': (x + 1)**3,
    'sqrt_sum': sqrt(x + 1),
    'inv_sum': 1/(x + 1),
    'sqrt12': sqrt(12),
    'pow2_52': 2**Rational(5, 2),
    'pow2_m12': 2**Rational(-1, 2),
    'sin_pi6': sin(-pi/6),
    'cos_2pi3': cos(2*pi/3),
    'sin_pi4': sin(pi/4),
    'tan_pi3': tan(pi/3),
    'cos_pi6': cos(pi/6),
    'atan_m1': atan(-1),
    'asin_1': asin(1),
    'acos_0': acos(0),
    'sin_negx': sin(-x),
    'cos_negx': cos(-x),
    'exp_log': exp(log(x)),
    'exp_prod': exp(x)*exp(-x),
    'abs_neg': Abs(Rational(-3, 2)),
    'diff_x3': diff(x**3, x),
    'diff_log': diff(log(x), x),
    'diff_sin2': diff(sin(x)**2, x),
    'diff_tan': diff(tan(x), x),
    'diff_atan': diff(atan(x), x),
    'diff_exp2': diff(exp(2*x)*x, x),
    'expand_sq': expand((x + 1)**2),
    'expand_mul': expand(x*(y + 1)),
    'expand_sin': expand(sin(x*(x + 1))),
    'sum_inv': x + 1 + 1/x,
    'sum_sinx1': sin(x) + 1,
    'sum_like': 3*x + 2*y - x,
}

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, '..', 'data', 'sym_print_cases.tsv')
with open(out, 'w') as f:
    for name, e in CASES.items():
        f.write(f'{name}\t{e}\n')

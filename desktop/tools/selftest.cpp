// The self-test without a window: prints the report on standard output and
// exits 0 when it passes, 1 when it fails.
#include "selftest.hpp"

int main() { return selftest::run(); }

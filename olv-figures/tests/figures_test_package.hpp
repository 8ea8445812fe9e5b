// The model packages the figure tests draw from, read from the tests' data
// folder.
#pragma once

#include "olv/engine/pack.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace figures_test {

// The package of a data file; a file that does not load fails the test
// that asks for it.
inline pack::Package load_package(const std::string& file) {
    std::ifstream in(std::string(OLV_TEST_DATA) + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    auto loaded = pack::load(text.str());
    if (!loaded) throw std::runtime_error(file + ": " + loaded.error());
    return std::move(*loaded);
}

} // namespace figures_test

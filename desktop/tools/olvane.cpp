// The desktop program. Worker threads may still be running when the window
// closes, so the process ends without running static destructors under
// them. A failure that escapes on the UI thread ends the process with 101.
#include "olv/desktop/shell/entry.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    int code = 101;
    try {
        code = program::main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "Olvane stopped: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "Olvane stopped.\n";
    }
    std::fflush(nullptr);
    std::_Exit(code);
}

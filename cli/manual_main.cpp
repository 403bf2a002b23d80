// corvalen-calc-manual: writes the manual page of corvalen-calc. Run by the build to make
// corvalen-calc.1; not installed.
//   corvalen-calc-manual OUTPUT VERSION DATE COPYRIGHT
#include "calc/volume.h"
#include "cli/manual_page.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: corvalen-calc-manual OUTPUT VERSION DATE COPYRIGHT\n";
        return 2;
    }
    calc::setFloatingPointEnvironment();
    std::ofstream page(argv[1], std::ios::binary);
    cli::writeManualPage(page, {argv[2], argv[3], argv[4]});
    page.close();
    if (!page) {
        std::cerr << "corvalen-calc-manual: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}

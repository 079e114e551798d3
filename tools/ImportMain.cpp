/*
 * Runs the import command on the process arguments and standard streams.
 */
#include "tools/ImportCli.h"

#include <iostream>

int main(int argc, char** argv) {
    return ov::tools::RunImport({argv + 1, argv + argc}, {std::cin, std::cout, std::cerr});
}

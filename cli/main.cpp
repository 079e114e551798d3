/*
 * Passes the arguments after the program name, and the standard streams, to Run.
 */
#include "cli/Cli.h"

#include <iostream>

int main(int argc, char** argv) {
    return ov::cli::Run({argv + 1, argv + argc}, {std::cin, std::cout, std::cerr});
}

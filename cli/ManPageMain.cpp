// Writes the manual page orvanda(1) to the file named by the argument, at build time.
#include "cli/Cli.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: orvanda-man OUT.1\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    ov::cli::WriteManPage(out);
    out.close();
    if (!out) {
        std::cerr << "orvanda-man: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}

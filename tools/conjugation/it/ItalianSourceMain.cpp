// orvanda-italian-source: verbiste's Italian verbs, corrected, to the neutral paradigm file.
#include "tools/conjugation/it/ItalianSource.h"

#include <iostream>

int main(int argc, char** argv) {
    return ov::conjgen::RunItalianSource({argv + 1, argv + argc}, std::cout, std::cerr);
}

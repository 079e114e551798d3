// orvanda-conjgen: builds the conjugation data files from their sources.
#include "tools/conjugation/ConjGen.h"

#include <iostream>

int main(int argc, char** argv) {
    return ov::conjgen::Run({argv + 1, argv + argc}, std::cout, std::cerr);
}

/*
 * Entry point that hands the command line to OVApp::run and returns its result as the exit code.
 */
#include "app/OVApp.h"

int main(int argc, char** argv) {
    return ov::OVApp::run(argc, argv);
}

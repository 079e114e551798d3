/*
 * Starts the installer; its exit code is that of InstallerWindows::run.
 */
#include "setup/install/InstallerWindows.h"

int main(int argc, char** argv) {
    return ov::InstallerWindows::run(argc, argv);
}

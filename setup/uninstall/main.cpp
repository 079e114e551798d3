/*
 * Starts the uninstaller; its exit code is that of UninstallerWindows::run.
 */
#include "setup/uninstall/UninstallerWindows.h"

int main(int argc, char** argv) {
    return ov::UninstallerWindows::run(argc, argv);
}

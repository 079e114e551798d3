#pragma once
// The uninstaller's windows: the confirmation and the message boxes, titled "Orvanda"; and
// the program that runs the removal through them.

#include "setup/Uninstaller.h"

namespace ov {

class UninstallerWindows : public UninstallerUi {
public:
    // The program: one removal, then the exit code (0 uninstalled or declined).
    static int run(int argc, char** argv);

    bool Confirm(const Confirmation& confirmation) override;
    void Message(const std::string& title, const std::string& text) override;
};

} // namespace ov

/*
 * Gathers the program's accelerator key sequences once, at construction, from the main menu tree
 * and from the commands that have no menu item, leaving out Copy, Cut and Paste. Installed as an
 * event filter, it swallows a ShortcutOverride whose key combination matches one of them, so the
 * focused field never claims that key.
 */
#include "app/AcceleratorGuard.h"

#include "app/CommandIds.h"
#include "app/Menus.h"

#include <QKeyEvent>

#include <algorithm>

namespace ov {

namespace {

bool isFieldCommand(unsigned command) {
    return command == cmd::kCopy || command == cmd::kCut || command == cmd::kPaste;
}

// Depth first, so the shortcuts of submenu items at any depth are gathered too.
void collect(const std::vector<MenuNode>& nodes, std::vector<QKeySequence>& keys) {
    for (const MenuNode& node : nodes) {
        if (!isFieldCommand(node.command))
            keys.insert(keys.end(), node.shortcuts.begin(), node.shortcuts.end());
        collect(node.children, keys);
    }
}

} // namespace

AcceleratorGuard::AcceleratorGuard(QObject* parent) : QObject(parent) {
    collect(mainMenuDescription(), keys_);
    for (const Accelerator& a : acceleratorsWithoutMenu())
        if (!isFieldCommand(a.command)) keys_.push_back(a.keys);
}

bool AcceleratorGuard::isProgramAccelerator(const QKeySequence& keys) const {
    return std::find(keys_.begin(), keys_.end(), keys) != keys_.end();
}

bool AcceleratorGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Not accepted here, so the shortcut goes to the program's command.
        if (isProgramAccelerator(QKeySequence(key->keyCombination()))) return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ov

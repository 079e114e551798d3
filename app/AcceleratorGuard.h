#pragma once
// Keeps the program's accelerators working while a text field has the focus: a line edit
// claims keys such as Ctrl+E (end of line), Ctrl+H (backspace) and Shift+Delete (cut) for
// itself, which would leave Add Entry, Speak selection and Delete Entry unreachable from
// the search box. Copy, Cut and Paste stay the field's own.

#include <QKeySequence>
#include <QObject>

#include <vector>

namespace ov {

class AcceleratorGuard : public QObject {
    Q_OBJECT

public:
    // The keys of the main menu and of the commands without a menu item.
    explicit AcceleratorGuard(QObject* parent = nullptr);

    bool isProgramAccelerator(const QKeySequence& keys) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QKeySequence> keys_;
};

} // namespace ov

#pragma once
// The uninstaller's one question, with its Yes and No buttons.

#include <QDialog>

namespace ov {

class ConfirmDialog : public QDialog {
    Q_OBJECT

public:
    ConfirmDialog(const QString& caption, const QString& question, const QString& yes,
                  const QString& no, QWidget* parent = nullptr);
};

} // namespace ov

#pragma once
// The installer's progress window: a status line and a bar from 0 to 1000, without buttons.

#include <QDialog>

class QLabel;
class QProgressBar;

namespace ov {

class ProgressDialog : public QDialog {
    Q_OBJECT

public:
    explicit ProgressDialog(const QString& caption, QWidget* parent = nullptr);

    // Both repaint at once: the work runs on this thread between the updates.
    void setStatus(const QString& status);
    void setPosition(int position);

    QString status() const;
    int position() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();

    QLabel* status_;
    QProgressBar* bar_;
};

} // namespace ov

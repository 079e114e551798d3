#pragma once
// A message with up to three buttons: 1 (the default), 5000 and 2. A button whose caption is
// empty is hidden; the dialog ends with the id of the button pressed.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace ov {

class MessageDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kFirst = 1;
    static constexpr int kSecond = 5000;
    static constexpr int kThird = 2;

    // title is the product name.
    MessageDialog(const QString& title, const QString& caption1, const QString& caption5000,
                  const QString& caption2, QWidget* parent = nullptr);

    void setMessage(const QString& text);
    QString message() const;
    QPushButton* button(int id) const;

    // Shows the message modally; the id of the button pressed (2 when closed otherwise).
    static int ask(QWidget* parent, const QString& title, const QString& text,
                   const QString& caption1, const QString& caption5000 = {},
                   const QString& caption2 = {});

public Q_SLOTS:
    // Esc and the close box end the dialog as button 2 would.
    void reject() override;

private:
    QLabel* text_;
    QPushButton* buttons_[3];
};

} // namespace ov

/*
 * Shows a modal dialog with a plain-text message above a centred row of up to three buttons, each
 * of which ends the dialog with its own id as the result. The constructor builds the buttons in
 * slot order from the captions. ask builds a dialog, sets its message and runs it. reject maps Esc
 * and the close box to the third id.
 */
#include "app/MessageDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ov {

namespace {

// Slot i of the button row ends the dialog with kIds[i], so captions given in the order 1, 5000, 2
// end with those ids.
constexpr int kIds[3] = {MessageDialog::kFirst, MessageDialog::kSecond, MessageDialog::kThird};

} // namespace

MessageDialog::MessageDialog(const QString& title, const QString& caption1,
                             const QString& caption5000, const QString& caption2, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("1500"));
    setWindowTitle(title);
    setModal(true);

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("1501"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    // The text is at least about 60 average characters wide before it wraps.
    text_->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* row = new QHBoxLayout;
    row->addStretch();
    const QString captions[3] = {caption1, caption5000, caption2};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QString::number(kIds[i]));
        // Only the first button is the default, so Enter does not follow focus to the other
        // buttons.
        b->setAutoDefault(false);
        // A hidden button still exists, so button() still returns it for its id.
        b->setVisible(!captions[i].isEmpty());
        const int id = kIds[i];
        // The id is captured by value, so each button keeps its own result.
        connect(b, &QPushButton::clicked, this, [this, id] { done(id); });
        row->addWidget(b);
        buttons_[i] = b;
    }
    buttons_[0]->setDefault(true);
    row->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addSpacing(8);
    layout->addLayout(row);
    // The dialog takes the layout's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MessageDialog::setMessage(const QString& text) {
    text_->setText(text);
}

QString MessageDialog::message() const {
    return text_->text();
}

// Returns null for any id other than 1, 5000 and 2.
QPushButton* MessageDialog::button(int id) const {
    for (int i = 0; i < 3; ++i)
        if (kIds[i] == id) return buttons_[i];
    return nullptr;
}

void MessageDialog::reject() {
    done(kThird);
}

int MessageDialog::ask(QWidget* parent, const QString& title, const QString& text,
                       const QString& caption1, const QString& caption5000,
                       const QString& caption2) {
    MessageDialog dialog(title, caption1, caption5000, caption2, parent);
    dialog.setMessage(text);
    return dialog.exec();
}

} // namespace ov

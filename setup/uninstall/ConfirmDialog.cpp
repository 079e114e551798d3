/*
 * Builds the uninstaller's yes-or-no window from the caller's caption, question and button labels.
 * Yes accepts and No rejects, so exec returning Accepted means yes.
 */
#include "setup/uninstall/ConfirmDialog.h"

#include "platform/SetupEnvironment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ov {

ConfirmDialog::ConfirmDialog(const QString& caption, const QString& question, const QString& yes,
                             const QString& no, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(caption);
    auto* text = new QLabel(question, this);
    text->setObjectName(QStringLiteral("1000"));
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* yesButton = new QPushButton(yes, this);
    yesButton->setObjectName(QStringLiteral("IDOK"));
    // Yes is both default and focused, so pressing Enter confirms. Closing the window or pressing
    // Escape rejects, just like No.
    yesButton->setDefault(true);
    auto* noButton = new QPushButton(no, this);
    noButton->setObjectName(QStringLiteral("IDCANCEL"));
    connect(yesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(noButton, &QPushButton::clicked, this, &QDialog::reject);

    const int buttonWidth = dialogUnits(*this, 50, 0).width();
    yesButton->setMinimumWidth(buttonWidth);
    noButton->setMinimumWidth(buttonWidth);
    // Stretches on both sides of the buttons and between them keep the two equal-width buttons
    // centred with even gaps.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yesButton);
    buttons->addStretch();
    buttons->addWidget(noButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text, 1);
    layout->addLayout(buttons);
    setMinimumSize(dialogUnits(*this, 198, 68));
    yesButton->setFocus();
}

} // namespace ov

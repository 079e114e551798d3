#include "setup/install/LocationDialog.h"

#include "platform/SetupEnvironment.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace ov {

LocationDialog::LocationDialog(const Texts& texts, const QString& proposed, QWidget* parent)
    : QDialog(parent), pickerTitle_(texts.pickerTitle) {
    setWindowTitle(texts.caption);

    auto* prompt = new QLabel(texts.prompt, this);
    prompt->setObjectName(QStringLiteral("1003"));
    prompt->setWordWrap(true);
    prompt->setTextFormat(Qt::PlainText);
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    edit_ = new QLineEdit(proposed, this);
    edit_->setObjectName(QStringLiteral("1001"));
    auto* browse = new QPushButton(texts.browse, this);
    browse->setObjectName(QStringLiteral("1002"));
    auto* cancel = new QPushButton(texts.cancel, this);
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    auto* next = new QPushButton(texts.next, this);
    next->setObjectName(QStringLiteral("IDOK"));
    next->setDefault(true);
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &LocationDialog::browse);
    connect(next, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The template's arrangement: prompt above, folder and Browse beside it, then the
    // two buttons at the right.
    auto* layout = new QGridLayout(this);
    layout->addWidget(prompt, 0, 0, 1, 3);
    layout->addWidget(edit_, 1, 0, 1, 2);
    layout->addWidget(browse, 1, 2);
    layout->addWidget(cancel, 2, 1, Qt::AlignRight);
    layout->addWidget(next, 2, 2);
    layout->setColumnStretch(0, 1);
    const QSize button = dialogUnits(*this, 70, 14);
    browse->setMinimumWidth(button.width());
    next->setMinimumWidth(button.width());
    cancel->setMinimumWidth(dialogUnits(*this, 75, 0).width());
    prompt->setMinimumHeight(dialogUnits(*this, 0, 45).height());
    setMinimumWidth(dialogUnits(*this, 266, 0).width());
    // Folders here are longer than the template foresaw: show a proposed one whole, up to
    // twice the template's width.
    const int textWidth = edit_->fontMetrics().horizontalAdvance(proposed) + 16;
    edit_->setMinimumWidth(std::min(textWidth, dialogUnits(*this, 2 * 176, 0).width()));
    edit_->setFocus();
    edit_->selectAll();
}

QString LocationDialog::folder() const {
    return edit_->text();
}

void LocationDialog::setFolder(const QString& folder) {
    edit_->setText(folder);
}

void LocationDialog::browse() {
    const QString chosen = QFileDialog::getExistingDirectory(this, pickerTitle_, edit_->text());
    // The picked folder is taken as it is: no product folder is added below it.
    if (!chosen.isEmpty()) edit_->setText(chosen);
}

} // namespace ov

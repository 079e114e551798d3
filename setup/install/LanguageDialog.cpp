/*
 * Builds the installer's first window: a framed, word-wrapped explanation, a size line beside a
 * drop-down of language names, and fixed Cancel and >> buttons. The caller runs exec and, if the
 * dialog is accepted, reads the chosen row through selected.
 */
#include "setup/install/LanguageDialog.h"

#include "platform/SetupEnvironment.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ov {

LanguageDialog::LanguageDialog(const QString& explanation, const QString& sizeText,
                               const QStringList& names, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Orvanda"));

    auto* frame = new QGroupBox(this);
    // Trimmed, so blank lines at the ends of the explanation do not push its text away from the
    // frame's edges.
    auto* text = new QLabel(explanation.trimmed(), frame);
    text->setObjectName(QStringLiteral("1010"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setTextFormat(Qt::PlainText);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(text);

    auto* size = new QLabel(sizeText, this);
    size->setObjectName(QStringLiteral("1007"));
    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("1015"));
    list_->addItems(names);
    // The first name starts selected, so accepting at once answers 0. With an empty list,
    // currentIndex is -1.
    list_->setCurrentIndex(0);
    list_->setMinimumWidth(dialogUnits(*this, 110, 0).width());

    // These two captions stay as they are in every language.
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    auto* next = new QPushButton(QStringLiteral(">>"), this);
    next->setObjectName(QStringLiteral("IDOK"));
    // Enter accepts. Focus starts on the list, so the arrow keys change the language.
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(size);
    sizeRow->addStretch();
    sizeRow->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(next);

    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the explanation any extra height when the window grows.
    layout->addWidget(frame, 1);
    layout->addLayout(sizeRow);
    layout->addLayout(buttons);
    text->setMinimumWidth(dialogUnits(*this, 260, 0).width());
    setMinimumSize(dialogUnits(*this, 282, 215));
    list_->setFocus();
}

int LanguageDialog::selected() const {
    return list_->currentIndex();
}

} // namespace ov

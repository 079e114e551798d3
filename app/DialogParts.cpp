#include "app/DialogParts.h"

#include "app/InterfaceStrings.h"
#include "app/MessageDialog.h"
#include "app/StringIds.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ov {

void layOutDialog(QDialog* dialog, QLayout* fields, std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* button : buttons)
        row->addWidget(button);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(fields);
    layout->addSpacing(6);
    layout->addLayout(row);
}

void showMessage(QWidget* parent, const InterfaceStrings& strings, const QString& text) {
    MessageDialog::ask(parent, strings.raw(str::kProductName), text,
                       strings.loadInterfaceString(str::kOk));
}

} // namespace ov

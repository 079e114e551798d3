/*
 * Three helpers shared by the dialogs: a form-over-buttons layout, a language combo box sorted for
 * the interface language, and a product-titled message with one OK button. localeLanguage turns
 * the interface language into the QLocale whose collation orders the list. Any interface language
 * with no case of its own sorts by English rules.
 */
#include "app/DialogParts.h"

#include "app/InterfaceStrings.h"
#include "app/MessageDialog.h"
#include "app/StringIds.h"

#include <QCollator>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>

namespace ov {

namespace {

QLocale::Language localeLanguage(LanguageCode code) {
    switch (code) {
    case kFrench:
        return QLocale::French;
    case kSpanish:
        return QLocale::Spanish;
    case kGerman:
        return QLocale::German;
    case kItalian:
        return QLocale::Italian;
    case kPortuguese:
        return QLocale::Portuguese;
    default:
        return QLocale::English;
    }
}

} // namespace

// The outer layout is made on the dialog, so the dialog owns it, the fields layout and the button
// row. The leading stretch pushes the buttons to the right edge.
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

void fillLanguageList(QComboBox* list, const InterfaceStrings& strings,
                      const std::vector<LanguageCode>& codes) {
    struct Item {
        QString name;
        LanguageCode code;
    };
    std::vector<Item> items;
    for (LanguageCode code : codes)
        items.push_back({strings.localizedLanguageName(code), code});
    // The collator follows the interface language, not the listed languages, so the order matches
    // the language the names are written in.
    QCollator collator{QLocale(localeLanguage(strings.interfaceLanguage()))};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // A stable sort keeps names that compare equal in the order of codes.
    std::stable_sort(items.begin(), items.end(), [&collator](const Item& a, const Item& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    for (const Item& item : items)
        list->addItem(item.name, QVariant::fromValue(int(item.code)));
}

void showMessage(QWidget* parent, const InterfaceStrings& strings, const QString& text) {
    MessageDialog::ask(parent, strings.raw(str::kProductName), text,
                       strings.loadInterfaceString(str::kOk));
}

} // namespace ov

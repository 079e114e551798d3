#pragma once
// Pieces the dialogs of the view share: the form-over-buttons arrangement and the message
// box of the product.

#include "engine/Language.h"

#include <QString>

#include <initializer_list>
#include <vector>

class QComboBox;
class QDialog;
class QLayout;
class QWidget;

namespace ov {

class InterfaceStrings;

// The fields on top, the buttons below them on the right.
void layOutDialog(QDialog* dialog, QLayout* fields, std::initializer_list<QWidget*> buttons);

// Fills the list with the languages' names in the interface language, in that language's
// alphabetical order, each item's data being its code: items are found by their data.
void fillLanguageList(QComboBox* list, const InterfaceStrings& strings,
                      const std::vector<LanguageCode>& codes);

// A modal message titled with the product name, with one OK button.
void showMessage(QWidget* parent, const InterfaceStrings& strings, const QString& text);

} // namespace ov

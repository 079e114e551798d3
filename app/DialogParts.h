#pragma once
// Pieces the dialogs of the view share: the form-over-buttons arrangement and the message
// box of the product.

#include <QString>

#include <initializer_list>

class QDialog;
class QLayout;
class QWidget;

namespace ov {

class InterfaceStrings;

// The fields on top, the buttons below them on the right.
void layOutDialog(QDialog* dialog, QLayout* fields, std::initializer_list<QWidget*> buttons);

// A modal message titled with the product name, with one OK button.
void showMessage(QWidget* parent, const InterfaceStrings& strings, const QString& text);

} // namespace ov

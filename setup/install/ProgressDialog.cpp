#include "setup/install/ProgressDialog.h"

#include "platform/SetupEnvironment.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace ov {

ProgressDialog::ProgressDialog(const QString& caption, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    // No close button: the installation cannot be stopped halfway.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("1008"));
    status_->setTextFormat(Qt::PlainText);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("1006"));
    bar_->setRange(0, 1000);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addStretch();
    layout->addWidget(bar_);
    setMinimumSize(dialogUnits(*this, 191, 63));
}

void ProgressDialog::setStatus(const QString& status) {
    // A long file name is cut in the middle rather than widening the window.
    status_->setText(status_->fontMetrics().elidedText(status, Qt::ElideMiddle,
                                                       std::max(status_->width(), 200)));
    status_->setToolTip(status);
    refresh();
}

void ProgressDialog::setPosition(int position) {
    bar_->setValue(position);
    refresh();
}

QString ProgressDialog::status() const {
    return status_->toolTip();
}

int ProgressDialog::position() const {
    return bar_->value();
}

void ProgressDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void ProgressDialog::keyPressEvent(QKeyEvent* event) {
    // Escape would close a dialog.
    if (event->key() != Qt::Key_Escape) QDialog::keyPressEvent(event);
}

void ProgressDialog::refresh() {
    // Paint and keep the window responsive; input is held back until the work is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace ov

/*
 * exec starts a worker thread that runs UpdateModuleFormats over the paths. The worker's callbacks
 * post each file name and progress fraction to the dialog's thread. Its last act is to post
 * finish, which joins the thread, stores the result and closes the dialog. cancelled_ is the one
 * flag both threads share: reject sets it, and the engine reads it between files. The destructor
 * sets it too, then pumps events until finish has run, so the thread is never left running.
 */
#include "app/FormatUpdateDialog.h"

#include "app/InterfaceStrings.h"
#include "app/StringIds.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>

namespace ov {

namespace {

// Interface string ids of the dialog's texts, loaded through InterfaceStrings.
constexpr int kUpdateMessage = 14920;
constexpr int kUpdateFailed = 18700;
constexpr int kUpdateCancelled = 18710;

// Paths are in the local file-name encoding, so they are decoded before only the name part is
// shown.
QString fileNameOf(const std::string& path) {
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName();
}

} // namespace

FormatUpdateDialog::FormatUpdateDialog(const InterfaceStrings& strings,
                                       std::vector<std::string> paths, QWidget* parent)
    : QDialog(parent), strings_(strings), paths_(std::move(paths)) {
    setObjectName(QStringLiteral("572"));
    setWindowTitle(strings.raw(str::kProductName));
    setModal(true);
    // Only Cancel ends the update, and only between two files.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    message_ = new QLabel(strings.loadInterfaceString(kUpdateMessage), this);
    message_->setObjectName(QStringLiteral("1635"));
    message_->setWordWrap(true);
    fileName_ = new QLabel(this);
    fileName_->setObjectName(QStringLiteral("1636"));
    // Plain text keeps a file name with markup characters from being read as rich text.
    fileName_->setTextFormat(Qt::PlainText);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("1634"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    cancel_ = new QPushButton(strings.loadInterfaceString(str::kCancel), this);
    cancel_->setObjectName(QStringLiteral("2"));
    connect(cancel_, &QPushButton::clicked, this, &FormatUpdateDialog::reject);

    // Widths are given in average character widths, so the wrapped message scales with the font.
    // SetFixedSize below makes the dialog take its contents' size.
    const int unit = fontMetrics().averageCharWidth();
    message_->setFixedWidth(unit * 60);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addSpacing(6);
    layout->addWidget(fileName_);
    layout->addWidget(bar_);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

FormatUpdateDialog::~FormatUpdateDialog() {
    if (worker_.joinable()) {
        cancelled_ = true;
        waitForWorker();
    }
}

int FormatUpdateDialog::exec() {
    // Only one worker is ever started; after finishing, exec just shows the dialog again.
    if (!worker_.joinable() && !finished_) {
        worker_ = std::thread([this] {
            FormatUpdateCallbacks callbacks;
            // The worker waits until the dialog shows the file, so that a Cancel pressed
            // while a name is on screen is seen before the next file.
            callbacks.fileStarted = [this](const std::string& path) {
                const QString name = fileNameOf(path);
                QMetaObject::invokeMethod(
                    this, [this, name] { showFile(name); }, Qt::BlockingQueuedConnection);
            };
            callbacks.fraction = [this](double fraction) {
                QMetaObject::invokeMethod(
                    this, [this, fraction] { showFraction(fraction); }, Qt::QueuedConnection);
            };
            // cancelled_ is passed by reference, so reject on the dialog's thread reaches the
            // running engine.
            FormatUpdateResult result = UpdateModuleFormats(paths_, cancelled_, callbacks);
            QMetaObject::invokeMethod(
                this, [this, result] { finish(result); }, Qt::QueuedConnection);
        });
    }
    return QDialog::exec();
}

void FormatUpdateDialog::showFile(const QString& fileName) {
    fileName_->setText(fileName);
    // Each file starts its bar from zero; showFraction only ever moves it up.
    bar_->setRange(0, 100);
    bar_->setValue(0);
    // shown_ starts at -1, so the first file is reported as index 0.
    Q_EMIT fileShown(++shown_, fileName);
}

void FormatUpdateDialog::showFraction(double fraction) {
    // The small bias keeps rounding error from losing a step: 0.29 * 100 is 28.999999999999996 in
    // double, which would floor to 28 without it and gives 29 with it.
    const int position = static_cast<int>(std::floor(fraction * 100.0 + 1e-9));
    if (position > bar_->value()) bar_->setValue(std::min(position, bar_->maximum()));
}

void FormatUpdateDialog::finish(FormatUpdateResult result) {
    // finish is posted as the worker's last act, so this join returns at once.
    if (worker_.joinable()) worker_.join();
    result_ = std::move(result);
    finished_ = true;
    // The dialog is accepted after a cancel too; result() and summary() tell what happened.
    done(Accepted);
}

void FormatUpdateDialog::waitForWorker() {
    // The worker may be waiting for this thread to show a file: keep serving it.
    while (!finished_) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The dialog is not closed here; it closes when the worker posts finish. Disabling the button
// makes repeated presses do nothing.
void FormatUpdateDialog::reject() {
    cancelled_ = true;
    cancel_->setEnabled(false);
}

QString FormatUpdateDialog::summary() const {
    QStringList parts;
    // Each failed file gets its own paragraph, with <FILE> and <ERROR> filled in.
    for (const auto& [path, why] : result_.failed) {
        QString text = strings_.loadInterfaceString(kUpdateFailed);
        text.replace(QStringLiteral("<FILE>"), fileNameOf(path));
        text.replace(QStringLiteral("<ERROR>"), QString::fromStdString(why));
        parts << text;
    }
    // All files a cancel left untouched are named together in one paragraph.
    if (!result_.notStarted.empty()) {
        QStringList names;
        for (const std::string& path : result_.notStarted)
            names << fileNameOf(path);
        QString text = strings_.loadInterfaceString(kUpdateCancelled);
        text.replace(QStringLiteral("<FILE>"), names.join(QStringLiteral(", ")));
        parts << text;
    }
    return parts.join(QStringLiteral("\n\n"));
}

void updateModuleFormats(const QString& moduleFolder, const InterfaceStrings& strings,
                         const std::function<void(const QString&)>& messages, QWidget* parent) {
    std::vector<std::string> paths =
        CollectModulesToUpdate(QFile::encodeName(moduleFolder).toStdString());
    if (paths.empty()) return;
    FormatUpdateDialog dialog(strings, std::move(paths), parent);
    dialog.exec();
    // With no sink, the summary is dropped.
    if (const QString summary = dialog.summary(); !summary.isEmpty() && messages) messages(summary);
}

} // namespace ov

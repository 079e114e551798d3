#pragma once
// Brings language modules of an older format up to date at start-up: a worker thread
// converts them one after another while this modal dialog shows the file and its progress.
// Cancel stops before the next file; the file under conversion is always finished.

#include "engine/FormatUpdate.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace ov {

class InterfaceStrings;

class FormatUpdateDialog : public QDialog {
    Q_OBJECT

public:
    FormatUpdateDialog(const InterfaceStrings& strings, std::vector<std::string> paths,
                       QWidget* parent = nullptr);
    ~FormatUpdateDialog() override;

    QProgressBar* progressBar() const { return bar_; }
    QLabel* fileNameLabel() const { return fileName_; }
    QPushButton* cancelButton() const { return cancel_; }
    bool cancelRequested() const { return cancelled_.load(); }

    // Runs the conversion; the dialog closes itself after the last file or a cancel.
    int exec() override;
    const FormatUpdateResult& result() const { return result_; }

    // What the user should know afterwards (failures, modules left by a cancel); empty
    // when every module was converted.
    QString summary() const;

public Q_SLOTS:
    // Cancel, Esc and the close box: stop before the next file.
    void reject() override;

Q_SIGNALS:
    // The dialog shows a file: the worker waits until this has been handled.
    void fileShown(int index, const QString& fileName);

private:
    void showFile(const QString& fileName);
    void showFraction(double fraction);
    void finish(FormatUpdateResult result);
    void waitForWorker();

    const InterfaceStrings& strings_;
    std::vector<std::string> paths_;
    QLabel* message_;
    QLabel* fileName_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    std::atomic<bool> cancelled_{false};
    std::thread worker_;
    FormatUpdateResult result_;
    int shown_ = -1;
    bool finished_ = false;
};

// Converts the modules in the folder that need it, with the dialog; messages go to the
// sink. Nothing is shown when no module needs converting.
void updateModuleFormats(const QString& moduleFolder, const InterfaceStrings& strings,
                         const std::function<void(const QString&)>& messages,
                         QWidget* parent = nullptr);

} // namespace ov

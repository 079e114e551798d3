#pragma once
// The help window: pages of the help file in a text browser, with Back, Forward and
// Contents. One window serves every topic; opening a topic brings it to the front.

#include <QMainWindow>
#include <QUrl>

class QAction;
class QTextBrowser;

namespace ov {

struct HelpWindowTexts {
    QString title; // the product name; the page's title goes before it
    QString back;
    QString forward;
    QString contents;
};

class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    void setTexts(const HelpWindowTexts& texts);
    // Shows the page and brings the window to the front.
    void showPage(const QUrl& page);
    // The page Contents goes back to.
    void setHome(const QUrl& page) { home_ = page; }

    QTextBrowser* browser() const { return browser_; }
    QUrl currentPage() const;

private:
    void updateTitle();

    QTextBrowser* browser_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* contents_ = nullptr;
    QUrl home_;
    QString product_;
};

} // namespace ov

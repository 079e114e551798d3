#pragma once
// The installer's folder window: the prompt, the folder (typed or picked) and the buttons to
// go on or stop.

#include <QDialog>

class QLineEdit;

namespace ov {

class LocationDialog : public QDialog {
    Q_OBJECT

public:
    struct Texts {
        QString caption, prompt, next, cancel, browse, pickerTitle;
    };
    LocationDialog(const Texts& texts, const QString& proposed, QWidget* parent = nullptr);

    QString folder() const;
    void setFolder(const QString& folder);

private:
    void browse();

    QString pickerTitle_;
    QLineEdit* edit_;
};

} // namespace ov

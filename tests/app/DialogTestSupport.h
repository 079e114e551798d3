#pragma once
// Helpers of the dialog tests: texts from UTF-8 literals and acting on a modal dialog.

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <initializer_list>

namespace ov::test {

inline QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

inline QStringList L(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}

// Acts on the next modal dialog of type D once it shows, and closes it if act left it open,
// so that a test never waits on a dialog nobody answers.
template <typename D> void whenModal(std::function<void(D*)> act) {
    QTimer::singleShot(0, [act] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d) {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
            QFAIL("the expected dialog did not open");
        }
        act(d);
        if (d->isVisible()) d->close();
    });
}

} // namespace ov::test

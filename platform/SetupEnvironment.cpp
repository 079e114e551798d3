/*
 * Adapts the program's Settings and the freedesktop folders to the setup code's std::string
 * interface. It provides a settings section written at once, the program, menu, desktop, icon and
 * D-Bus service folders, and the machine key file path. It also supplies a plain message box, the
 * icon and sizing in dialog units.
 */
#include "platform/SetupEnvironment.h"

#include <QDir>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPixmap>
#include <QStandardPaths>
#include <QWidget>

namespace ov {

namespace {

std::string local(const QString& path) {
    // cleanPath removes doubled and trailing separators and "." parts, so "a//b/" becomes "a/b".
    return QDir::cleanPath(path).toStdString();
}

} // namespace

std::string SettingsSection::ReadText(const std::string& name) const {
    // An absent name reads as empty text.
    return settings_.readText(QString::fromStdString(name)).toStdString();
}

bool SettingsSection::WriteText(const std::string& name, const std::string& value) {
    settings_.writeText(QString::fromStdString(name), QString::fromStdString(value));
    // Each write is synced at once, so the result is true only when sync reported no problem.
    return settings_.sync().isEmpty();
}

QString dataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

DesktopFolders desktopFolders() {
    const QString data = dataHome();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    DesktopFolders folders;
    // The program folder is the data home itself.
    folders.programFiles = local(data);
    folders.programs = local(data + QStringLiteral("/applications"));
    folders.desktop = local(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    folders.icons = local(data + QStringLiteral("/icons/hicolor/scalable/apps"));
    folders.dbusServices = local(data + QStringLiteral("/dbus-1/services"));
    folders.machineKeys = local(config + QStringLiteral("/Orvanda/Machine.conf"));
    return folders;
}

void setupMessageBox(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok);
    // Plain text, so a message containing "<" shows as written instead of being taken as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QIcon setupIcon() {
    QPixmap pixmap;
    const std::string_view svg = ApplicationIcon();
    // When the SVG data does not load, the pixmap stays null and so does the icon.
    pixmap.loadFromData(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())), "SVG");
    return QIcon(pixmap);
}

QSize dialogUnits(const QWidget& widget, int width, int height) {
    const QFontMetrics metrics(widget.font());
    const int charWidth = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The 52 letters' width divided by 52 is the average character width, and a dialog unit is a
    // quarter of it. With 416 pixels for the letters and a 16-pixel line, 100 by 40 units become
    // 100*416/208 = 200 by 40*16/8 = 80 pixels. Integer division rounds down.
    return {width * charWidth / (52 * 4), height * metrics.height() / 8};
}

} // namespace ov

/*
 * Finds the help file and mounts it as a Qt resource under one fixed root. locateFileNextToProgram
 * searches the program folder, then the stored folder, and then asks the user, remembering the
 * user's choice. HelpFile::open registers the file and close unregisters it. topicUrl turns a
 * "::/..." topic into a qrc address only when the mounted file holds that page.
 */
#include "platform/HelpFile.h"

#include "platform/Settings.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFileInfo>
#include <QResource>

namespace ov {

namespace {

const QString kMountPoint = QStringLiteral("/orvanda-help");

bool isFileIn(const QString& folder, const QString& fileName) {
    // A blank folder never matches, so an unset setting falls through to the next step.
    if (folder.trimmed().isEmpty()) return false;
    return QFileInfo(QDir(Shell::localPath(folder)), fileName).isFile();
}

QString pathIn(const QString& folder, const QString& fileName) {
    return QDir::cleanPath(QDir(Shell::localPath(folder)).filePath(fileName));
}

} // namespace

QString helpTopicPath(const QString& topic) {
    const QString text = topic.trimmed();
    if (!text.startsWith(QStringLiteral("::/"))) return {};
    // Drops only the "::" and keeps the leading '/'.
    QString path = text.mid(2);
    path.replace(u'\\', u'/');
    // No way out of the file's own pages.
    const QString fragment = path.contains(u'#') ? path.mid(path.indexOf(u'#')) : QString();
    path = QDir::cleanPath(path.left(path.size() - fragment.size()));
    // Rejects the root itself and any path that climbs above it.
    if (!path.startsWith(u'/') || path == QStringLiteral("/") ||
        path.startsWith(QStringLiteral("/..")))
        return {};
    return path + fragment;
}

QString locateFileNextToProgram(const QString& fileName, const QString& programFolder,
                                Settings& settings, const LocateQuestions& questions) {
    if (isFileIn(programFolder, fileName)) return pathIn(programFolder, fileName);
    const QString stored = settings.text(Setting::HelpFolder);
    if (isFileIn(stored, fileName)) return pathIn(stored, fileName);
    if (questions.notFound) questions.notFound(fileName, programFolder);
    const QString chosen = questions.askForFile ? questions.askForFile(fileName) : QString();
    if (chosen.isEmpty()) return {};
    // The chosen file's folder is stored, so the next search finds it without asking.
    settings.setText(Setting::HelpFolder, QFileInfo(Shell::localPath(chosen)).absolutePath());
    return QDir::cleanPath(Shell::localPath(chosen));
}

HelpFile::~HelpFile() {
    close();
}

bool HelpFile::open(const QString& path) {
    // The same file is already mounted, so it is not remounted.
    if (path == path_) return true;
    close();
    // The previous file is already unmounted, so a failure here leaves nothing open.
    if (!QResource::registerResource(path, kMountPoint)) return false;
    path_ = path;
    return true;
}

void HelpFile::close() {
    if (path_.isEmpty()) return;
    QResource::unregisterResource(path_, kMountPoint);
    path_.clear();
}

QUrl HelpFile::root() {
    return QUrl(QStringLiteral("qrc:") + kMountPoint);
}

QUrl HelpFile::topicUrl(const QString& topic) const {
    const QString path = helpTopicPath(topic);
    if (!isOpen() || path.isEmpty()) return {};
    const qsizetype hash = path.indexOf(u'#');
    const QString page = hash < 0 ? path : path.left(hash);
    // The ":" form looks the page up inside the mounted resources.
    if (!QFileInfo(u':' + kMountPoint + page).isFile()) return {};
    QUrl url(QStringLiteral("qrc:") + kMountPoint + page);
    if (hash >= 0) url.setFragment(path.mid(hash + 1));
    return url;
}

} // namespace ov

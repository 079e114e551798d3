#pragma once
// The help file: a compiled resource file of HTML pages beside the program. Topics keep
// their "::/ovhelp/..." form: the part after "::" is the page's path inside the file.

#include <QString>
#include <QUrl>

#include <functional>

namespace ov {

class Settings;

// The page path of a topic ("::/ovhelp/Manuals/manualhome.html" gives
// "/ovhelp/Manuals/manualhome.html", a "#part" kept); empty when the text is no topic.
QString helpTopicPath(const QString& topic);

// What the search asks of the user when the file is in neither place.
struct LocateQuestions {
    // Tells that the file is missing from the folder.
    std::function<void(const QString& fileName, const QString& folder)> notFound;
    // Lets the user pick the file; an empty path when cancelled.
    std::function<QString(const QString& fileName)> askForFile;
};

// Looks for the file in the program folder, then in the folder of the setting "Help
// Folder"; else asks the user and stores the folder of the chosen file in that setting.
// The full path, or an empty text when the user gave up.
QString locateFileNextToProgram(const QString& fileName, const QString& programFolder,
                                Settings& settings, const LocateQuestions& questions);

// The help file mounted into the program's resources, so that pages and the pictures and
// links in them load like files.
class HelpFile {
public:
    HelpFile() = default;
    ~HelpFile();
    HelpFile(const HelpFile&) = delete;
    HelpFile& operator=(const HelpFile&) = delete;

    // Mounts the file (and unmounts the previous one); false when it is no help file.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return !path_.isEmpty(); }
    const QString& path() const { return path_; }

    // The address of a topic's page; invalid when the file lacks the page.
    QUrl topicUrl(const QString& topic) const;
    // Where the mounted pages live ("qrc:/orvanda-help").
    static QUrl root();

private:
    QString path_;
};

} // namespace ov

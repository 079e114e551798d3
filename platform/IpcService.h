#pragma once
// The session-bus service through which other programs ask the running dictionary for its
// language pair and set it, and through which a second start hands over to the first.

#include "engine/Language.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace ov {

// What the service needs from the window that owns the pair (the main view).
class PairController {
public:
    virtual ~PairController() = default;
    // True when the installed modules cover the pair (a, b) in either order.
    virtual bool pairAvailable(LanguageCode a, LanguageCode b) const = 0;
    virtual LanguageCode searchLanguage() const = 0;
    virtual LanguageCode targetLanguage() const = 0;
    // Makes (search, target) the current pair, relabels and re-shows the controls.
    virtual void setPair(LanguageCode search, LanguageCode target) = 0;
};

class IpcService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.orvanda.Standard")

public:
    static inline const QString kServiceName = QStringLiteral("org.orvanda.Standard");
    static inline const QString kObjectPath = QStringLiteral("/org/orvanda/Standard");
    static inline const QString kInterface = QStringLiteral("org.orvanda.Standard");
    // Tells callers that they reach the dictionary; never changes between versions.
    static constexpr uint kIdentification = 0x4F564453;

    explicit IpcService(QObject* parent = nullptr);
    ~IpcService() override;

    // Without a controller (no view yet) the queries answer 0.
    void setController(PairController* controller) { controller_ = controller; }

    // Exports the object and claims the service name on the connection. False, with the
    // reason in error(), when the bus is absent or another process owns the name.
    bool registerOn(QDBusConnection connection);
    void unregister();
    QString error() const { return error_; }

public Q_SLOTS:
    Q_SCRIPTABLE uint Identify();
    Q_SCRIPTABLE uint PairAvailable(uint a, uint b);
    Q_SCRIPTABLE uint SearchLanguage();
    Q_SCRIPTABLE uint TargetLanguage();
    Q_SCRIPTABLE uint SetPair(uint a, uint b);
    // Asked by a second start of the program.
    Q_SCRIPTABLE void Raise();
    // Raises the window and looks the text up in the current pair (another program's
    // selection, a second start with --lookup).
    Q_SCRIPTABLE void LookUp(const QString& text);

Q_SIGNALS:
    void raiseRequested();
    void lookUpRequested(const QString& text);

private:
    PairController* controller_ = nullptr;
    QDBusConnection connection_;
    bool registered_ = false;
    QString error_;
};

enum class InstanceCheck {
    First,        // this process owns the service now
    HandedOver,   // another instance runs and was asked to raise its window
    NotAnswering, // another instance owns the name but did not answer
    NoBus,        // no session bus: nothing guards against a second instance
};

// Registers the service, or, when the name is taken, asks its owner to raise its window
// (and to look lookUp up, when it is not empty).
InstanceCheck claimInstance(IpcService& service, QDBusConnection connection,
                            QString* detail = nullptr, const QString& lookUp = {});

} // namespace ov

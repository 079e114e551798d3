/*
 * Exports this object on a D-Bus connection and claims the service name, so that other programs
 * can query and set the language pair through the controller. Each slot checks the codes and the
 * controller before it forwards a call, and answers 0 when either check fails. claimInstance tries
 * to register first. When the name is taken, it checks the owner with Identify and then passes on
 * either Raise or LookUp with the text. Each outcome becomes one InstanceCheck value, with the
 * reason in detail.
 */
#include "platform/IpcService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace ov {

namespace {

// Every blocking call to another instance waits at most 3 s.
constexpr int kCallTimeoutMs = 3000;

// Checked on the full 32-bit value, so that 65537 cannot pass for English.
bool validCode(uint code) {
    // Compared before the cast to LanguageCode, so no value out of range reaches the controller.
    return code <= kLastLanguage;
}

} // namespace

// Holds a named connection that is not connected until registerOn succeeds.
IpcService::IpcService(QObject* parent)
    : QObject(parent), connection_(QStringLiteral("ov-unconnected")) {}

IpcService::~IpcService() {
    unregister();
}

bool IpcService::registerOn(QDBusConnection connection) {
    // Any earlier registration is released first.
    unregister();
    if (!connection.isConnected()) {
        error_ = QStringLiteral("No session bus: %1").arg(connection.lastError().message());
        return false;
    }
    // Only the slots marked Q_SCRIPTABLE are exported.
    if (!connection.registerObject(kObjectPath, kInterface, this,
                                   QDBusConnection::ExportScriptableSlots)) {
        error_ = QStringLiteral("The object path %1 is taken on this connection").arg(kObjectPath);
        return false;
    }
    // Fails at once when the name is owned, instead of queueing for it, and no later process may
    // take the name over.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        connection.interface()->registerService(kServiceName,
                                                QDBusConnectionInterface::DontQueueService,
                                                QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        // The object is unexported again, so a failed claim leaves the connection as it was.
        connection.unregisterObject(kObjectPath);
        error_ = reply.isValid()
                     ? QStringLiteral("The name %1 is owned by another process").arg(kServiceName)
                     : reply.error().message();
        return false;
    }
    // Kept so that unregister() can release this same connection.
    connection_ = connection;
    registered_ = true;
    error_.clear();
    return true;
}

void IpcService::unregister() {
    if (!registered_) return;
    connection_.unregisterService(kServiceName);
    connection_.unregisterObject(kObjectPath);
    registered_ = false;
}

uint IpcService::Identify() {
    return kIdentification;
}

uint IpcService::PairAvailable(uint a, uint b) {
    // 0 for a code out of range or before a view exists; otherwise 1 when the pair is available.
    if (!controller_ || !validCode(a) || !validCode(b)) return 0;
    return controller_->pairAvailable(static_cast<LanguageCode>(a), static_cast<LanguageCode>(b))
               ? 1
               : 0;
}

uint IpcService::SearchLanguage() {
    return controller_ ? controller_->searchLanguage() : 0;
}

uint IpcService::TargetLanguage() {
    return controller_ ? controller_->targetLanguage() : 0;
}

uint IpcService::SetPair(uint a, uint b) {
    if (!controller_ || !validCode(a) || !validCode(b)) return 0;
    const auto search = static_cast<LanguageCode>(a);
    const auto target = static_cast<LanguageCode>(b);
    // An unavailable pair is refused and leaves the current pair as it is.
    if (!controller_->pairAvailable(search, target)) return 0;
    controller_->setPair(search, target);
    return 1;
}

void IpcService::Raise() {
    Q_EMIT raiseRequested();
}

void IpcService::LookUp(const QString& text) {
    Q_EMIT lookUpRequested(text);
}

InstanceCheck claimInstance(IpcService& service, QDBusConnection connection, QString* detail,
                            const QString& lookUp) {
    auto tell = [&](const QString& text) {
        if (detail) *detail = text;
    };
    if (!connection.isConnected()) {
        tell(QStringLiteral("No session bus: %1").arg(connection.lastError().message()));
        return InstanceCheck::NoBus;
    }
    // Registration succeeded, so no other process owned the name.
    if (service.registerOn(connection)) return InstanceCheck::First;

    QDBusMessage identify =
        QDBusMessage::createMethodCall(IpcService::kServiceName, IpcService::kObjectPath,
                                       IpcService::kInterface, QStringLiteral("Identify"));
    const QDBusReply<uint> id = connection.call(identify, QDBus::Block, kCallTimeoutMs);
    // An owner that answers with any other number is not taken for the dictionary.
    if (!id.isValid() || id.value() != IpcService::kIdentification) {
        tell(QStringLiteral("%1 is owned by a process that does not answer as the dictionary: %2")
                 .arg(IpcService::kServiceName, id.isValid()
                                                    ? QStringLiteral("wrong identification")
                                                    : id.error().message()));
        return InstanceCheck::NotAnswering;
    }
    QDBusMessage raise = QDBusMessage::createMethodCall(
        IpcService::kServiceName, IpcService::kObjectPath, IpcService::kInterface,
        lookUp.isEmpty() ? QStringLiteral("Raise") : QStringLiteral("LookUp"));
    // The text is the call's only argument.
    if (!lookUp.isEmpty()) raise << lookUp;
    const QDBusMessage answer = connection.call(raise, QDBus::Block, kCallTimeoutMs);
    // An error reply, a timeout included, counts as not answering.
    if (answer.type() == QDBusMessage::ErrorMessage) {
        tell(answer.errorMessage());
        return InstanceCheck::NotAnswering;
    }
    tell(QStringLiteral("Handed over to the running instance"));
    return InstanceCheck::HandedOver;
}

} // namespace ov

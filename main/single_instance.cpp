#include "main/single_instance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QWidget>

#include "gui/windows.h"
#include "main/unit_main.h"

namespace pm::gui {
namespace {

const QString kObjectPath = QStringLiteral("/com/marlowen/Pigmenta/Instance");

}  // namespace

QString InstanceBusName(const QString& appId, const QString& configFolder, const QString& dataFolder) {
    // Two copies with their own files are two programs; one set of files has one window.
    const QByteArray key = (configFolder + QLatin1Char('\n') + dataFolder).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16);
    return appId + QStringLiteral(".Files_") + QString::fromLatin1(hash);
}

SingleInstance::SingleInstance(const QString& busName, QObject* parent) : QObject(parent), busName_(busName) {}

SingleInstance::~SingleInstance() {
    if (asking_.joinable()) asking_.join();
}

void SingleInstance::Ask() {
    // Without an address the bus library may start a bus for the display by
    // forking; a fork while the window is being built on another thread can
    // leave the child stuck, so that case asks in Claim, as the only work.
    if (asked_ || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    asked_ = true;
    asking_ = std::thread([this] { RequestName(); });
}

void SingleInstance::RequestName() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // The object first, so a caller that finds the name also finds the object.
    bus.registerObject(kObjectPath, this, QDBusConnection::ExportScriptableSlots);
    QDBusConnectionInterface* names = bus.interface();
    if (!names) return;
    const auto reply = names->registerService(busName_, QDBusConnectionInterface::DontQueueService,
                                              QDBusConnectionInterface::DontAllowReplacement);
    owned_ = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
}

bool SingleInstance::Claim() {
    if (asking_.joinable())
        asking_.join();
    else if (!asked_)
        RequestName();
    asked_ = true;
    if (owned_) return true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(kObjectPath);
    QDBusMessage call = QDBusMessage::createMethodCall(
        busName_, kObjectPath, QStringLiteral("com.marlowen.Pigmenta.Instance"), QStringLiteral("Activate"));
    const QDBusMessage answer = bus.call(call, QDBus::Block, 5000);
    // A holder that does not answer is not a window the user can see: run.
    return answer.type() != QDBusMessage::ReplyMessage;
}

void SingleInstance::Activate() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) w = windows().pmx_main;
    if (!w) return;
    if (w->isMinimized()) w->showNormal();
    if (!w->isVisible()) return;  // the picker hides the main window; it stays hidden
    w->raise();
    w->activateWindow();
}

}  // namespace pm::gui

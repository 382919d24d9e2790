/*
 * Samples the screen through the desktop portal's Screenshot interface over D-Bus. PickAsync and
 * ScreenshotAsync each pass Ask a method name and two callbacks. Ask subscribes to Response
 * signals, sends the call and keeps at most one request open, held in answer_ and failed_. An
 * answer reaches the caller through OnResponse, which matches the signal's path against the token
 * path or the path the call's reply named, or through the early_ buffer once that reply arrives.
 * Deliver and Drop clear all request state before any callback runs, so a callback may start the
 * next request.
 */
#include "picker/portal_sampler.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "gui/qt_text.h"
#include "picker/portal_shot.h"
#include "prefs/message_texts.h"

namespace pm::gui {

namespace {

const QString kRequestIface = QStringLiteral("org.freedesktop.portal.Request");

QString NoPortalText() { return ToQ(pm::MessageTexts().Get(pm::kNoPortalKey)); }

// Where the portal puts the requests of this connection.
QString RequestPrefix(const QDBusConnection& bus) {
    // The unique bus name with its leading character dropped and dots turned into underscores:
    // ":1.42" gives "1_42".
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/").arg(sender);
}

int ToByte(double v) {
    // The negated test also sends NaN to 0; values above 1 clamp to 255, and 0.5 gives
    // lround(127.5) = 128.
    if (!(v >= 0.0)) return 0;  // NaN too
    return static_cast<int>(std::lround(std::min(v, 1.0) * 255.0));
}

}  // namespace

std::vector<std::filesystem::path> PortalScreenshotFolders() {
    std::vector<std::filesystem::path> folders;
    // Empty locations are skipped, so the list may hold fewer than three folders.
    for (const auto where :
         {QStandardPaths::PicturesLocation, QStandardPaths::TempLocation, QStandardPaths::RuntimeLocation}) {
        const QString folder = QStandardPaths::writableLocation(where);
        if (!folder.isEmpty()) folders.emplace_back(QFile::encodeName(folder).toStdString());
    }
    return folders;
}

std::uint32_t PixelFromPortalColour(double r, double g, double b) {
    return PixelFromRgb(ToByte(r), ToByte(g), ToByte(b));
}

TPortalSampler::TPortalSampler(const QDBusConnection& bus, const QString& service) : bus_(bus), service_(service) {}

// Runs before every callback and on every failure, so a later Response signal finds answer_ empty
// and is ignored.
void TPortalSampler::Drop() {
    if (listening_) {
        bus_.disconnect(service_, QString(), kRequestIface, QStringLiteral("Response"), this,
                        SLOT(OnResponse(uint, QVariantMap, QDBusMessage)));
        listening_ = false;
    }
    tokenPath_.clear();
    replyPath_.clear();
    early_.clear();
    answer_ = nullptr;
    failed_ = nullptr;
}

void TPortalSampler::Ask(QWidget* window, const QString& method, QVariantMap options, Answer answer, Failed failed) {
    // The replaced request's caller gets response 1, the same as a cancel; Drop runs first so that
    // callback sees no open request.
    if (answer_) {  // a request is still open: the new one replaces it
        const Answer old = answer_;
        Drop();
        old(1, {});
    }
    if (!bus_.isConnected()) {
        // Nothing has been stored yet, so no request is left open.
        failed(true);
        return;
    }
    answer_ = std::move(answer);
    failed_ = std::move(failed);
    // Listen to the portal's answers on every path before asking, so none
    // is lost: a current portal answers on the path built from our bus name
    // and the handle token, an older one on a path its reply names, and it
    // may answer before that reply arrives.
    const QString token = QStringLiteral("pigmenta%1").arg(++serial_);
    // serial_ grows with each request, so every token, and so every token path, differs between
    // requests of this object.
    tokenPath_ = RequestPrefix(bus_) + token;
    listening_ = bus_.connect(service_, QString(), kRequestIface, QStringLiteral("Response"), this,
                              SLOT(OnResponse(uint, QVariantMap, QDBusMessage)));

    QString parent;
    // Only under X11 is the portal given a parent window, as "x11:" plus the window id in
    // hexadecimal; elsewhere the parent stays empty.
    if (window && QGuiApplication::platformName() == QLatin1String("xcb"))
        parent = QStringLiteral("x11:%1").arg(window->window()->winId(), 0, 16);
    options.insert(QStringLiteral("handle_token"), token);
    QDBusMessage call = QDBusMessage::createMethodCall(service_, QStringLiteral("/org/freedesktop/portal/desktop"),
                                                       QStringLiteral("org.freedesktop.portal.Screenshot"), method);
    call << parent << options;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, callTimeoutMs), this);
    // The lambda compares this copy with serial_; a later Ask raises serial_, so the reply to a
    // replaced call is dropped.
    const int serial = serial_;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, serial](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (serial != serial_ || !answer_) return;  // answered or replaced meanwhile
        QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            const QString name = reply.error().name();
            // These four errors mean no portal answered at all, and callers report them with the
            // no-portal text; any other error means the portal refused the method.
            const bool nobody = name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
                                name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
                                name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
                                name == QLatin1String("org.freedesktop.DBus.Error.Disconnected");
            const Failed failed = failed_;
            Drop();
            failed(nobody);
            return;
        }
        // Older portals choose their own request path.
        replyPath_ = reply.value().path();
        // Deliver clears early_ through Drop, so the loop returns at once, and the copy keeps the
        // entry's data alive through that clearing.
        for (const Early& e : early_)
            if (e.path == replyPath_) {
                const Early answer = e;
                Deliver(answer.response, answer.results);
                return;
            }
        // Buffered answers on other paths belong to no open request, and from now on OnResponse
        // matches replyPath_ directly.
        early_.clear();
    });
}

void TPortalSampler::PickAsync(QWidget* window, std::function<void(const PickAnswer&)> done) {
    Ask(
        window, QStringLiteral("PickColor"), {},
        [done](uint response, const QVariantMap& results) {
            PickAnswer a;
            if (response == 1) {
                a.cancelled = true;
            } else if (response == 0 && results.contains(QStringLiteral("color"))) {
                double r = 0, g = 0, b = 0;
                const QVariant v = results.value(QStringLiteral("color"));
                // The colour arrives as a D-Bus structure of three doubles; a value of any other
                // shape leaves ok false and is reported as a problem.
                if (v.canConvert<QDBusArgument>()) {
                    const auto arg = v.value<QDBusArgument>();
                    arg.beginStructure();
                    arg >> r >> g >> b;
                    arg.endStructure();
                    a.ok = true;
                    a.pixel = PixelFromPortalColour(r, g, b);
                }
            }
            if (!a.ok && !a.cancelled) a.problem = QStringLiteral("The colour portal could not pick a colour.");
            done(a);
        },
        [done](bool nobody) {
            PickAnswer a;
            a.noPortal = nobody;
            a.problem = nobody ? NoPortalText() : QStringLiteral("The portal offers no colour pick.");
            done(a);
        });
}

void TPortalSampler::ScreenshotAsync(QWidget* window, std::function<void(const ShotAnswer&)> done) {
    Ask(
        window, QStringLiteral("Screenshot"),
        {{QStringLiteral("interactive"), false}, {QStringLiteral("modal"), false}},
        [done, folders = screenshotFolders](uint response, const QVariantMap& results) {
            ShotAnswer a;
            a.cancelled = response == 1;
            // What a desktop answers when its "allow screenshots?" dialog
            // was denied, or was denied before and remembered.
            a.refused = response == 2;
            const QUrl uri(results.value(QStringLiteral("uri")).toString());
            if (response == 0 && uri.isLocalFile()) {
                // The file was written for this request only: read it, then
                // remove it whatever the pick does next, but only where it
                // is plainly the portal's screenshot.
                const QString file = uri.toLocalFile();
                a.image = QImage(file).convertToFormat(QImage::Format_RGB32);
                // Removal is tried even when the image fails to load; IsPortalScreenshot decides
                // whether the file is touched at all.
                pm::RemovePortalScreenshot(QFile::encodeName(file).toStdString(), folders);
                a.ok = !a.image.isNull();
            }
            if (!a.ok && !a.cancelled) a.problem = QStringLiteral("The portal gave no screenshot.");
            done(a);
        },
        [done](bool nobody) {
            ShotAnswer a;
            a.problem = nobody ? NoPortalText() : QStringLiteral("The portal gave no screenshot.");
            done(a);
        });
}

void TPortalSampler::OnResponse(uint response, const QVariantMap& results, const QDBusMessage& message) {
    // Signals that arrive with no open request are ignored.
    if (!answer_) return;
    const QString path = message.path();
    if (path == tokenPath_ || (!replyPath_.isEmpty() && path == replyPath_)) {
        Deliver(response, results);
        return;
    }
    // Before the reply, any of our own request paths may turn out to be it.
    if (replyPath_.isEmpty() && path.startsWith(RequestPrefix(bus_))) early_.push_back({path, response, results});
}

void TPortalSampler::Deliver(uint response, const QVariantMap& results) {
    // Copied because Drop clears answer_, and the callback may set it again by starting a new
    // request.
    const Answer answer = answer_;
    Drop();
    answer(response, results);
}

}  // namespace pm::gui

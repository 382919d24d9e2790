#include "picker/portal_sampler.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusObjectPath>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "main/qt_text.h"
#include "prefs/message_texts.h"

namespace pm::gui {

namespace {

const QString kRequestIface = QStringLiteral("org.freedesktop.portal.Request");

QString NoPortalText() { return ToQ(pm::MessageTexts().Get(pm::kNoPortalKey)); }

int ToByte(double v) {
    if (!(v >= 0.0)) return 0;  // NaN too
    return static_cast<int>(std::lround(std::min(v, 1.0) * 255.0));
}

}  // namespace

std::uint32_t PixelFromPortalColour(double r, double g, double b) {
    return PixelFromRgb(ToByte(r), ToByte(g), ToByte(b));
}

TPortalSampler::TPortalSampler(const QDBusConnection& bus, const QString& service)
    : bus_(bus), service_(service) {}

void TPortalSampler::Listen(const QString& path) {
    if (path == requestPath_) return;
    if (!requestPath_.isEmpty())
        bus_.disconnect(service_, requestPath_, kRequestIface, QStringLiteral("Response"), this,
                        SLOT(OnResponse(uint, QVariantMap)));
    requestPath_ = path;
    bus_.connect(service_, requestPath_, kRequestIface, QStringLiteral("Response"), this,
                 SLOT(OnResponse(uint, QVariantMap)));
}

void TPortalSampler::Finish(const PickAnswer& a) {
    if (!requestPath_.isEmpty()) {
        bus_.disconnect(service_, requestPath_, kRequestIface, QStringLiteral("Response"), this,
                        SLOT(OnResponse(uint, QVariantMap)));
        requestPath_.clear();
    }
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done(a);
}

void TPortalSampler::PickAsync(QWidget* window, std::function<void(const PickAnswer&)> done) {
    if (done_) {  // a pick is still open: the new request replaces it
        PickAnswer cancelled;
        cancelled.cancelled = true;
        Finish(cancelled);
    }
    done_ = std::move(done);
    if (!bus_.isConnected()) {
        PickAnswer a;
        a.problem = NoPortalText();
        Finish(a);
        return;
    }
    // Listen on the request path before asking, so an early answer is not
    // lost: the portal builds it from our bus name and the handle token.
    const QString token = QStringLiteral("pigmenta%1").arg(++serial_);
    QString sender = bus_.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    Listen(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

    QString parent;
    if (window && QGuiApplication::platformName() == QLatin1String("xcb"))
        parent = QStringLiteral("x11:%1").arg(window->window()->winId(), 0, 16);
    QDBusMessage call = QDBusMessage::createMethodCall(service_, QStringLiteral("/org/freedesktop/portal/desktop"),
                                                       QStringLiteral("org.freedesktop.portal.Screenshot"),
                                                       QStringLiteral("PickColor"));
    call << parent << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, callTimeoutMs), this);
    const int serial = serial_;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, serial](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (serial != serial_ || !done_) return;  // answered or replaced meanwhile
        QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            PickAnswer a;
            a.problem = NoPortalText();
            Finish(a);
            return;
        }
        // Older portals choose their own request path.
        Listen(reply.value().path());
    });
}

void TPortalSampler::OnResponse(uint response, const QVariantMap& results) {
    if (!done_) return;
    PickAnswer a;
    if (response == 1) {
        a.cancelled = true;
    } else if (response == 0 && results.contains(QStringLiteral("color"))) {
        double r = 0, g = 0, b = 0;
        const QVariant v = results.value(QStringLiteral("color"));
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
    Finish(a);
}

}  // namespace pm::gui

// The Wayland sampler. Wayland gives applications no way to read the screen,
// so the pick goes through the desktop portal's colour pick
// (org.freedesktop.portal.Screenshot.PickColor): the portal lets the user
// click a point and answers with its colour, asynchronously, on the
// org.freedesktop.portal.Request object it names.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QVariantMap>

#include <filesystem>
#include <vector>

#include "picker/screen_sampler.h"

namespace pm::gui {

// Where portals write their screenshots: the user's pictures folder, the
// temporary folder and the runtime folder (where the document portal
// serves files).
std::vector<std::filesystem::path> PortalScreenshotFolders();

// The portal's colour, three doubles 0..1, as a pixel value (red low byte).
std::uint32_t PixelFromPortalColour(double r, double g, double b);

class TPortalSampler : public QObject, public ScreenSampler {
    Q_OBJECT
public:
    explicit TPortalSampler(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                            const QString& service = QStringLiteral("org.freedesktop.portal.Desktop"));

    QString Name() const override { return QStringLiteral("portal"); }
    bool IsAsync() const override { return true; }
    std::uint32_t SampleUnderPointer(QPoint*) override { return kUnreadablePixel; }
    QImage Around(QPoint, int) override { return {}; }
    void PickAsync(QWidget* window, std::function<void(const PickAnswer&)> done) override;
    // A non-interactive Screenshot through the portal; the file it wrote is
    // read at once, then removed when it is an image file below one of
    // `screenshotFolders` (see IsPortalScreenshot).
    void ScreenshotAsync(QWidget* window, std::function<void(const ShotAnswer&)> done) override;
    std::vector<std::filesystem::path> screenshotFolders = PortalScreenshotFolders();

    // How long the portal may take to accept the request (not the pick).
    int callTimeoutMs = 5000;

private slots:
    void OnResponse(uint response, const QVariantMap& results, const QDBusMessage& message);

private:
    // One request of the Screenshot interface: `method` with the options,
    // answered once through `answer` (response, results) or, when the call
    // itself fails, `failed` (true: nobody owns the portal's name).
    using Answer = std::function<void(uint, const QVariantMap&)>;
    using Failed = std::function<void(bool noPortal)>;
    void Ask(QWidget* window, const QString& method, QVariantMap options, Answer answer, Failed failed);
    void Drop();
    void Deliver(uint response, const QVariantMap& results);

    QDBusConnection bus_;
    QString service_;
    bool listening_ = false;
    // The request's path as built from the handle token, and the one the
    // portal's reply names (older portals choose their own); empty until the
    // reply came.
    QString tokenPath_, replyPath_;
    // An answer on a path of ours that came before the reply: an older
    // portal may answer before its reply has named the path.
    struct Early {
        QString path;
        uint response = 0;
        QVariantMap results;
    };
    std::vector<Early> early_;
    Answer answer_;
    Failed failed_;
    int serial_ = 0;
};

}  // namespace pm::gui

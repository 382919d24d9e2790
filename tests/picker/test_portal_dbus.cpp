// The portal sampler against a stand-in portal on a private session bus
// (the test runs under dbus-run-session): the request path built from the
// handle token, the Response signal with its colour, a cancelled pick, an
// older portal that names its own request path, and no portal at all; the
// screenshot fallback and which of the files it names it removes.
#include "picker/portal_sampler.h"

#include <QColor>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

const QString kService = QStringLiteral("org.pigmenta.test.Portal");

class StandInPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    explicit StandInPortal(QDBusConnection bus) : bus_(bus) {}
    uint response = 0;
    double r = 0, g = 0, b = 0;
    bool ownPath = false;      // answer on a path of its own, as older portals do
    bool answerFirst = false;  // send the answer before the reply
    QString lastParent;
    QString shotUri;  // what Screenshot answers

public slots:
    QDBusObjectPath PickColor(const QString& parent, const QVariantMap& options, const QDBusMessage& call) {
        lastParent = parent;
        QDBusArgument colour;
        colour.beginStructure();
        colour << r << g << b;
        colour.endStructure();
        QVariantMap results;
        if (response == 0) results.insert(QStringLiteral("color"), QVariant::fromValue(colour));
        return Answer(options, call, results);
    }
    QDBusObjectPath Screenshot(const QString&, const QVariantMap& options, const QDBusMessage& call) {
        return Answer(options, call, {{QStringLiteral("uri"), shotUri}});
    }

private:
    // The request's path, and a moment later the Response signal on it.
    QDBusObjectPath Answer(const QVariantMap& options, const QDBusMessage& call, const QVariantMap& results) {
        QString sender = call.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = ownPath ? QStringLiteral("/org/freedesktop/portal/desktop/request/%1/own").arg(sender)
                                     : QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                           .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        const auto answer = [this, path, results] {
            QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                             QStringLiteral("Response"));
            signal << response << (response == 0 ? results : QVariantMap());
            bus_.send(signal);
        };
        // An older portal may answer before its reply has named the path:
        // the answer then reaches the caller first.
        if (answerFirst)
            answer();
        else
            QTimer::singleShot(20, this, answer);
        return QDBusObjectPath(path);
    }

    QDBusConnection bus_;
};

class Portal : public testing::Test {
protected:
    QDBusConnection portalSide = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
    StandInPortal portal{portalSide};

    void SetUp() override {
        ASSERT_TRUE(portalSide.isConnected()) << "run under dbus-run-session";
        ASSERT_TRUE(portalSide.registerService(kService));
        ASSERT_TRUE(portalSide.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                              QDBusConnection::ExportAllSlots));
    }
    void TearDown() override {
        portalSide.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        portalSide.unregisterService(kService);
    }

    // Starts a pick and waits (at most ten seconds) for its answer.
    static bool Pick(pm::gui::TPortalSampler& sampler, pm::gui::ScreenSampler::PickAnswer& got) {
        bool answered = false;
        sampler.PickAsync(nullptr, [&](const pm::gui::ScreenSampler::PickAnswer& a) {
            answered = true;
            got = a;
        });
        QElapsedTimer t;
        t.start();
        while (!answered && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return answered;
    }
};

TEST_F(Portal, AnswerWithAColourGivesThePixel) {
    portal.r = 128 / 255.0;
    portal.g = 64 / 255.0;
    portal.b = 192 / 255.0;
    pm::gui::TPortalSampler sampler(QDBusConnection::sessionBus(), kService);
    pm::gui::ScreenSampler::PickAnswer got;
    ASSERT_TRUE(Pick(sampler, got));
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.pixel, pm::PixelFromRgb(128, 64, 192));
    // A second pick works the same way on a fresh request.
    portal.r = 1.0;
    portal.g = portal.b = 0.0;
    ASSERT_TRUE(Pick(sampler, got));
    EXPECT_EQ(got.pixel, pm::PixelFromRgb(255, 0, 0));
}

TEST_F(Portal, OlderPortalOnItsOwnRequestPath) {
    portal.ownPath = true;
    portal.g = 1.0;
    pm::gui::TPortalSampler sampler(QDBusConnection::sessionBus(), kService);
    pm::gui::ScreenSampler::PickAnswer got;
    ASSERT_TRUE(Pick(sampler, got));
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.pixel, pm::PixelFromRgb(0, 255, 0));
    // Its answer may come before its reply names the path; it still counts.
    portal.answerFirst = true;
    portal.b = 1.0;
    ASSERT_TRUE(Pick(sampler, got));
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.pixel, pm::PixelFromRgb(0, 255, 255));
}

TEST_F(Portal, CancelledAndFailedPicks) {
    pm::gui::TPortalSampler sampler(QDBusConnection::sessionBus(), kService);
    pm::gui::ScreenSampler::PickAnswer got;
    portal.response = 1;
    ASSERT_TRUE(Pick(sampler, got));
    EXPECT_FALSE(got.ok);
    EXPECT_TRUE(got.cancelled);
    portal.response = 2;
    ASSERT_TRUE(Pick(sampler, got));
    EXPECT_FALSE(got.ok);
    EXPECT_FALSE(got.cancelled);
    EXPECT_FALSE(got.problem.isEmpty());
}

// The screenshot is read, and its file removed only where it is an image in
// a folder the portal writes to; a file elsewhere, or one that is no image,
// stays whatever the answer names.
TEST_F(Portal, ScreenshotRemovesOnlyTheImageItWroteForUs) {
    const pm::test::TempDir tmp;
    const auto shots = tmp.path() / "shots", other = tmp.path() / "other";
    std::filesystem::create_directories(shots);
    std::filesystem::create_directories(other);
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    const QString inside = QString::fromStdString((shots / "shot.png").string());
    const QString outside = QString::fromStdString((other / "keep.png").string());
    ASSERT_TRUE(image.save(inside, "PNG"));
    ASSERT_TRUE(image.save(outside, "PNG"));
    tmp.Write("shots/notes.png", "not an image");

    pm::gui::TPortalSampler sampler(QDBusConnection::sessionBus(), kService);
    sampler.screenshotFolders = {shots};
    const auto shoot = [&](const QString& file) {
        portal.shotUri = QUrl::fromLocalFile(file).toString();
        bool answered = false;
        pm::gui::ScreenSampler::ShotAnswer got;
        sampler.ScreenshotAsync(nullptr, [&](const pm::gui::ScreenSampler::ShotAnswer& a) {
            answered = true;
            got = a;
        });
        QElapsedTimer t;
        t.start();
        while (!answered && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_TRUE(answered) << file.toStdString();
        return got;
    };
    const auto taken = shoot(inside);
    EXPECT_TRUE(taken.ok);
    EXPECT_EQ(taken.image.size(), QSize(4, 3));
    EXPECT_FALSE(std::filesystem::exists(shots / "shot.png"));
    EXPECT_TRUE(shoot(outside).ok);  // read, but not ours to remove
    EXPECT_TRUE(std::filesystem::exists(other / "keep.png"));
    EXPECT_FALSE(shoot(QString::fromStdString((shots / "notes.png").string())).ok);
    EXPECT_TRUE(std::filesystem::exists(shots / "notes.png"));
}

// 1 is the user's cancel; 2 is what a desktop answers when screenshots were
// denied, the one case where the user has something to allow.
TEST_F(Portal, ScreenshotCancelledOrRefused) {
    pm::gui::TPortalSampler sampler(QDBusConnection::sessionBus(), kService);
    for (const uint response : {1u, 2u}) {
        portal.response = response;
        bool answered = false;
        pm::gui::ScreenSampler::ShotAnswer got;
        sampler.ScreenshotAsync(nullptr, [&](const pm::gui::ScreenSampler::ShotAnswer& a) {
            answered = true;
            got = a;
        });
        QElapsedTimer t;
        t.start();
        while (!answered && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ASSERT_TRUE(answered) << response;
        EXPECT_FALSE(got.ok) << response;
        EXPECT_EQ(got.cancelled, response == 1) << response;
        EXPECT_EQ(got.refused, response == 2) << response;
    }
}

TEST_F(Portal, NobodyOwningThePortalNameIsSaid) {
    pm::gui::TPortalSampler sampler(QDBusConnection::sessionBus(), QStringLiteral("org.pigmenta.test.Nobody"));
    pm::gui::ScreenSampler::PickAnswer got;
    ASSERT_TRUE(Pick(sampler, got));
    EXPECT_FALSE(got.ok);
    EXPECT_FALSE(got.cancelled);
    EXPECT_EQ(got.problem, QStringLiteral("No colour portal answered."));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "test_portal_dbus.moc"

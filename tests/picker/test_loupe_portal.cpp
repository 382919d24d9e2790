/*
 * Tests the picking loupe and two portal-sampler pieces without a desktop. Placement is checked
 * against a screen rectangle, the hand-drawn picture against a QPainter rendering of the same
 * pixels read from a fake sampler, portal colour doubles against channel bytes, and a sampler on
 * an unconnected bus against its failure answer and its message text.
 */
#include "picker/qt_loupe.h"

#include <QDBusConnection>
#include <QPainter>

#include <gtest/gtest.h>

#include "picker/portal_sampler.h"
#include "picker/screen_sampler.h"
#include "prefs/message_texts.h"
#include "tests/support/fake_sampler.h"

namespace {

using pm::gui::TPickLoupe;

TEST(Loupe, StandsBesideThePointerNeverUnderIt) {
    const QRect screen(0, 0, 1920, 1080);
    const QSize size(TPickLoupe::kSide, TPickLoupe::kSide);
    const QPoint pointers[] = {{0, 0}, {960, 540}, {1919, 1079}, {1919, 0}, {0, 1079}, {1800, 500}, {500, 1000}};
    // The pointers include the centre, all four corners and points near the right and bottom
    // edges, so placements that would run off screen are covered.
    for (const QPoint p : pointers) {
        const QRect loupe(TPickLoupe::Place(p, size, screen), size);
        // Off the pointer and off the square the loupe magnifies.
        const QRect read(p - QPoint(TPickLoupe::kRadius, TPickLoupe::kRadius),
                         QSize(2 * TPickLoupe::kRadius + 1, 2 * TPickLoupe::kRadius + 1));
        EXPECT_FALSE(loupe.intersects(read)) << p.x() << "," << p.y();
        EXPECT_TRUE(screen.contains(loupe)) << p.x() << "," << p.y();
    }
    // Away from the edges the loupe sits kGap to the right of and below the pointer on both axes.
    EXPECT_EQ(TPickLoupe::Place({100, 100}, size, screen), QPoint(100 + TPickLoupe::kGap, 100 + TPickLoupe::kGap));
}

// The picture is drawn by hand for speed; it must be what a painter draws:
// the pixels magnified inside a black border, the middle one framed.
TEST(Loupe, PictureIsWhatAPainterDraws) {
    QImage desktop(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) desktop.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) & 0xFF));
    pm::gui::TFakeSampler fake;
    fake.desktop = desktop;
    for (const int zoom : {4, 8, 16}) {
        TPickLoupe loupe;
        loupe.SetSource(&fake);
        loupe.SetZoom(zoom);
        // Pointer and sample point are both (30, 20), so the framed middle square must be desktop
        // pixel (30, 20).
        loupe.UpdateNow({30, 20}, {30, 20});
        const QImage& pixels = loupe.Pixels();
        QImage expected(loupe.size(), QImage::Format_RGB32);
        QPainter p(&expected);
        p.fillRect(expected.rect(), Qt::black);
        p.drawImage(QRect(1, 1, expected.width() - 2, expected.height() - 2), pixels);
        // r indexes the middle pixel of the sample, so its magnified square starts r times zoom
        // past the one-pixel border.
        const int r = pixels.width() / 2;
        const QRect centre(1 + r * zoom, 1 + r * zoom, zoom, zoom);
        p.setPen(Qt::black);
        p.drawRect(centre.adjusted(-2, -2, 1, 1));
        p.setPen(Qt::white);
        p.drawRect(centre.adjusted(-1, -1, 0, 0));
        p.end();
        EXPECT_EQ(loupe.Picture(), expected) << "zoom " << zoom;
        EXPECT_EQ(loupe.Picture().pixelColor(centre.center()), desktop.pixelColor(30, 20)) << "zoom " << zoom;
        loupe.Stop();
    }
}

TEST(PortalColour, DoublesBecomeChannelBytes) {
    EXPECT_EQ(pm::gui::PixelFromPortalColour(1.0, 0.0, 0.0), pm::PixelFromRgb(255, 0, 0));
    EXPECT_EQ(pm::gui::PixelFromPortalColour(128 / 255.0, 64 / 255.0, 192 / 255.0), pm::PixelFromRgb(128, 64, 192));
    // Out of range or not a number: clamped, never wrapped.
    EXPECT_EQ(pm::gui::PixelFromPortalColour(1.5, -0.2, std::nan("")), pm::PixelFromRgb(255, 0, 0));
}

TEST(PortalSampler, NoBusMeansNoPortalAnswered) {
    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/pigmenta-bus"), QStringLiteral("none"));
    ASSERT_FALSE(none.isConnected());
    pm::gui::TPortalSampler portal(none);
    EXPECT_TRUE(portal.IsAsync());
    bool answered = false;
    pm::gui::ScreenSampler::PickAnswer got;
    portal.PickAsync(nullptr, [&](const pm::gui::ScreenSampler::PickAnswer& a) {
        answered = true;
        got = a;
    });
    // The callback has already run when PickAsync returns, so with no bus the failure is reported
    // at once.
    EXPECT_TRUE(answered);
    EXPECT_FALSE(got.ok);
    EXPECT_FALSE(got.cancelled);
    EXPECT_EQ(got.problem, QStringLiteral("No colour portal answered."));
    // The words follow the active language.
    pm::MessageTexts().Set(pm::kNoPortalKey, "Kein Farbportal hat geantwortet.");
    portal.PickAsync(nullptr, [&](const pm::gui::ScreenSampler::PickAnswer& a) { got = a; });
    // Reset right after the call so later tests see English again; the answer was captured before
    // the reset.
    pm::MessageTexts().ResetToEnglish();
    EXPECT_EQ(got.problem, QStringLiteral("Kein Farbportal hat geantwortet."));
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

}  // namespace

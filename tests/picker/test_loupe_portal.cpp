#include "picker/qt_loupe.h"

#include <QDBusConnection>

#include <gtest/gtest.h>

#include "picker/portal_sampler.h"
#include "prefs/message_texts.h"

namespace {

using pm::gui::TPickLoupe;

TEST(Loupe, StandsBesideThePointerNeverUnderIt) {
    const QRect screen(0, 0, 1920, 1080);
    const QSize size(TPickLoupe::kSide, TPickLoupe::kSide);
    const QPoint pointers[] = {{0, 0}, {960, 540}, {1919, 1079}, {1919, 0}, {0, 1079}, {1800, 500}, {500, 1000}};
    for (const QPoint p : pointers) {
        const QRect loupe(TPickLoupe::Place(p, size, screen), size);
        // Off the pointer and off the square the loupe magnifies.
        const QRect read(p - QPoint(TPickLoupe::kRadius, TPickLoupe::kRadius),
                         QSize(2 * TPickLoupe::kRadius + 1, 2 * TPickLoupe::kRadius + 1));
        EXPECT_FALSE(loupe.intersects(read)) << p.x() << "," << p.y();
        EXPECT_TRUE(screen.contains(loupe)) << p.x() << "," << p.y();
    }
    EXPECT_EQ(TPickLoupe::Place({100, 100}, size, screen), QPoint(100 + TPickLoupe::kGap, 100 + TPickLoupe::kGap));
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
    EXPECT_TRUE(answered);
    EXPECT_FALSE(got.ok);
    EXPECT_FALSE(got.cancelled);
    EXPECT_EQ(got.problem, QStringLiteral("No colour portal answered."));
    // The words follow the active language.
    pm::MessageTexts().Set(pm::kNoPortalKey, "Kein Farbportal hat geantwortet.");
    portal.PickAsync(nullptr, [&](const pm::gui::ScreenSampler::PickAnswer& a) { got = a; });
    pm::MessageTexts().ResetToEnglish();
    EXPECT_EQ(got.problem, QStringLiteral("Kein Farbportal hat geantwortet."));
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

}  // namespace

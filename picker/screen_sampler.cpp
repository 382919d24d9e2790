/*
 * Holds the one process-wide ScreenSampler and builds it for the running platform, and implements
 * the shared sampling helpers along with two samplers: one over a fixed image and one through Qt's
 * screen grab. sampler() makes the platform's choice on first use and registers a post routine
 * that destroys it with the application object; SetSampler swaps it out. SampleSquare is built
 * only on the virtual SampleUnderPointer, Around and DeviceBounds, so every sampler gets averaging
 * by providing those. CutAround is the common way to turn a picture into a grey-padded loupe
 * square, and points outside any picture read as kUnreadablePixel.
 */
#include "picker/screen_sampler.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <vector>

#include "picker/pick_options.h"
#include "picker/portal_sampler.h"
#ifdef PIGMENTA_HAVE_XCB
#include "picker/x11_sampler.h"
#endif

namespace pm::gui {

namespace {

// A function-local static, so the holder exists at first use whatever the order of static
// initialisation.
std::unique_ptr<ScreenSampler>& Current() {
    static std::unique_ptr<ScreenSampler> s;
    return s;
}

// No screen to read at all (for example a headless run): every pixel is
// unreadable.
class TNullSampler : public ScreenSampler {
public:
    QString Name() const override { return QStringLiteral("none"); }
    std::uint32_t SampleUnderPointer(QPoint* where) override {
        // The pointer position is still reported, so a loupe can follow it even though nothing is
        // read.
        if (where) *where = QCursor::pos();
        return kUnreadablePixel;
    }
    QImage Around(QPoint, int) override { return {}; }
};

// Any one of the three signs counts as a Wayland session.
bool WaylandSession() {
    // Qt may run through XWayland in a Wayland session; the X server there
    // shows only X clients, so the portal is the one way to read the screen.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
}

std::uint32_t PixelOf(const QImage& img, QPoint p) {
    // valid() rejects points outside the image, and every point of a null image, before pixel()
    // would read out of range.
    if (!img.valid(p)) return kUnreadablePixel;
    const QRgb c = img.pixel(p);
    return PixelFromRgb(qRed(c), qGreen(c), qBlue(c));
}

}  // namespace

ScreenSampler& sampler() {
    auto& s = Current();
    // Built lazily; after SetSampler with an empty pointer, the next call makes the platform's
    // sampler again.
    if (!s) {
        s = MakePlatformSampler();
        // Gone with the application object: the portal sampler's bus
        // connection must not outlive it.
        static const bool once = [] {
            qAddPostRoutine([] { Current().reset(); });
            return true;
        }();
        (void)once;
    }
    return *s;
}

void SetSampler(std::unique_ptr<ScreenSampler> s) { Current() = std::move(s); }

std::unique_ptr<ScreenSampler> MakePlatformSampler() {
    // Wayland is checked before xcb, because under XWayland the platform name is xcb but the X
    // server shows only X clients.
    if (WaylandSession()) return std::make_unique<TPortalSampler>();
#ifdef PIGMENTA_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // When Open returns null, the choice falls through to the checks below.
        if (auto x = TX11Sampler::Open()) return x;
    }
#endif
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || !QGuiApplication::primaryScreen())
        return std::make_unique<TNullSampler>();
    return std::make_unique<TQtScreenSampler>();
}

QImage CutAround(const QImage& source, QPoint origin, QPoint centre, int radius) {
    // The square's edge: radius 2 gives 5.
    const int side = 2 * radius + 1;
    QImage out(side, side, QImage::Format_RGB32);
    // Grey stays in every cell whose source pixel lies outside the picture.
    out.fill(QColor(128, 128, 128));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Maps an output cell to source coordinates. With centre (100,50), radius 2 and origin
            // (96,48), cell (0,0) reads source (2,0).
            const QPoint p = centre + QPoint(x - radius, y - radius) - origin;
            // Alpha is forced opaque whatever the source format holds.
            if (source.valid(p)) out.setPixel(x, y, source.pixel(p) | 0xFF000000u);
        }
    }
    return out;
}

std::uint32_t ScreenSampler::SampleSquare(QPoint* where, int side) {
    QPoint at;
    const std::uint32_t one = SampleUnderPointer(&at);
    if (where) *where = at;
    // Side 1, or an unreadable centre, returns the single reading unchanged.
    if (side <= 1 || one == kUnreadablePixel) return one;
    // Side 3 gives radius 1 and side 5 gives radius 2; an even side such as 4 also gives radius 2,
    // which is a 5×5 square.
    const int radius = side / 2;
    const QImage square = Around(at, radius);
    // Without a loupe square the centre pixel alone is the answer.
    if (square.isNull()) return one;
    const QRect bounds = DeviceBounds();
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(side * side));
    for (int y = 0; y < square.height(); ++y) {
        for (int x = 0; x < square.width(); ++x) {
            const QPoint p = at + QPoint(x - radius, y - radius);
            // Empty bounds mean unknown, so every cell counts. Otherwise the grey cells off the
            // readable area are left out of the mean.
            if (!bounds.isEmpty() && !bounds.contains(p)) continue;
            const QRgb c = square.pixel(x, y);
            pixels.push_back(PixelFromRgb(qRed(c), qGreen(c), qBlue(c)));
        }
    }
    return AveragePixels(pixels);
}

bool ScreenSampler::MovePointer(QPoint delta) {
    // Reports true whether or not the platform actually moved the pointer.
    QCursor::setPos(QCursor::pos() + delta);
    return true;
}

// ---- still picture ------------------------------------------------------------

TStillSampler::TStillSampler(QImage img) : image(std::move(img)), point(image.rect().center()) {}

std::uint32_t TStillSampler::SampleUnderPointer(QPoint* where) {
    // For a still picture, image pixels are the device coordinates.
    if (where) *where = point;
    return PixelOf(image, point);
}

QImage TStillSampler::Around(QPoint devicePoint, int radius) {
    // The image is the whole desktop from its own corner, so its origin is (0,0).
    return CutAround(image, QPoint(0, 0), devicePoint, radius);
}

bool TStillSampler::MovePointer(QPoint delta) {
    const QRect r = image.rect();
    // Clamps the point into the image. std::max keeps the upper bound from falling below the lower
    // one for an empty image, where right() is left() minus one. For example, x 0 with delta -5
    // stays at 0.
    point = QPoint(std::clamp(point.x() + delta.x(), r.left(), std::max(r.left(), r.right())),
                   std::clamp(point.y() + delta.y(), r.top(), std::max(r.top(), r.bottom())));
    return true;
}

// ---- Qt screen grab ---------------------------------------------------------

std::uint32_t TQtScreenSampler::SampleUnderPointer(QPoint* where) {
    const QPoint pos = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(pos);
    // No screen under the pointer: unreadable, and `where` is left as it was.
    if (!screen) return kUnreadablePixel;
    const QPoint local = pos - screen->geometry().topLeft();
    const qreal dpr = screen->devicePixelRatio();
    // A logical offset scaled to device pixels. A screen at (0,0) with ratio 2 and the cursor at
    // (100,50) gives where (200,100).
    if (where) *where = screen->geometry().topLeft() + local * dpr;
    const QImage img = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    return PixelOf(img, QPoint(0, 0));
}

QImage TQtScreenSampler::Around(QPoint devicePoint, int radius) {
    // The screen is found from the current cursor, not from devicePoint.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) return {};
    const qreal dpr = screen->devicePixelRatio();
    const QPoint topLeft = screen->geometry().topLeft();
    // Grab the logical square that covers the device square, then cut.
    const QPoint logical = topLeft + (devicePoint - topLeft) / dpr;
    // The logical radius is rounded down, plus one pixel so the grab still covers the device
    // square. Radius 7 at ratio 2 gives 3 + 1 = 4, a 9-pixel grab.
    const int r = static_cast<int>(radius / dpr) + 1;
    const QPoint local = logical - topLeft - QPoint(r, r);
    QImage img = screen->grabWindow(0, local.x(), local.y(), 2 * r + 1, 2 * r + 1).toImage();
    if (img.isNull()) return {};
    // The grab's top-left in device coordinates, so that CutAround lines its pixels up with
    // devicePoint.
    const QPoint originDevice = topLeft + local * dpr;
    return CutAround(img, originDevice, devicePoint, radius);
}

}  // namespace pm::gui

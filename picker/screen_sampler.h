// Reading the screen under the pointer, behind one small interface with one
// implementation per platform, chosen at run time:
//   X11      the pointer and one pixel of the root window, in device pixels
//   Wayland  the desktop portal's colour pick (applications may not read the
//            screen there): asynchronous, answered once per press
//   other    Qt's grab of the one pixel of the screen under the pointer
// Tests install a fake one (tests/support/fake_sampler.h).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "picker/pick_text.h"

class QWidget;

namespace pm::gui {

class ScreenSampler {
public:
    virtual ~ScreenSampler() = default;

    // Short name for reports ("x11", "portal", "qt", "fake", "none").
    virtual QString Name() const = 0;

    // True when this sampler cannot follow the pointer and picks through a
    // one-shot request (PickAsync) instead.
    virtual bool IsAsync() const { return false; }

    // Pointer position in device pixels (the whole desktop's coordinates) and
    // the pixel under it, red in the low byte; kUnreadablePixel when the pixel
    // cannot be read. `where` may be null.
    virtual std::uint32_t SampleUnderPointer(QPoint* where) = 0;

    // The (2*radius+1) square of pixels centred on a device point, for the
    // loupe; pixels off the screen are grey. A null image when unreadable.
    virtual QImage Around(QPoint devicePoint, int radius) = 0;

    // The device rectangle that can be read; empty when not known.
    virtual QRect DeviceBounds() const { return {}; }

    // The mean colour of the side x side square centred under the pointer
    // (side 1: the one pixel); pixels off the screen do not count.
    virtual std::uint32_t SampleSquare(QPoint* where, int side);

    // Moves the pointer by a number of device pixels (the picker's arrow
    // keys); false where the platform does not let a program move it.
    virtual bool MovePointer(QPoint delta);

    // Shows the loupe's picture with its top-left at a device point in a
    // window of the platform's own, which costs no round trips to the window
    // system on a move, as a toolkit window does; false where there is none
    // (the loupe is then a toolkit window).
    virtual bool ShowLoupe(const QImage& /*picture*/, QPoint /*topLeft*/) { return false; }
    virtual void HideLoupe() {}

    // One-shot pick for asynchronous samplers: `done` runs later on the
    // window thread with the picked pixel, or with ok == false.
    struct PickAnswer {
        bool ok = false;
        bool cancelled = false;  // the user dismissed the pick: nothing changes
        bool noPortal = false;   // nobody answers on the bus at all; otherwise a
                                 // failed pick may still be had from a screenshot
        std::uint32_t pixel = 0;
        QString problem;  // why, for reports; the window shows its own text
    };
    virtual void PickAsync(QWidget* /*window*/, std::function<void(const PickAnswer&)> done) {
        PickAnswer a;
        a.noPortal = true;
        a.problem = QStringLiteral("This screen cannot be read.");
        done(a);
    }

    // One still picture of the whole desktop, for picking from it where the
    // colour pick is missing: `done` runs later with the image or a problem.
    struct ShotAnswer {
        bool ok = false;
        bool cancelled = false;
        bool refused = false;  // the desktop said no: the user must allow screenshots
        QImage image;
        QString problem;
    };
    virtual void ScreenshotAsync(QWidget* /*window*/, std::function<void(const ShotAnswer&)> done) {
        ShotAnswer a;
        a.problem = QStringLiteral("This screen cannot be read.");
        done(a);
    }
};

// The process-wide sampler; made for the running platform at first use.
ScreenSampler& sampler();
// Replaces it (tests); an empty pointer goes back to the platform's choice.
void SetSampler(std::unique_ptr<ScreenSampler> s);
// The platform's sampler: X11, the Wayland portal, or Qt's screen grab.
std::unique_ptr<ScreenSampler> MakePlatformSampler();

// A still picture standing for the desktop, with a point of its own instead
// of the pointer: the screenshot a picker picks from where the live screen
// cannot be read.
class TStillSampler : public ScreenSampler {
public:
    explicit TStillSampler(QImage image);
    QImage image;
    QPoint point;

    QString Name() const override { return QStringLiteral("still"); }
    std::uint32_t SampleUnderPointer(QPoint* where) override;
    QImage Around(QPoint devicePoint, int radius) override;
    QRect DeviceBounds() const override { return image.rect(); }
    bool MovePointer(QPoint delta) override;
};

// Qt's grab of one pixel; serves platforms without a sampler of their own.
class TQtScreenSampler : public ScreenSampler {
public:
    QString Name() const override { return QStringLiteral("qt"); }
    std::uint32_t SampleUnderPointer(QPoint* where) override;
    QImage Around(QPoint devicePoint, int radius) override;
};

// Grey fill and the pixels of `source` that fall inside a square centred on
// `centre` (used by the samplers that read a picture).
QImage CutAround(const QImage& source, QPoint sourceOrigin, QPoint centre, int radius);

}  // namespace pm::gui

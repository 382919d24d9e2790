// The X11 sampler: asks the server for the pointer position and for one pixel
// of the root window as a 1x1 image, on a connection of its own. Root window
// coordinates are device pixels, so high-DPI scaling does not enter; with
// several X screens the one holding the pointer is read.
#pragma once

#include <memory>
#include <vector>

#include "picker/screen_sampler.h"
#include "picker/x11_pixels.h"

struct xcb_connection_t;

namespace pm::gui {

class TX11Sampler : public ScreenSampler {
public:
    // Connects to `display` (null: $DISPLAY); null when there is no X server
    // or its screens are not TrueColor.
    static std::unique_ptr<TX11Sampler> Open(const char* display = nullptr);
    ~TX11Sampler() override;

    QString Name() const override { return QStringLiteral("x11"); }
    std::uint32_t SampleUnderPointer(QPoint* where) override;
    QImage Around(QPoint devicePoint, int radius) override;
    QRect DeviceBounds() const override {
        return screens_.empty() ? QRect() : QRect(0, 0, screens_[current_].width, screens_[current_].height);
    }
    // An override-redirect window on the sampler's own connection: moving and
    // filling it is three requests and no reply.
    bool ShowLoupe(const QImage& picture, QPoint topLeft) override;
    void HideLoupe() override;
    // A relative warp on the server: root coordinates are device pixels, so a
    // step is one screen pixel at every scale factor.
    bool MovePointer(QPoint delta) override;

private:
    struct Screen {
        std::uint32_t root = 0;
        int width = 0;
        int height = 0;
        std::uint8_t depth = 0;
        x11::PixelLayout layout;
    };
    TX11Sampler() = default;
    bool Pointer(QPoint& at, std::size_t& screen);

    xcb_connection_t* conn_ = nullptr;
    std::vector<Screen> screens_;
    std::size_t current_ = 0;  // the screen that last held the pointer
    // The loupe's window, its screen and what it shows.
    std::uint32_t loupe_ = 0;
    std::uint32_t loupeGc_ = 0;
    std::size_t loupeScreen_ = 0;
    QRect loupePlace_;
    bool loupeMapped_ = false;
    std::vector<std::uint8_t> loupeData_;
};

}  // namespace pm::gui

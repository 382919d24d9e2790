/*
 * Reads screen pixels straight from an X server over XCB, and draws the loupe picture in an
 * override-redirect window of its own. Open connects and records each screen's root, size and
 * pixel layout, and refuses a server whose root visual is not TrueColor. Later calls work on
 * current_, the screen where Pointer last found the pointer. SampleUnderPointer and Around read
 * the root window with GetImage and decode it through the x11 pixel helpers, and ShowLoupe encodes
 * the other way. Each of them copies whole lines instead when the server's layout matches QImage's
 * RGB32.
 */
#include "picker/x11_sampler.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace pm::gui {

namespace {

// The screen gives only the root visual's id, so every allowed depth is walked to find its
// visualtype record; null when none matches.
const xcb_visualtype_t* RootVisual(const xcb_screen_t* s) {
    for (auto d = xcb_screen_allowed_depths_iterator(s); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == s->root_visual) return v.data;
        }
    }
    return nullptr;
}

// The usual server keeps 0x00RRGGBB least significant byte first, as a
// little-endian host keeps QImage's pixels: whole lines are copied then.
bool CopiesAsIs(const x11::PixelLayout& l) {
    // Only then does a line of QRgb values hold the same bytes as the server's pixels, apart from
    // the unused top byte.
    return std::endian::native == std::endian::little && l.bitsPerPixel == 32 && !l.msbFirst &&
           l.redMask == 0xFF0000u && l.greenMask == 0xFF00u && l.blueMask == 0xFFu;
}

}  // namespace

std::unique_ptr<TX11Sampler> TX11Sampler::Open(const char* display) {
    int preferred = 0;
    // `preferred` receives the screen number named in the display string; it becomes the first
    // screen asked for the pointer.
    xcb_connection_t* c = xcb_connect(display, &preferred);
    if (!c || xcb_connection_has_error(c)) {
        if (c) xcb_disconnect(c);
        return nullptr;
    }
    // conn_ is set at once, so every early return below disconnects through the destructor.
    std::unique_ptr<TX11Sampler> s(new TX11Sampler);
    s->conn_ = c;
    const xcb_setup_t* setup = xcb_get_setup(c);
    for (auto it = xcb_setup_roots_iterator(setup); it.rem; xcb_screen_next(&it)) {
        const xcb_screen_t* scr = it.data;
        Screen out;
        out.root = scr->root;
        out.width = scr->width_in_pixels;
        out.height = scr->height_in_pixels;
        out.depth = scr->root_depth;
        // Image byte order is one setting for the whole server and goes into every screen's
        // layout.
        out.layout.msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
        for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
            // The pixmap format listed for the root depth gives bits per pixel and line padding;
            // if several list that depth, the last one wins.
            if (f.data->depth == scr->root_depth) {
                out.layout.bitsPerPixel = f.data->bits_per_pixel;
                out.layout.scanlinePad = f.data->scanline_pad;
            }
        }
        const xcb_visualtype_t* v = RootVisual(scr);
        // One screen that cannot be decoded by masks rejects the whole server, not just that
        // screen.
        if (!v || v->_class != XCB_VISUAL_CLASS_TRUE_COLOR || out.layout.bitsPerPixel % 8 != 0) return nullptr;
        out.layout.redMask = v->red_mask;
        out.layout.greenMask = v->green_mask;
        out.layout.blueMask = v->blue_mask;
        s->screens_.push_back(out);
    }
    if (s->screens_.empty()) return nullptr;
    // Clamped to a valid index: a preferred screen 3 on a two-screen server starts at screen 1.
    s->current_ = static_cast<std::size_t>(std::clamp(preferred, 0, static_cast<int>(s->screens_.size()) - 1));
    return s;
}

TX11Sampler::~TX11Sampler() {
    if (conn_) xcb_disconnect(conn_);  // the loupe's window goes with it
}

bool TX11Sampler::ShowLoupe(const QImage& picture, QPoint topLeft) {
    if (picture.isNull() || screens_.empty()) return false;
    const Screen& s = screens_[current_];
    const int w = picture.width(), h = picture.height();
    const std::size_t stride = x11::Stride(s.layout, w);
    const std::size_t bytes = stride * static_cast<std::size_t>(h);
    // The picture goes in one request; a larger one would end the connection.
    if (bytes + 64 > std::size_t{xcb_get_maximum_request_length(conn_)} * 4) return false;
    // The window is a child of one screen's root, so it is destroyed and built again once the
    // pointer has moved to another screen.
    if (loupe_ && loupeScreen_ != current_) {
        xcb_free_gc(conn_, loupeGc_);
        xcb_destroy_window(conn_, loupe_);
        loupe_ = 0;
    }
    if (!loupe_) {
        loupe_ = xcb_generate_id(conn_);
        // No background to clear to, kept by the server where it can, and
        // outside the window manager like any tooltip.
        const std::uint32_t values[] = {XCB_BACK_PIXMAP_NONE, XCB_BACKING_STORE_WHEN_MAPPED, 1, 1};
        xcb_create_window(conn_, XCB_COPY_FROM_PARENT, loupe_, s.root, 0, 0, static_cast<std::uint16_t>(w),
                          static_cast<std::uint16_t>(h), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXMAP | XCB_CW_BACKING_STORE | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_SAVE_UNDER,
                          values);
        loupeGc_ = xcb_generate_id(conn_);
        xcb_create_gc(conn_, loupeGc_, loupe_, 0, nullptr);
        loupeScreen_ = current_;
        // An empty place and the unmapped state force the configure and the map below on first
        // use.
        loupePlace_ = QRect();
        loupeMapped_ = false;
    }
    const QRect place(topLeft, picture.size());
    // The window is moved, resized and raised only when its place changes or it is about to be
    // mapped, which saves a request on most frames.
    if (place != loupePlace_ || !loupeMapped_) {
        const std::uint32_t geometry[] = {static_cast<std::uint32_t>(place.x()), static_cast<std::uint32_t>(place.y()),
                                          static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h),
                                          XCB_STACK_MODE_ABOVE};
        xcb_configure_window(conn_, loupe_,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_STACK_MODE,
                             geometry);
        loupePlace_ = place;
    }
    if (!loupeMapped_) {
        xcb_map_window(conn_, loupe_);
        loupeMapped_ = true;
    }
    // Converted so that every scan line can be read as QRgb values.
    const QImage rgb =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    // Sized to the whole padded image; the bytes past each line's pixels are the server's line
    // padding.
    loupeData_.resize(bytes);
    const int pixelBytes = s.layout.bitsPerPixel / 8;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        std::uint8_t* out = loupeData_.data() + stride * static_cast<std::size_t>(y);
        if (CopiesAsIs(s.layout)) {
            std::memcpy(out, line, static_cast<std::size_t>(w) * 4);
            continue;
        }
        // Any other layout is encoded pixel by pixel into the server's masks, width and byte
        // order.
        for (int x = 0; x < w; ++x)
            x11::EncodePixel(PixelFromRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])), out + x * pixelBytes,
                             s.layout);
    }
    // Drawn at the window's origin with no left pad, at the root depth that the window took from
    // its parent.
    xcb_put_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, loupe_, loupeGc_, static_cast<std::uint16_t>(w),
                  static_cast<std::uint16_t>(h), 0, 0, 0, s.depth, static_cast<std::uint32_t>(bytes),
                  loupeData_.data());
    // Flushed so the server draws the frame now rather than with some later request.
    xcb_flush(conn_);
    return true;
}

void TX11Sampler::HideLoupe() {
    // Nothing to do when the window was never made or is already hidden.
    if (!loupe_ || !loupeMapped_) return;
    xcb_unmap_window(conn_, loupe_);
    xcb_flush(conn_);
    loupeMapped_ = false;
}

bool TX11Sampler::MovePointer(QPoint delta) {
    if (!conn_) return false;
    // With no source or destination window, the warp moves the pointer by `delta` from where it is
    // now.
    xcb_warp_pointer(conn_, XCB_NONE, XCB_NONE, 0, 0, 0, 0, static_cast<std::int16_t>(delta.x()),
                     static_cast<std::int16_t>(delta.y()));
    xcb_flush(conn_);
    return true;
}

bool TX11Sampler::Pointer(QPoint& at, std::size_t& screen) {
    // Ask the screen that held the pointer last time first: one round trip in
    // the usual case, the others only when the pointer moved to another screen.
    for (std::size_t n = 0; n < screens_.size(); ++n) {
        // Starts at current_ and wraps: with three screens and current_ 2, it asks screens 2, 0,
        // then 1.
        const std::size_t i = (current_ + n) % screens_.size();
        xcb_query_pointer_reply_t* r =
            xcb_query_pointer_reply(conn_, xcb_query_pointer(conn_, screens_[i].root), nullptr);
        // A failed query ends the search at once; the caller gets false and `at` is not set.
        if (!r) return false;
        const bool here = r->same_screen;
        at = QPoint(r->root_x, r->root_y);
        std::free(r);
        if (here) {
            // Remembered, so the next call asks this screen first and Around reads from it.
            current_ = screen = i;
            return true;
        }
    }
    return false;
}

std::uint32_t TX11Sampler::SampleUnderPointer(QPoint* where) {
    QPoint at;
    std::size_t i = 0;
    if (!Pointer(at, i)) return kUnreadablePixel;
    if (where) *where = at;
    const Screen& s = screens_[i];
    // A pointer outside the screen's root size gives the unreadable value rather than a GetImage
    // request that would fail.
    if (at.x() < 0 || at.y() < 0 || at.x() >= s.width || at.y() >= s.height) return kUnreadablePixel;
    xcb_get_image_reply_t* img =
        xcb_get_image_reply(conn_,
                            xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, s.root, static_cast<std::int16_t>(at.x()),
                                          static_cast<std::int16_t>(at.y()), 1, 1, ~0u),
                            nullptr);
    if (!img) return kUnreadablePixel;
    std::uint32_t p = kUnreadablePixel;
    // A reply too short for one pixel's bytes leaves the unreadable value.
    if (xcb_get_image_data_length(img) >= s.layout.bitsPerPixel / 8)
        p = x11::DecodePixel(xcb_get_image_data(img), s.layout);
    std::free(img);
    return p;
}

QImage TX11Sampler::Around(QPoint centre, int radius) {
    const Screen& s = screens_[current_];
    // A radius of 4 gives a 9x9 picture centred on the pointer.
    const int side = 2 * radius + 1;
    // Only the part inside the root window can be read; the rest stays grey.
    const int x0 = std::max(0, centre.x() - radius), y0 = std::max(0, centre.y() - radius);
    const int x1 = std::min(s.width, centre.x() + radius + 1), y1 = std::min(s.height, centre.y() + radius + 1);
    QImage out(side, side, QImage::Format_RGB32);
    out.fill(QColor(128, 128, 128));
    if (x1 <= x0 || y1 <= y0) return out;
    const int w = x1 - x0, h = y1 - y0;
    xcb_get_image_reply_t* img = xcb_get_image_reply(
        conn_,
        xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, s.root, static_cast<std::int16_t>(x0),
                      static_cast<std::int16_t>(y0), static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h), ~0u),
        nullptr);
    // A failed read gives a null image, unlike a region that is wholly off-screen, which gives the
    // grey picture.
    if (!img) return {};
    const std::uint8_t* data = xcb_get_image_data(img);
    const std::size_t stride = x11::Stride(s.layout, w);
    const int bytes = s.layout.bitsPerPixel / 8;
    // A reply shorter than the padded region leaves the whole picture grey.
    if (static_cast<std::size_t>(xcb_get_image_data_length(img)) >= stride * static_cast<std::size_t>(h)) {
        for (int y = 0; y < h; ++y) {
            // The row in the picture is shifted down by as many rows as were clipped off the top.
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y0 - (centre.y() - radius) + y));
            const std::uint8_t* src = data + stride * static_cast<std::size_t>(y);
            if (CopiesAsIs(s.layout)) {
                QRgb* to = line + (x0 - (centre.x() - radius));
                std::memcpy(to, src, static_cast<std::size_t>(w) * 4);
                // The server's top byte is not alpha, so each copied pixel is made opaque.
                for (int x = 0; x < w; ++x) to[x] |= 0xFF000000u;
                continue;
            }
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = x11::DecodePixel(src + x * bytes, s.layout);
                line[x0 - (centre.x() - radius) + x] = qRgb(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
            }
        }
    }
    std::free(img);
    return out;
}

}  // namespace pm::gui

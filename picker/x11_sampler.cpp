#include "picker/x11_sampler.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace pm::gui {

namespace {

const xcb_visualtype_t* RootVisual(const xcb_screen_t* s) {
    for (auto d = xcb_screen_allowed_depths_iterator(s); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == s->root_visual) return v.data;
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<TX11Sampler> TX11Sampler::Open(const char* display) {
    int preferred = 0;
    xcb_connection_t* c = xcb_connect(display, &preferred);
    if (!c || xcb_connection_has_error(c)) {
        if (c) xcb_disconnect(c);
        return nullptr;
    }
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
        out.layout.msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
        for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
            if (f.data->depth == scr->root_depth) {
                out.layout.bitsPerPixel = f.data->bits_per_pixel;
                out.layout.scanlinePad = f.data->scanline_pad;
            }
        }
        const xcb_visualtype_t* v = RootVisual(scr);
        if (!v || v->_class != XCB_VISUAL_CLASS_TRUE_COLOR || out.layout.bitsPerPixel % 8 != 0) return nullptr;
        out.layout.redMask = v->red_mask;
        out.layout.greenMask = v->green_mask;
        out.layout.blueMask = v->blue_mask;
        s->screens_.push_back(out);
    }
    if (s->screens_.empty()) return nullptr;
    s->current_ = static_cast<std::size_t>(std::clamp(preferred, 0, static_cast<int>(s->screens_.size()) - 1));
    return s;
}

TX11Sampler::~TX11Sampler() {
    if (conn_) xcb_disconnect(conn_);
}

bool TX11Sampler::Pointer(QPoint& at, std::size_t& screen) {
    // Ask the screen that held the pointer last time first: one round trip in
    // the usual case, the others only when the pointer moved to another screen.
    for (std::size_t n = 0; n < screens_.size(); ++n) {
        const std::size_t i = (current_ + n) % screens_.size();
        xcb_query_pointer_reply_t* r =
            xcb_query_pointer_reply(conn_, xcb_query_pointer(conn_, screens_[i].root), nullptr);
        if (!r) return false;
        const bool here = r->same_screen;
        at = QPoint(r->root_x, r->root_y);
        std::free(r);
        if (here) {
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
    if (at.x() < 0 || at.y() < 0 || at.x() >= s.width || at.y() >= s.height) return kUnreadablePixel;
    xcb_get_image_reply_t* img =
        xcb_get_image_reply(conn_,
                            xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, s.root, static_cast<std::int16_t>(at.x()),
                                          static_cast<std::int16_t>(at.y()), 1, 1, ~0u),
                            nullptr);
    if (!img) return kUnreadablePixel;
    std::uint32_t p = kUnreadablePixel;
    if (xcb_get_image_data_length(img) >= s.layout.bitsPerPixel / 8)
        p = x11::DecodePixel(xcb_get_image_data(img), s.layout);
    std::free(img);
    return p;
}

QImage TX11Sampler::Around(QPoint centre, int radius) {
    const Screen& s = screens_[current_];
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
    if (!img) return {};
    const std::uint8_t* data = xcb_get_image_data(img);
    const std::size_t stride = x11::Stride(s.layout, w);
    const int bytes = s.layout.bitsPerPixel / 8;
    if (static_cast<std::size_t>(xcb_get_image_data_length(img)) >= stride * static_cast<std::size_t>(h)) {
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y0 - (centre.y() - radius) + y));
            const std::uint8_t* src = data + stride * static_cast<std::size_t>(y);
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

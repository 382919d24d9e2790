#include "gui/font_warmup.h"

#if PIGMENTA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace pm::gui {

FontWarmUp::FontWarmUp() {
#if PIGMENTA_HAVE_FONTCONFIG
    // FcInit makes the library's current configuration; Qt later finds it made.
    thread_ = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp() { Wait(); }

void FontWarmUp::Wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace pm::gui

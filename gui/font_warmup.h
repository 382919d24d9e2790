// The desktop's font configuration is read (tens of milliseconds of XML) on a
// second thread while the application connects to the display, instead of at
// the first text. Without fontconfig it does nothing.
#pragma once

#include <thread>

namespace pm::gui {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns once the configuration is read; call it before the first font.
    void Wait();

private:
    std::thread thread_;
};

}  // namespace pm::gui

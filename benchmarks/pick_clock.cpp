// Clicks the pointer's first button through XTest and times how long the
// clipboard takes to get a new owner (the picker copying its colour), from
// the server's selection-owner event; then reads the clipboard text.
// Prints "<milliseconds> <text>". Usage: pick_clock [timeout_ms]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using FakeButton = int (*)(Display*, unsigned int, int, unsigned long);

// Drains every queued event and returns true at the first one of the wanted type; events of other
// types are read and dropped. When the queue is empty it sleeps 100,000 ns (0.1 ms) before it
// looks again. Once the deadline passes it returns false.
bool Wait(Display* d, int type, XEvent& ev, std::chrono::steady_clock::time_point until) {
    while (std::chrono::steady_clock::now() < until) {
        while (XPending(d)) {
            XNextEvent(d, &ev);
            if (ev.type == type) return true;
        }
        struct timespec ts {
            0, 100000
        };
        nanosleep(&ts, nullptr);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // The timeout is in milliseconds. A non-numeric argument makes atoi return 0, so the deadline
    // is the click itself and the program exits with 1 straight away.
    const int timeout = argc > 1 ? std::atoi(argv[1]) : 5000;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 2;
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    auto fake = xtst ? reinterpret_cast<FakeButton>(dlsym(xtst, "XTestFakeButtonEvent")) : nullptr;
    int fixesEvent = 0, fixesError = 0;
    // Exit code 2 means XTest or XFixes is unavailable; 1 is kept for "no new clipboard owner in
    // time".
    if (!fake || !XFixesQueryExtension(d, &fixesEvent, &fixesError)) return 2;
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    // This off-screen 1x1 window receives the XFixes owner events and is the requestor that the
    // selection text is converted into.
    const Window me = XCreateSimpleWindow(d, DefaultRootWindow(d), -10, -10, 1, 1, 0, 0, 0);
    XFixesSelectSelectionInput(d, me, clipboard, XFixesSetSelectionOwnerNotifyMask);
    // The sync makes sure the server has the subscription before the click. Otherwise an owner
    // change that comes quickly could happen before it and never be reported.
    XSync(d, False);

    fake(d, 1, True, 0);
    fake(d, 1, False, 0);
    XFlush(d);
    const auto clicked = std::chrono::steady_clock::now();
    XEvent ev;
    // XFixes event codes are offsets from the extension's base event number, so the selection
    // event is fixesEvent plus XFixesSelectionNotify.
    if (!Wait(d, fixesEvent + XFixesSelectionNotify, ev, clicked + std::chrono::milliseconds(timeout))) return 1;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - clicked).count();

    // What the new owner holds.
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False), prop = XInternAtom(d, "PICK_CLOCK", False);
    // This asks the new owner to write the clipboard as UTF8_STRING into the PICK_CLOCK property
    // of our window; the owner answers with a SelectionNotify event.
    XConvertSelection(d, clipboard, utf8, prop, me, CurrentTime);
    std::string text;
    // A property of None means the owner refused the conversion, and the text stays empty.
    if (Wait(d, SelectionNotify, ev, std::chrono::steady_clock::now() + std::chrono::seconds(2)) &&
        ev.xselection.property != None) {
        Atom type;
        int format;
        unsigned long items, after;
        unsigned char* data = nullptr;
        // The length is counted in 32-bit units, so at most 4096 bytes are read. Passing True
        // deletes the property after reading.
        XGetWindowProperty(d, me, prop, 0, 1024, True, AnyPropertyType, &type, &format, &items, &after, &data);
        if (data) {
            text.assign(reinterpret_cast<char*>(data), items);
            XFree(data);
        }
    }
    // The line is printed even when no text was obtained, as "<ms> " with nothing after it.
    std::printf("%.3f %s\n", ms, text.c_str());
    XCloseDisplay(d);
    return 0;
}

// Moves and clicks the pointer of a compositor without input devices: through
// a virtual pointer on wlroots (sway), through KWin's fake input where the
// build has its protocol (KWin offers it only to programs a desktop file
// names). A headless seat has no pointer of its own, so no client sees one
// until a program adds it.
// Usage: virtual_pointer WIDTH HEIGHT COMMAND...
//   move X Y   puts the pointer at X,Y of a WIDTH x HEIGHT layout
//   click      left press and release; rclick the right button
//   wheel N    N notches down (negative: up)
//   key CODE   press and release of a key by its evdev code (fake input only)
//   sleep MS
// The pointer stays as long as the program runs: it waits a little at the end
// so the last events reach their client before the device goes away.
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"
#ifdef HAVE_FAKE_INPUT
#include "fake-input-client-protocol.h"
#endif

static struct wl_seat* seat;
static struct zwlr_virtual_pointer_manager_v1* manager;
#ifdef HAVE_FAKE_INPUT
static struct org_kde_kwin_fake_input* fake;
#else
static void* fake;
#endif

static void on_global(void* data, struct wl_registry* registry, uint32_t name, const char* iface, uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(iface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(iface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
#ifdef HAVE_FAKE_INPUT
    else if (strcmp(iface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
#endif
}

static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static uint32_t now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

static void pause_ms(long ms) {
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

static struct zwlr_virtual_pointer_v1* pointer;
static uint32_t width, height;

static void frame(void) {
    if (pointer) zwlr_virtual_pointer_v1_frame(pointer);
}

static void move(uint32_t x, uint32_t y) {
#ifdef HAVE_FAKE_INPUT
    if (fake) {
        org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_int((int)x), wl_fixed_from_int((int)y));
        return;
    }
#endif
    zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), x, y, width, height);
}

static void button(uint32_t code) {
#ifdef HAVE_FAKE_INPUT
    if (fake) {
        org_kde_kwin_fake_input_button(fake, code, WL_POINTER_BUTTON_STATE_PRESSED);
        org_kde_kwin_fake_input_button(fake, code, WL_POINTER_BUTTON_STATE_RELEASED);
        return;
    }
#endif
    zwlr_virtual_pointer_v1_button(pointer, now_ms(), code, WL_POINTER_BUTTON_STATE_PRESSED);
    zwlr_virtual_pointer_v1_frame(pointer);
    zwlr_virtual_pointer_v1_button(pointer, now_ms(), code, WL_POINTER_BUTTON_STATE_RELEASED);
}

static void wheel(int n) {
#ifdef HAVE_FAKE_INPUT
    if (fake) {
        org_kde_kwin_fake_input_axis(fake, WL_POINTER_AXIS_VERTICAL_SCROLL, wl_fixed_from_int(15 * n));
        return;
    }
#endif
    zwlr_virtual_pointer_v1_axis_source(pointer, WL_POINTER_AXIS_SOURCE_WHEEL);
    zwlr_virtual_pointer_v1_axis_discrete(pointer, now_ms(), WL_POINTER_AXIS_VERTICAL_SCROLL,
                                          wl_fixed_from_int(15 * n), n);
}

static int key(uint32_t code) {
#ifdef HAVE_FAKE_INPUT
    if (fake) {
        org_kde_kwin_fake_input_keyboard_key(fake, code, WL_KEYBOARD_KEY_STATE_PRESSED);
        org_kde_kwin_fake_input_keyboard_key(fake, code, WL_KEYBOARD_KEY_STATE_RELEASED);
        return 1;
    }
#endif
    (void)code;
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: virtual_pointer WIDTH HEIGHT COMMAND...\n");
        return 2;
    }
    width = (uint32_t)atoi(argv[1]);
    height = (uint32_t)atoi(argv[2]);
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "virtual_pointer: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (manager) {
        pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    } else if (fake) {
#ifdef HAVE_FAKE_INPUT
        org_kde_kwin_fake_input_authenticate(fake, "virtual_pointer", "end-to-end tests");
#endif
    } else {
        fprintf(stderr, "virtual_pointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    wl_display_roundtrip(display);
    for (int i = 3; i < argc; ++i) {
        const char* c = argv[i];
        if (strcmp(c, "move") == 0 && i + 2 < argc) {
            const uint32_t x = (uint32_t)atoi(argv[i + 1]), y = (uint32_t)atoi(argv[i + 2]);
            i += 2;
            move(x, y);
        } else if (strcmp(c, "click") == 0) {
            button(BTN_LEFT);
        } else if (strcmp(c, "rclick") == 0) {
            button(BTN_RIGHT);
        } else if (strcmp(c, "wheel") == 0 && i + 1 < argc) {
            wheel(atoi(argv[++i]));
        } else if (strcmp(c, "key") == 0 && i + 1 < argc) {
            if (!key((uint32_t)atoi(argv[++i]))) {
                fprintf(stderr, "virtual_pointer: no keys without fake input\n");
                return 2;
            }
        } else if (strcmp(c, "sleep") == 0 && i + 1 < argc) {
            pause_ms(atol(argv[++i]));
            continue;
        } else {
            fprintf(stderr, "virtual_pointer: unknown command %s\n", c);
            return 2;
        }
        frame();
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "virtual_pointer: the compositor closed the connection\n");
            return 1;
        }
        pause_ms(50);
    }
    pause_ms(200);
    if (pointer) zwlr_virtual_pointer_v1_destroy(pointer);
    if (manager) zwlr_virtual_pointer_manager_v1_destroy(manager);
#ifdef HAVE_FAKE_INPUT
    if (fake) org_kde_kwin_fake_input_destroy(fake);
#endif
    if (seat) wl_seat_destroy(seat);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}

/*
 * Opens the main window's information and output tool windows from their buttons, and shows the
 * splash once. Each click handler runs its body through pm::gui::Guarded on the main window. The
 * about and internet windows run modally with exec(). The web, vision, contrast and mixer windows
 * are first made by MakeOwnWindows, then shown beside the main window only if their pointer in
 * windows() is set.
 */
#include "main/unit_main.h"

#include <exception>

#include "colour/unit_contrast.h"
#include "gui/guarded.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/windows.h"
#include "info/unit_about.h"
#include "info/unit_help.h"
#include "info/unit_internet.h"
#include "info/unit_splash.h"
#include "main/create_windows.h"
#include "output/unit_mixer.h"
#include "output/unit_vision.h"
#include "output/unit_web.h"

void Tpmx_main::SB_HelpClick() {
    pm::gui::Guarded(this, [&] {
        // The path is rebuilt from the program folder on every click.
        Tpmx_help* help = pm::gui::HelpWindow();
        help->OpenContents(pm::gui::HelpContentsPath());
        // Show, then raise and activate, so a help window that is already open comes to the front
        // and takes focus.
        help->show();
        help->raise();
        help->activateWindow();
    });
}

void Tpmx_main::SB_AboutClick() {
    pm::gui::Guarded(this, [&] {
        if (auto* about = pm::gui::windows().pmx_about) about->exec();
    });
}

void Tpmx_main::SB_InternetClick() {
    pm::gui::Guarded(this, [&] {
        if (auto* net = pm::gui::windows().pmx_net) net->exec();
    });
}

void Tpmx_main::SB_WebClick() {
    pm::gui::Guarded(this, [&] {
        // Must run before windows() is read; a pointer still null afterwards makes the click do
        // nothing.
        pm::gui::MakeOwnWindows();
        if (auto* web = pm::gui::windows().pmx_web) web->ShowBeside();
    });
}

void Tpmx_main::PB_VisionClick() {
    pm::gui::Guarded(this, [&] {
        pm::gui::MakeOwnWindows();
        if (auto* vision = pm::gui::windows().pmx_vision) vision->ShowBeside();
    });
}

void Tpmx_main::SB_ContrastClick() {
    pm::gui::Guarded(this, [&] {
        pm::gui::MakeOwnWindows();
        if (auto* contrast = pm::gui::windows().pmx_contrast) pm::gui::ShowBeside(contrast);
    });
}

void Tpmx_main::SB_MixerClick() {
    pm::gui::Guarded(this, [&] {
        pm::gui::MakeOwnWindows();
        if (auto* mixer = pm::gui::windows().pmx_mixer) mixer->ShowBeside();
    });
}

void Tpmx_main::SplashScreen() {
    if (SplashShown) return;
    // Set first: a show event arriving while the splash runs its own event
    // loop must not open a second one.
    SplashShown = true;
    // The splash lives on the stack and is destroyed as soon as exec() returns.
    Tpmx_splash splash;
    splash.exec();
}

#include "main/create_windows.h"

#include "colour/unit_contrast.h"
#include "gui/accessible_names.h"
#include "gui/startup_clock.h"
#include "gui/windows.h"
#include "info/unit_about.h"
#include "info/unit_internet.h"
#include "main/unit_custom.h"
#include "main/unit_main.h"
#include "main/unit_template.h"
#include "main/unit_tmcustom.h"
#include "output/unit_mixer.h"
#include "output/unit_temhelp.h"
#include "output/unit_vision.h"
#include "output/unit_web.h"
#include "picker/unit_picker.h"
#include "prefs/unit_settings.h"
#include "prefs/workspace.h"
#include "store/unit_base.h"

namespace pm::gui {

void CreateWindows() {
    NameWindowsWhenShown();
    FitWindowsWhenShown();
    Windows& w = windows();
    // The fixed order of creation; the main window comes first so that its
    // creation step runs before any other window exists.
    w.pmx_main = new Tpmx_main;
    StartupMark("main window");
    w.pmx_picker = new Tpmx_picker;
    w.pmx_temhelp = new Tpmx_temhelp;
    w.pmx_template = new Tpmx_template;
    w.pmx_custom = new Tpmx_custom;
    w.pmx_tmcustom = new Tpmx_tmcustom;
    w.pmx_about = new Tpmx_about;
    w.pmx_net = new Tpmx_net;
    w.pmx_base = new Tpmx_base;
    w.pmx_settings = new Tpmx_settings;
    StartupMark("other windows");
    // 11. the splash window is made afresh by Tpmx_main::SplashScreen.
}

void MakeOwnWindows() {
    Windows& w = windows();
    if (!w.pmx_web) w.pmx_web = new Tpmx_web;
    if (!w.pmx_contrast) w.pmx_contrast = new Tpmx_contrast;
    if (!w.pmx_vision) w.pmx_vision = new Tpmx_vision;
    if (!w.pmx_mixer) w.pmx_mixer = new Tpmx_mixer;
}

void DestroyWindows() {
    Windows& w = windows();
    // In reverse order of creation.
    delete w.pmx_mixer;
    delete w.pmx_vision;
    delete w.pmx_contrast;
    delete w.pmx_web;
    delete w.pmx_settings;
    delete w.pmx_base;
    delete w.pmx_net;
    delete w.pmx_about;
    delete w.pmx_tmcustom;
    delete w.pmx_custom;
    delete w.pmx_template;
    delete w.pmx_temhelp;
    delete w.pmx_picker;
    delete w.pmx_main;
    w = Windows{};
}

}  // namespace pm::gui

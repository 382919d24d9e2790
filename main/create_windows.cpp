#include "main/create_windows.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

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
    CreateMainWindow();
    CreateOtherWindows();
}

void CreateMainWindow() {
    NameWindowsWhenShown();
    FitWindowsWhenShown();
    // The main window comes first so that its creation step runs before any
    // other window exists.
    windows().pmx_main = new Tpmx_main;
    StartupMark("main window");
}

void CreateOtherWindows() {
    Windows& w = windows();
    if (w.pmx_picker != nullptr) return;
    // The fixed order of creation.
    w.pmx_picker = new Tpmx_picker;
    w.pmx_temhelp = new Tpmx_temhelp;
    w.pmx_template = new Tpmx_template;
    w.pmx_custom = new Tpmx_custom;
    w.pmx_tmcustom = new Tpmx_tmcustom;
    w.pmx_about = new Tpmx_about;
    w.pmx_net = new Tpmx_net;
    w.pmx_base = new Tpmx_base;
    w.pmx_settings = new Tpmx_settings;
    // Made after the main window applied the language, they took its texts
    // when they were made; the rest of what it gives every window follows.
    if (w.pmx_main != nullptr)
        w.pmx_main->LanguageReached({w.pmx_picker, w.pmx_temhelp, w.pmx_template, w.pmx_custom, w.pmx_tmcustom,
                                     w.pmx_about, w.pmx_net, w.pmx_base, w.pmx_settings});
    StartupMark("other windows");
    // 11. the splash window is made afresh by Tpmx_main::SplashScreen.
}

namespace {

class LateWindows final : public QObject {
public:
    LateWindows(QObject* parent, std::function<void()> then) : QObject(parent), then_(std::move(then)) {
        // A main window that is never painted (minimised at once, say)
        // still gets its companions soon.
        QTimer::singleShot(kLatest, this, &LateWindows::Create);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Paint:
                // Queued: the painted picture reaches the screen first.
                if (!queued_ && watched == windows().pmx_main) {
                    StartupMark("first paint");
                    queued_ = true;
                    QMetaObject::invokeMethod(this, &LateWindows::Create, Qt::QueuedConnection);
                }
                break;
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TabletPress:
            case QEvent::Shortcut:
            case QEvent::Close:
            case QEvent::Quit: Create(); break;
            default: break;
        }
        return false;
    }

private:
    static constexpr int kLatest = 250;  // ms

    void Create() {
        if (done_) return;
        done_ = true;
        qApp->removeEventFilter(this);
        // Not for a main window already gone (the program is ending).
        if (windows().pmx_main != nullptr) CreateOtherWindows();
        if (then_) then_();
        deleteLater();
    }

    std::function<void()> then_;
    bool queued_ = false;
    bool done_ = false;
};

}  // namespace

void CreateOtherWindowsOnceShown(std::function<void()> then) {
    qApp->installEventFilter(new LateWindows(qApp, std::move(then)));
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

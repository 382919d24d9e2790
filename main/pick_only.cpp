#include "main/pick_only.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <QWindow>

#include <cstdio>

#include "gui/seams.h"
#include "gui/windows.h"
#include "main/unit_main.h"
#include "picker/pick_text.h"
#include "picker/unit_picker.h"
#include "prefs/settings.h"

namespace pm::gui {

int RunPickOnly(const PickOnlyOptions& options) {
    Tpmx_picker* picker = windows().pmx_picker;
    Tpmx_main* main = windows().pmx_main;
    if (!picker || !main) return 1;
    // The main window is never shown: its texts and templates are set here.
    main->Language(static_cast<int>(pm::ProgramSettings().CurrentLanguage));
    try {
        main->FillTemplate();
    } catch (const std::exception&) {
        // No template store: the slots stay empty and copy nothing.
    }
    if (!options.copy) picker->Options.copy = pm::kCopyNothing;

    int status = 1;
    bool done = false;
    QObject::connect(picker, &Tpmx_picker::QuickFinished, picker, [&](bool taken) {
        if (done) return;
        done = true;
        status = taken ? 0 : 1;
        if (const QString notice = picker->Notice(); !taken && !notice.isEmpty()) {
            status = 3;
            std::fprintf(stderr, "pigmenta: %s\n", notice.toLocal8Bit().constData());
            if (options.waitOnNotice) return;  // the window says it until closed
        }
        if (taken) {
            const pm::PickTexts t = pm::PixelTexts(picker->ShownPixel());
            std::printf("#%s%s%s\n", t.red.c_str(), t.green.c_str(), t.blue.c_str());
            std::fflush(stdout);
        }
        picker->hide();
        // An X11 or Wayland clipboard lives in the program that set it: stay
        // (without a window) until another program takes the clipboard over,
        // as clipboard tools do.
        QClipboard* clip = QGuiApplication::clipboard();
        if (taken && clip && clip->ownsClipboard()) {
            QObject::connect(clip, &QClipboard::changed, picker, [clip] {
                if (!clip->ownsClipboard()) QCoreApplication::quit();
            });
            return;
        }
        QCoreApplication::quit();
    });
    // Cancel, Save or the close box end the run too.
    QObject::connect(picker, &QDialog::finished, picker, [&] {
        if (picker->Quick) return;
        done = true;
        QCoreApplication::quit();
    });

    picker->show();
    // The pointer can be captured only once the window is on the screen.
    auto* wait = new QTimer(picker);
    wait->setInterval(10);
    QObject::connect(wait, &QTimer::timeout, picker, [picker, wait] {
        QWindow* w = picker->windowHandle();
        if (w && !w->isExposed()) return;
        wait->stop();
        wait->deleteLater();
        picker->StartQuickPick();
    });
    wait->start();
    QApplication::exec();
    return status;
}

}  // namespace pm::gui

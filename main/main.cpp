#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "gui/app_paths.h"
#include "gui/focus_style.h"
#include "gui/font_warmup.h"
#include "gui/qt_font.h"
#include "gui/startup_clock.h"
#include "gui/windows.h"
#include "main/create_windows.h"
#include "main/pick_only.h"
#include "main/single_instance.h"
#include "main/unit_main.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
    pm::gui::StartupMark("main");
#ifdef __GLIBC__
    // One heap for every thread: the few threads here seldom allocate at once,
    // and an arena each keeps a quarter of a megabyte more resident.
    mallopt(M_ARENA_MAX, 1);
#endif
    pm::gui::FontWarmUp fonts;
    QApplication app(argc, argv);
    pm::gui::StartupMark("application");
    QApplication::setApplicationName(QStringLiteral("Pigmenta"));
    // The desktop entry's name: Wayland's app id, and the key desktops match windows by.
    QGuiApplication::setDesktopFileName(QStringLiteral(PIGMENTA_APP_ID));
    const pm::Folders& folders = pm::gui::AppFolders();
    pm::gui::SingleInstance instance(pm::gui::InstanceBusName(QStringLiteral(PIGMENTA_APP_ID),
                                                              QString::fromStdString(folders.config.string()),
                                                              QString::fromStdString(folders.data.string())));
    const QStringList args = QApplication::arguments();
    const bool pickOnly = args.contains(QStringLiteral("--pick"));
    // A pick from a shortcut picks in this process, beside a running window:
    // it shows no main window, so it neither claims nor hands over the instance.
    if (!pickOnly) instance.Ask();
    fonts.Wait();
    QApplication::setFont(pm::gui::ProgramFont());
    pm::gui::InstallFocusFrameStyle();
    pm::gui::StartupMark("style");
    pm::gui::CreateMainWindow();
    QApplication::setWindowIcon(pm::gui::windows().pmx_main->windowIcon());
    if (pickOnly) {
        pm::gui::CreateOtherWindows();
        pm::gui::PickOnlyOptions pick;
        pick.copy = !args.contains(QStringLiteral("--no-copy"));
        pick.waitOnNotice = !args.contains(QStringLiteral("--no-wait"));
        const int status = pm::gui::RunPickOnly(pick);
        pm::gui::DestroyWindows();
        return status;
    }
    // A second start made its main window for nothing, but only read files.
    if (!instance.Claim()) {
        pm::gui::DestroyWindows();
        return 0;
    }
    pm::gui::StartupMark("instance");
    pm::gui::windows().pmx_main->show();
    pm::gui::StartupMark("shown");
    QTimer::singleShot(0, [] { pm::gui::StartupMark("first events"); });
    pm::gui::CreateOtherWindowsOnceShown([] {
        pm::gui::StartupMark("ready", true);
        // A profiler sees the start alone.
        if (qEnvironmentVariable("PIGMENTA_STARTUP_CLOCK") == QLatin1String("exit")) QApplication::quit();
    });
    const int rc = QApplication::exec();
    pm::gui::DestroyWindows();
    return rc;
}

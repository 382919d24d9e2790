// Pictures of the main window and the picker on Fusion's dark palette for the
// user guide, and of the windows whose texts and pictures were made to fit
// both palettes, in German; drawn by the program's own windows without a
// screen.
// usage: dark_screenshots <program folder> <output folder>
// (docs/screenshots.sh prepares the folder with its templates and colours.)
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QStyleFactory>
#include <QTreeWidget>

#include <filesystem>

#include "colour/unit_contrast.h"
#include "controls/umEdit.h"
#include "gui/app_paths.h"
#include "gui/seams.h"
#include "gui/windows.h"
#include "info/unit_help.h"
#include "main/create_windows.h"
#include "main/unit_main.h"
#include "output/unit_temhelp.h"
#include "output/unit_web.h"
#include "picker/unit_picker.h"
#include "prefs/unit_settings.h"

namespace {

QPalette DarkFusion() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::ToolTipText, Qt::white);
    return p;
}

bool Save(QWidget* window, const std::filesystem::path& file) {
    QApplication::processEvents();
    // Quality 0 is zlib's strongest compression: small files in the tree.
    return window->grab().save(QString::fromStdString(file.string()), "PNG", 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkFusion());
    pm::gui::SetProgramDir(argv[1]);
    const std::filesystem::path out = argv[2];

    pm::gui::CreateWindows();
    Tpmx_main* main = pm::gui::windows().pmx_main;
    main->show();
    // The colour and panels of the light pictures.
    main->CE_Rgb_R->SetValue(255);
    main->CE_Rgb_G->SetValue(128);
    main->CE_Rgb_B->SetValue(0);
    main->TO_Template_One->setCurrentIndex(1);
    main->TO_Template_OneChange();
    main->TO_Template_Two->setCurrentIndex(2);
    main->TO_Template_TwoChange();
    if (main->PB_List->topLevelItemCount() > 0) main->PB_List->setCurrentItem(main->PB_List->topLevelItem(0));
    main->TO_Code->setText(QStringLiteral("hsv(%h, %s%, %v)"));
    bool ok = Save(main, out / "main-window-dark.png");

    const auto& w = pm::gui::windows();
    w.pmx_picker->show();
    ok = Save(w.pmx_picker, out / "picker-dark.png") && ok;
    w.pmx_picker->hide();

    // German (the second language of the shipped catalogue).
    pm::gui::MakeOwnWindows();
    main->Language(2);
    Tpmx_help* help = pm::gui::HelpWindow();
    help->OpenContents(pm::gui::HelpContentsPath());
    help->resize(560, 420);
    const struct {
        QWidget* window;
        const char* file;
    } german[] = {{w.pmx_picker, "picker-de-dark.png"},   {w.pmx_settings, "settings-de-dark.png"},
                  {w.pmx_temhelp, "symbols-de-dark.png"}, {w.pmx_contrast, "contrast-de-dark.png"},
                  {w.pmx_web, "web-colors-de-dark.png"},  {help, "help-de-dark.png"}};
    for (const auto& g : german) {
        g.window->show();
        ok = Save(g.window, out / g.file) && ok;
        g.window->hide();
    }
    pm::gui::DestroyHelpWindow();
    pm::gui::DestroyWindows();
    return ok ? 0 : 1;
}

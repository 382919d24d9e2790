// A throw-away program folder with a template store, and the template
// windows wired up as the program wires them.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "gui/app_paths.h"
#include "gui/windows.h"
#include "main/unit_main.h"
#include "main/unit_template.h"
#include "main/unit_tmcustom.h"
#include "output/unit_temhelp.h"
#include "tests/support/fake_seams.h"
#include "tests/support/program_folder.h"

namespace pm::test {

// The templates store of the shared program folder.
class TemplateFolder : public ProgramFolder {
public:
    std::filesystem::path file() const { return templates(); }
    void Write(const std::string& bytes) const { ProgramFolder::Write("database/templates.pmr", bytes); }
    std::string Read() const { return ProgramFolder::Read(file()); }
    void Remove() const { std::filesystem::remove(file()); }
};

class TemplateWindows : public testing::Test {
protected:
    TemplateFolder folder;
    FakeSeams seams;
    Tpmx_main main;
    Tpmx_temhelp symbols;
    Tpmx_template preview;
    Tpmx_tmcustom name;

    void SetUp() override {
        auto& w = pm::gui::windows();
        w.pmx_main = &main;
        w.pmx_temhelp = &symbols;
        w.pmx_template = &preview;
        w.pmx_tmcustom = &name;
    }
    void TearDown() override {
        symbols.hide();
        pm::gui::windows() = {};
    }

    void SetColour(int r, int g, int b) {
        main.ConvertColors({std::to_string(r), std::to_string(g), std::to_string(b)}, 1);
    }
    // Loads a store into the main window's lists.
    void Load(const std::string& records) {
        folder.Write(records);
        main.FillTemplate();
    }
    // The user picks entry k of a slot.
    static void Pick(QComboBox* combo, int k) {
        combo->setCurrentIndex(k);
        emit combo->activated(k);
    }
    static QStringList Entries(const QComboBox* combo) {
        QStringList names;
        for (int i = 0; i < combo->count(); ++i) names << combo->itemText(i);
        return names;
    }
    // Runs `step` once `dialog` is open (modal loops run queued timers); true
    // when it was open by then.
    static void WhenOpen(QDialog* dialog, std::function<void()> step, bool* opened = nullptr) {
        QTimer::singleShot(0, dialog, [dialog, step = std::move(step), opened] {
            if (opened) *opened = dialog->isVisible();
            step();
        });
    }
    // Answers the name window: types `text`, then OK or Cancel.
    void AnswerName(const QString& text, bool ok, bool* opened = nullptr) {
        WhenOpen(
            &name,
            [this, text, ok] {
                name.TC_Name->insert(text);
                (ok ? name.TC_Ok : name.TC_Cancel)->click();
            },
            opened);
    }
};

}  // namespace pm::test

// The Qt implementations of the platform seams: the only place that shows
// message boxes and the colour dialog, and touches the clipboard and the
// desktop's URL handler.
#include "gui/seams.h"

#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <memory>

#include "gui/qt_text.h"
#include "prefs/message_texts.h"

namespace pm::gui {
namespace {

// Shows a modal box built by MakeMessageBox and maps Qt's result onto MsgAnswer.
class QtMessages final : public MessageSeam {
public:
    MsgAnswer Show(QWidget* parent, MsgIcon icon, const QString& caption, const QString& text,
                   MsgButtons buttons) override {
        const std::unique_ptr<QMessageBox> box = MakeMessageBox(parent, icon, caption, text, buttons);
        const int r = box->exec();
        // An Ok box answers Ok however it was closed; for Yes/No only the Yes button gives Yes, so
        // Escape or closing the window counts as No.
        if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
        return r == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
};

class QtClipboard final : public ClipboardSeam {
public:
    void SetText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    QString Text() const override { return QGuiApplication::clipboard()->text(); }
};

class QtColourDialog final : public ColourDialogSeam {
public:
    QColor Choose(QWidget* parent, const QColor& initial) override {
        QColorDialog dialog(initial, parent);
        // The alpha slider is hidden, so only the colour itself is chosen.
        dialog.setOption(QColorDialog::ShowAlphaChannel, false);
        // Cancel or an invalid selection hands back `initial` unchanged.
        if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid()) return dialog.selectedColor();
        return initial;
    }
};

class QtOpener final : public OpenerSeam {
public:
    // Returns Qt's report of whether the desktop handler could be started.
    bool OpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

class QtFileDialog final : public FileDialogSeam {
public:
    Choice SaveFile(QWidget* parent, const QString& caption, const QStringList& filters) override {
        return Ask(parent, caption, filters, QFileDialog::AcceptSave);
    }
    Choice OpenFile(QWidget* parent, const QString& caption, const QStringList& filters) override {
        return Ask(parent, caption, filters, QFileDialog::AcceptOpen);
    }

private:
    // Starts in the folder of the last choice, the home folder at first.
    QString folder_ = QDir::homePath();

    Choice Ask(QWidget* parent, const QString& caption, const QStringList& filters, QFileDialog::AcceptMode mode) {
        QFileDialog dialog(parent, caption, folder_);
        dialog.setAcceptMode(mode);
        // The accept mode also picks the file mode: a save may name a new file, an open must pick
        // an existing one.
        dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setNameFilters(filters);
        // Cancel, or an accept with no file, yields the default Choice (empty file, filter 0) and
        // leaves folder_ as it was.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        // indexOf gives -1 when the selected filter text is not in `filters`, which is clamped to
        // 0; with filters {"A (*.a)", "B (*.b)"} and B selected the index is 1.
        Choice choice{dialog.selectedFiles().constFirst(),
                      static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
        // Stored only after a successful choice, so the next save or open dialog starts in this
        // folder.
        folder_ = dialog.directory().absolutePath();
        return choice;
    }
};

}  // namespace

// Builds the box without showing it; the caller runs it and owns it through the returned pointer.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, MsgIcon icon, const QString& caption, const QString& text,
                                            MsgButtons buttons) {
    QMessageBox::Icon qicon = QMessageBox::Information;
    switch (icon) {
        case MsgIcon::Warning: qicon = QMessageBox::Warning; break;
        case MsgIcon::Question: qicon = QMessageBox::Question; break;
        case MsgIcon::Critical: qicon = QMessageBox::Critical; break;
        case MsgIcon::Information: break;
    }
    // A YesNo box gets both buttons, any other value a single Ok button.
    auto box = std::make_unique<QMessageBox>(
        qicon, caption, text, buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        parent);
    // Texts may come from files or the user: never rich text.
    box->setTextFormat(Qt::PlainText);
    // Qt's own button texts stay English; the language file has them.
    const auto& texts = pm::MessageTexts();
    // button() gives null for a button the box lacks, so that caption is skipped.
    const auto caption_of = [&](QMessageBox::StandardButton which, std::string_view key) {
        if (QAbstractButton* b = box->button(which)) b->setText(ToQ(texts.Get(key)));
    };
    if (buttons == MsgButtons::YesNo) {
        caption_of(QMessageBox::Yes, pm::kYesKey);
        caption_of(QMessageBox::No, pm::kNoKey);
        // Enter answers Yes and Escape answers No.
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    } else {
        caption_of(QMessageBox::Ok, pm::kOkKey);
    }
    return box;
}

// Each Qt implementation is a function-local static made on the first call. Because a reference to
// one Seams is returned, assigning to its pointers changes what every later seams() call hands
// out.
Seams& seams() {
    static QtMessages messages;
    static QtClipboard clipboard;
    static QtColourDialog colourDialog;
    static QtOpener opener;
    static QtFileDialog fileDialog;
    static Seams s{&messages, &clipboard, &colourDialog, &opener, &fileDialog};
    return s;
}

void ShowError(QWidget* parent, const QString& text) {
    QString caption = QCoreApplication::applicationName();
    // Falls back to a fixed name when the application name is unset.
    if (caption.isEmpty()) caption = QStringLiteral("Pigmenta");
    // Goes through seams(), so a replaced message seam receives the error too.
    seams().messages->Show(parent, MsgIcon::Critical, caption, text, MsgButtons::Ok);
}

MsgAnswer ShowMessage(QWidget* parent, MsgIcon icon, const char* captionKey, const char* textKey, MsgButtons buttons) {
    const auto& texts = pm::MessageTexts();
    // Both keys are looked up in MessageTexts and converted with ToQ; the answer is whatever the
    // current message seam returns.
    return seams().messages->Show(parent, icon, ToQ(texts.Get(captionKey)), ToQ(texts.Get(textKey)), buttons);
}

}  // namespace pm::gui

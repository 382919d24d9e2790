// The platform services the windows use, behind small interfaces so tests can
// answer questions and read what was shown or copied. Windows never call
// QMessageBox, the clipboard, the colour dialog, the file dialog or the
// desktop opener directly: they go through seams().
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QMessageBox;
class QWidget;

namespace pm::gui {

enum class MsgIcon { Warning, Question, Information, Critical };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

class MessageSeam {
public:
    virtual ~MessageSeam() = default;
    // Shows a modal message box; the caption and text are plain text.
    virtual MsgAnswer Show(QWidget* parent, MsgIcon icon, const QString& caption, const QString& text,
                           MsgButtons buttons) = 0;
};

class ClipboardSeam {
public:
    virtual ~ClipboardSeam() = default;
    virtual void SetText(const QString& text) = 0;  // replaces the clipboard with plain text
    virtual QString Text() const = 0;
};

class ColourDialogSeam {
public:
    virtual ~ColourDialogSeam() = default;
    // Shows the colour dialog preset to `initial`; returns the dialog's
    // colour when it closes, which is `initial` when it was cancelled.
    virtual QColor Choose(QWidget* parent, const QColor& initial) = 0;
};

class OpenerSeam {
public:
    virtual ~OpenerSeam() = default;
    // Opens a web or mailto address with the desktop's handler.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

class FileDialogSeam {
public:
    virtual ~FileDialogSeam() = default;
    // A file chosen in the file dialog and the index of the filter chosen
    // with it; an empty file when the dialog was cancelled.
    struct Choice {
        QString file;
        int filter = 0;
    };
    // Asks for a file to write; `filters` as Qt's file dialog shows them
    // ("GIMP Palette (*.gpl)"), the first one preset.
    virtual Choice SaveFile(QWidget* parent, const QString& caption, const QStringList& filters) = 0;
    // Asks for an existing file to read.
    virtual Choice OpenFile(QWidget* parent, const QString& caption, const QStringList& filters) = 0;
};

struct Seams {
    MessageSeam* messages = nullptr;
    ClipboardSeam* clipboard = nullptr;
    ColourDialogSeam* colourDialog = nullptr;
    OpenerSeam* opener = nullptr;
    FileDialogSeam* fileDialog = nullptr;
};

// The process-wide seams; the Qt implementations unless a test replaced them.
Seams& seams();

// The message box the Qt seam shows: plain text, with the buttons captioned
// in the active language.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, MsgIcon icon, const QString& caption, const QString& text,
                                            MsgButtons buttons);

// The platform's standard error report: a message box with the error text.
void ShowError(QWidget* parent, const QString& text);

// Shows a message box whose caption and text come from MessageTexts.
MsgAnswer ShowMessage(QWidget* parent, MsgIcon icon, const char* captionKey, const char* textKey, MsgButtons buttons);

}  // namespace pm::gui

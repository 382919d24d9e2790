// Test doubles for the platform seams: they answer questions from a queue and
// record what was shown, copied or opened.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>

#include "gui/seams.h"

namespace pm::test {

struct ShownMessage {
    pm::gui::MsgIcon icon;
    QString caption;
    QString text;
    pm::gui::MsgButtons buttons;
};

class FakeMessages : public pm::gui::MessageSeam {
public:
    // Answers for Yes/No questions, used in order; when empty, `fallback`.
    std::deque<pm::gui::MsgAnswer> answers;
    pm::gui::MsgAnswer fallback = pm::gui::MsgAnswer::No;
    QList<ShownMessage> shown;

    pm::gui::MsgAnswer Show(QWidget* parent, pm::gui::MsgIcon icon, const QString& caption, const QString& text,
                            pm::gui::MsgButtons buttons) override;
};

class FakeClipboard : public pm::gui::ClipboardSeam {
public:
    QString text;
    int sets = 0;
    void SetText(const QString& t) override {
        text = t;
        ++sets;
    }
    QString Text() const override { return text; }
};

class FakeColourDialog : public pm::gui::ColourDialogSeam {
public:
    bool cancel = false;  // cancelled: the dialog gives back its preset
    QColor answer;
    QColor lastInitial;
    int shown = 0;
    QColor Choose(QWidget*, const QColor& initial) override {
        ++shown;
        lastInitial = initial;
        return cancel ? initial : answer;
    }
};

class FakeOpener : public pm::gui::OpenerSeam {
public:
    QList<QUrl> opened;
    bool OpenUrl(const QUrl& url) override {
        opened.append(url);
        return true;
    }
};

class FakeFileDialog : public pm::gui::FileDialogSeam {
public:
    Choice answer;  // an empty file: the dialog is cancelled
    QString lastCaption;
    QStringList lastFilters;
    int saves = 0, opens = 0;
    Choice SaveFile(QWidget*, const QString& caption, const QStringList& filters) override {
        ++saves;
        lastCaption = caption;
        lastFilters = filters;
        return answer;
    }
    Choice OpenFile(QWidget*, const QString& caption, const QStringList& filters) override {
        ++opens;
        lastCaption = caption;
        lastFilters = filters;
        return answer;
    }
};

// Installs fresh doubles in seams() for the lifetime of the object and
// restores the previous seams afterwards.
class FakeSeams {
public:
    FakeSeams();
    ~FakeSeams();
    FakeMessages messages;
    FakeClipboard clipboard;
    FakeColourDialog colourDialog;
    FakeOpener opener;
    FakeFileDialog fileDialog;

private:
    pm::gui::Seams saved_;
};

}  // namespace pm::test

// What the other windows may ask of the main window. Only main/ and the
// program entry know the main window's class; every other window reaches it
// through this interface.
#pragma once

#include <QColor>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

#include "colour/colour_input.h"

class QObject;
class QWidget;

namespace pm::gui {

class MainWindowLink {
public:
    // The main window itself, to centre or parent a window on it.
    virtual QWidget* Widget() = 0;
    // The text of the template output panel's code field.
    virtual QString TemplateCode() const = 0;
    // Appends to the code field as typing would, past its length limit too.
    virtual void AppendToTemplateCode(const QString& text) = 0;
    // The current colour in every format.
    virtual pm::ConversionLists Conversions() const = 0;
    // Takes a sample into the picker panel: the red, green and blue texts
    // and the swatch colour.
    virtual void TakePickedSample(const QString& red, const QString& green, const QString& blue,
                                  const QColor& colour) = 0;
    // The template of one of the template output panel's slots, as the
    // panel holds it.
    virtual std::string SlotTemplate(int slot) const = 0;
    // Makes an 8-bit RGB colour the current colour, as typing it into the
    // RGB [dec] fields and pressing Select would.
    virtual void UseRgb(int red, int green, int blue) = 0;
    // Calls `follow` after every conversion of the current colour, for as
    // long as `context` lives.
    virtual QMetaObject::Connection OnColourConverted(QObject* context, std::function<void()> follow) = 0;
    // Reloads the custom colours panel after another window changed the
    // store; throws as loading the store does.
    virtual void CustomColoursChanged() = 0;

protected:
    ~MainWindowLink() = default;
};

// The main window of windows(), or null while there is none.
MainWindowLink* MainWindow();

// Keeps a window following the current colour of whichever main window is
// current (tests make their own): call Follow when the window is shown.
class MainWindowFollower {
public:
    void Follow(QObject* context, std::function<void()> follow) {
        MainWindowLink* main = MainWindow();
        if (!main || main->Widget() == followed_) return;
        QObject::disconnect(following_);
        following_ = main->OnColourConverted(context, std::move(follow));
        followed_ = main->Widget();
    }

private:
    QPointer<QWidget> followed_;
    QMetaObject::Connection following_;
};

}  // namespace pm::gui

// Small building blocks shared by the windows: the flat picture button, the
// plain-text label, the grid lines of report-style lists and the rules of the
// text fields.
#pragma once

#include <QIcon>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

#include <cstddef>

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace pm::gui {

// Report-style lists draw grid lines between rows and columns.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A flat (auto-raise) button with a picture and a hint, reached with Tab.
// The program's SVG icon at `resource`, drawn with lines that keep 3:1
// against the application's window colour, on light and dark palettes alike
// (icon::Inked); it follows a change of palette at the next paint.
QIcon InkedIcon(const QString& resource);

QToolButton* FlatButton(QWidget* parent, const char* name, const QString& icon, int iconSize, const QString& hint,
                        const QRect& place);

// A label that shows its text as plain text, never as markup.
QLabel* PlainLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// What a text field accepts: a pasted line break becomes a blank, "|" is
// dropped when `dropBars`, and typing stops at `limit` characters (Unicode
// code points, as pmx counts them; 0: no limit).
struct FieldRule {
    std::size_t limit = 0;
    bool dropBars = false;
};

// Gives a field its rule; the field's change handler keeps it with
// ApplyFieldRule after every change of the text.
void SetFieldRule(QLineEdit* edit, FieldRule rule);
void ApplyFieldRule(QLineEdit* edit);

// Lets a field hold any text the program puts in (a line edit cuts at 32767
// UTF-16 units by default).
void HoldWholeText(QLineEdit* edit);

// Puts a text into a field whole, even beyond its typing limit; once the
// user has shortened it below the limit, typing stops there again.
void SetTextPastLimit(QLineEdit* edit, const QString& text);

}  // namespace pm::gui

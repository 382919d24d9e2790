// Small building blocks shared by the windows: the flat picture button, the
// plain-text label and the grid lines of report-style lists.
#pragma once

#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

class QLabel;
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
QToolButton* FlatButton(QWidget* parent, const char* name, const QString& icon, int iconSize, const QString& hint,
                        const QRect& place);

// A label that shows its text as plain text, never as markup.
QLabel* PlainLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

}  // namespace pm::gui

#include "gui/window_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QTableWidget>
#include <QTextDocument>
#include <QTreeWidget>
#include <QWidget>

#include "gui/accessible_names.h"
#include "gui/qt_text.h"
#include "prefs/language.h"

namespace pm::gui {

namespace {

// A caption shows its text as it stands: "&" is no mnemonic marker.
QString Literal(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

// Tool tips take rich text when it looks like markup; a translation is shown
// as typed.
QString PlainHint(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

void SetCaption(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setTextFormat(Qt::PlainText);
        // A label with a buddy reads "&" as its mnemonic marker.
        label->setText(label->buddy() != nullptr ? Literal(text) : text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(Literal(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(Literal(text));
    }
}

void SetColumn(QWidget* control, int column, const QString& text) {
    if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
        if (column < tree->columnCount()) tree->headerItem()->setText(column, text);
    } else if (auto* table = qobject_cast<QTableWidget*>(control)) {
        if (column < table->columnCount()) {
            if (QTableWidgetItem* item = table->horizontalHeaderItem(column))
                item->setText(text);
            else
                table->setHorizontalHeaderItem(column, new QTableWidgetItem(text));
        }
    } else if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        if (view->model() && column < view->model()->columnCount())
            view->model()->setHeaderData(column, Qt::Horizontal, text);
    }
}

void SetItem(QWidget* control, int index, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (index >= 0 && index < combo->count()) combo->setItemText(index, text);
    } else if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
        // A list row keeps its symbol in the first column; the text is its meaning.
        if (QTreeWidgetItem* row = tree->topLevelItem(index)) row->setText(tree->columnCount() - 1, text);
    }
}

// A window's named controls, each name taken by the control findChild would
// find: the window's own children before theirs, the first of a name winning.
// One walk for all of a window's texts, not one per text.
void CollectNamed(const QObject* parent, QHash<QString, QWidget*>& named) {
    for (QObject* child : parent->children())
        if (child->isWidgetType() && !child->objectName().isEmpty() && !named.contains(child->objectName()))
            named.insert(child->objectName(), static_cast<QWidget*>(child));
    for (QObject* child : parent->children()) CollectNamed(child, named);
}

void Apply(QWidget* window, const QHash<QString, QWidget*>& named, const pm::TextTarget& target, const QString& text) {
    if (target.kind == pm::TargetKind::Title) {
        window->setWindowTitle(text);
        return;
    }
    const QString name = ToQ(target.object);
    QWidget* control = window->objectName() == name ? window : named.value(name);
    if (control == nullptr) return;
    switch (target.kind) {
        case pm::TargetKind::Hint: control->setToolTip(PlainHint(text)); break;
        case pm::TargetKind::Caption: SetCaption(control, text); break;
        case pm::TargetKind::Column: SetColumn(control, target.column, text); break;
        case pm::TargetKind::Item: SetItem(control, target.column, text); break;
        case pm::TargetKind::Name: control->setProperty(kNameProperty, text); break;
        case pm::TargetKind::Title: break;
    }
}

}  // namespace

void ApplyTexts(QWidget* window) {
    if (window == nullptr) return;
    const std::string form = FromQ(window->objectName());
    QHash<QString, QWidget*> named;
    CollectNamed(window, named);
    for (const auto& t : pm::ActiveTexts())
        if (t.target->window == form) Apply(window, named, *t.target, ToQ(t.text));
}

QString ActiveTitle(std::string_view window) { return ToQ(pm::ActiveText(window, {}, pm::TargetKind::Title)); }

}  // namespace pm::gui

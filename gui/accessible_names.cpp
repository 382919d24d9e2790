#include "gui/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTextDocument>

#include <exception>
#include <vector>

#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/startup_clock.h"
#include "prefs/control_names.h"

namespace pm::gui {

namespace {

// Fields, lists and drop-downs take their name from a label; buttons and
// other controls that act carry their own text or hint.
bool TakesInput(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

bool Reachable(const QWidget* w) { return w->focusPolicy() != Qt::NoFocus; }

names::Box BoxOf(const QWidget* w) { return {w->x(), w->y(), w->width(), w->height()}; }

QString Caption(const QString& text, bool mnemonic) { return ToQ(names::NameFromCaption(FromQ(text), mnemonic)); }

QString LabelCaption(const QLabel* label) { return Caption(label->text(), label->buddy() != nullptr); }

// Hints that looked like markup were escaped into a paragraph: the reader
// wants the words.
QString PlainHint(const QWidget* w) {
    const QString tip = w->toolTip();
    if (!Qt::mightBeRichText(tip)) return tip.trimmed();
    QTextDocument doc;
    doc.setHtml(tip);
    return doc.toPlainText().trimmed();
}

QString GroupTitle(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p != nullptr && !p->isWindow(); p = p->parentWidget())
        if (const auto* group = qobject_cast<const QGroupBox*>(p)) return Caption(group->title(), true);
    return {};
}

// The labels beside a control: its parent's shown labels with a text.
std::vector<QLabel*> SiblingLabels(const QWidget* w) {
    std::vector<QLabel*> out;
    if (QWidget* parent = w->parentWidget())
        for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (!l->isHidden() && !l->text().trimmed().isEmpty() && !Reachable(l)) out.push_back(l);
    return out;
}

std::vector<names::Box> Boxes(const std::vector<QLabel*>& labels) {
    std::vector<names::Box> boxes;
    for (const QLabel* l : labels) boxes.push_back(BoxOf(l));
    return boxes;
}

QLabel* LabelOf(const QWidget* w) {
    const std::vector<QLabel*> labels = SiblingLabels(w);
    for (QLabel* l : labels)
        if (l->buddy() == w) return l;
    if (const auto i = names::LabelFor(BoxOf(w), Boxes(labels))) return labels[*i];
    return nullptr;
}

QString NameOf(const QWidget* w, int depth);

// What a row says about the controls in it: the label at its left, else the
// name of the nearest field to the left.
QString RowCaption(const QWidget* w, int depth) {
    const std::vector<QLabel*> labels = SiblingLabels(w);
    if (const auto i = names::LeftOnRow(BoxOf(w), Boxes(labels))) return LabelCaption(labels[*i]);
    if (depth <= 0 || w->parentWidget() == nullptr) return {};
    std::vector<QWidget*> fields;
    std::vector<names::Box> boxes;
    for (QWidget* s : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (s != w && !s->isHidden() && Reachable(s) && TakesInput(s)) {
            fields.push_back(s);
            boxes.push_back(BoxOf(s));
        }
    if (const auto i = names::LeftOnRow(BoxOf(w), boxes)) return NameOf(fields[*i], depth - 1);
    return {};
}

QString NameOf(const QWidget* w, int depth) {
    const QString given = w->property(kNameProperty).toString();
    if (!given.isEmpty()) return ToQ(names::FillName(FromQ(given), FromQ(RowCaption(w, depth))));
    if (TakesInput(w)) {
        if (const QLabel* label = LabelOf(w)) return LabelCaption(label);
        if (QString hint = PlainHint(w); !hint.isEmpty()) return hint;
        if (QString row = RowCaption(w, depth); !row.isEmpty()) return row;
    } else {
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            if (QString text = Caption(button->text(), true); !text.isEmpty()) return text;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            if (QString text = LabelCaption(label); !text.isEmpty()) return text;
        if (QString hint = PlainHint(w); !hint.isEmpty()) return hint;
    }
    if (QString group = GroupTitle(w); !group.isEmpty()) return group;
    return Caption(w->window()->windowTitle(), false);
}

void Describe(QWidget* w, const QString& name) {
    QStringList parts;
    // A drop-down reads out its entry as its name here; its own name goes
    // first into the description.
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
        if (a->text(QAccessible::Name) != name) parts << name;
    if (const QString hint = PlainHint(w); !hint.isEmpty() && hint != name) parts << hint;
    if (const QString group = GroupTitle(w); !group.isEmpty() && group != name) parts << group;
    parts.removeDuplicates();
    w->setAccessibleDescription(parts.join(QStringLiteral(", ")));
}

// A field's label becomes its buddy, so readers also see the relation;
// its "&" is then written as "&&" to stay a plain character.
void BindLabel(QWidget* w) {
    if (!TakesInput(w)) return;
    QLabel* label = LabelOf(w);
    if (label == nullptr || label->buddy() != nullptr) return;
    const QString text = label->text();
    label->setBuddy(w);
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(text))
        label->setText(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

// Ctrl+C in a read-only field copies its selection, else all of it, through
// the clipboard seam, as its copy button would.
class ReadOnlyCopy : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit == nullptr || !edit->isReadOnly() || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        try {
            seams().clipboard->SetText(edit->hasSelectedText() ? edit->selectedText() : edit->text());
        } catch (const std::exception& e) {
            ShowError(edit->window(), ToQ(e.what()));
        }
        return true;
    }
};

ReadOnlyCopy* CopyFilter() {
    static auto* filter = new ReadOnlyCopy(qApp);
    return filter;
}

// The program's own windows carry their form name; Qt's dialogs (message
// boxes, the colour dialog) name their controls themselves.
bool OwnWindow(const QWidget* w) { return w->isWindow() && w->objectName().startsWith(QLatin1String("pmx_")); }

class ShowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (OwnWindow(w)) {
                StartupMark("before naming");
                NameControls(w);
            }
        }
        return false;
    }
};

// A row caption may come from the field left of it, which may take its own
// from the field left of that.
constexpr int kRowDepth = 3;

}  // namespace

void NameControls(QWidget* window) {
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* w : controls)
        if (Reachable(w) && w->window() == window) BindLabel(w);
    for (QWidget* w : controls) {
        // Not the controls of a drop-down's popup or of another window.
        if (!Reachable(w) || w->window() != window) continue;
        const QString name = NameOf(w, kRowDepth);
        w->setAccessibleName(name);
        Describe(w, name);
        if (qobject_cast<QLineEdit*>(w)) w->installEventFilter(CopyFilter());
    }
}

void NameAllWindows() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (OwnWindow(w)) NameControls(w);
}

void NameWindowsWhenShown() {
    static ShowWatcher* watcher = nullptr;
    if (watcher != nullptr) return;
    watcher = new ShowWatcher(qApp);
    qApp->installEventFilter(watcher);
}

}  // namespace pm::gui

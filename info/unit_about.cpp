/*
 * Builds the fixed-size about dialog by hand: a painted picture on the left, then a column of
 * labels and two sunken rules on the right, and a default close button. The local helpers give
 * each label the program font at a chosen pixel size and weight. A shared text pass runs at the
 * end of construction. The dialog centres itself on the main window each time it is shown.
 */
#include "info/unit_about.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "controls/qt_widgets.h"
#include "gui/design_colours.h"
#include "gui/qt_font.h"
#include "gui/window_texts.h"
#include "gui/windows.h"
#include "info/info_art.h"
#include "pigmenta/version.h"

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place, int pixelSize, bool bold) {
    QLabel* l = pm::gui::PlainLabel(parent, name, text, place);
    // Each call takes its own copy of the program font, so size and weight changes stay on this
    // label.
    QFont f = pm::gui::ProgramFont();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

QFrame* MakeRule(QWidget* parent, const char* name, QRect place) {
    auto* r = new QFrame(parent);
    r->setObjectName(QLatin1String(name));
    r->setFrameShape(QFrame::HLine);
    r->setFrameShadow(QFrame::Sunken);
    r->setGeometry(place);
    return r;
}

}  // namespace

Tpmx_about::Tpmx_about(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint) {
    setObjectName(QStringLiteral("pmx_about"));
    // 473 by 147 leaves 9 px margins around the 128 px picture, and the text column ends at 464, 9
    // px short of the right edge.
    setFixedSize(473, 147);
    setFont(pm::gui::ProgramFont());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(9, 9, 128, 128);
    Image1->setPixmap(pm::gui::AboutPicture());

    // The text column runs from 152 to 464.
    Label1 = MakeLabel(this, "Label1", QStringLiteral("PIGMENTA"), QRect(152, 8, 200, 24), 19, true);
    pm::gui::SetDesignTextColour(Label1, Qt::red);
    Label2 = MakeLabel(this, "Label2", QLatin1String(pm::kLongVersion), QRect(152, 34, 312, 14), 11, true);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Bevel1 = MakeRule(this, "Bevel1", QRect(152, 52, 312, 2));
    Label3 = MakeLabel(this, "Label3", QStringLiteral("MARLOWEN"), QRect(152, 58, 312, 15), 12, true);
    Label4 = MakeLabel(this, "Label4", QStringLiteral("Varnholt"), QRect(152, 75, 312, 14), 11, false);
    Label5 = MakeLabel(this, "Label5", QString(), QRect(152, 91, 312, 14), 11, false);
    Bevel2 = MakeRule(this, "Bevel2", QRect(152, 108, 312, 2));

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(389, 114, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &Tpmx_about::Button1Click);
    // Called last, once every child with its object name exists.
    pm::gui::ApplyTexts(this);
}

void Tpmx_about::Button1Click() { close(); }

void Tpmx_about::showEvent(QShowEvent* event) {
    // Runs on every show, not once, so the dialog follows the main window if that has moved.
    pm::gui::CentreOnMainWindow(this);
    QDialog::showEvent(event);
}

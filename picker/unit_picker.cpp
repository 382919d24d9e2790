#include "picker/unit_picker.h"

#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <exception>

#include "controls/qt_shape.h"
#include "main/app_paths.h"
#include "main/qt_font.h"
#include "main/qt_text.h"
#include "main/seams.h"
#include "main/unit_main.h"
#include "main/windows.h"
#include "picker/pick_text.h"
#include "picker/picker_art.h"
#include "picker/qt_loupe.h"
#include "picker/screen_sampler.h"
#include "prefs/ini_file.h"

using pm::gui::ToQ;

namespace {

const QString kIdleCaption = QStringLiteral("Color Picker");
const QString kActiveCaption = QStringLiteral("Color Picker: Active");

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place, QColor colour,
                  bool rightAligned) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    f.setBold(true);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return l;
}

QToolButton* MakePictureButton(QWidget* parent, const char* name, const QPixmap& picture) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setGeometry(8, 8, 49, 49);
    b->setIcon(QIcon(picture));
    b->setIconSize(QSize(48, 48));
    return b;
}

}  // namespace

Tpmx_picker::Tpmx_picker(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("pmx_picker"));
    setWindowTitle(kIdleCaption);
    setFixedSize(168, 104);
    setFont(pm::gui::ProgramFont());

    PI_Front = MakePictureButton(this, "PI_Front", pm::gui::PickPicture(false));
    PI_Front->hide();
    PI_Back = MakePictureButton(this, "PI_Back", pm::gui::PickPicture(true));
    PI_Back->hide();
    PI_Pick = MakePictureButton(this, "PI_Pick", QPixmap());
    PI_Pick->setToolTip(QStringLiteral("Click And Hold To Pick Color"));
    PI_Pick->setFocusPolicy(Qt::NoFocus);
    PI_Pick->installEventFilter(this);

    Label1 = MakeLabel(this, "Label1", QStringLiteral("R:"), QRect(64, 8, 24, 13), Qt::red, false);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("G:"), QRect(64, 26, 24, 13), QColor(0, 128, 0), false);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("B:"), QRect(64, 44, 24, 13), Qt::blue, false);
    Label4 = MakeLabel(this, "Label4", QStringLiteral("00"), QRect(92, 8, 16, 13), Qt::red, true);
    Label5 = MakeLabel(this, "Label5", QStringLiteral("00"), QRect(92, 26, 16, 13), QColor(0, 128, 0), true);
    Label6 = MakeLabel(this, "Label6", QStringLiteral("00"), QRect(92, 43, 16, 13), Qt::blue, true);

    PI_Shape = new TShape(this);
    PI_Shape->setObjectName(QStringLiteral("PI_Shape"));
    PI_Shape->setGeometry(112, 8, 49, 49);
    PI_Shape->SetBrushColor(Qt::black);
    PI_Shape->setToolTip(QStringLiteral("Currently Picked Color"));

    PI_Status = new QLabel(this);
    PI_Status->setObjectName(QStringLiteral("PI_Status"));
    PI_Status->setTextFormat(Qt::PlainText);
    PI_Status->setWordWrap(true);
    PI_Status->setAlignment(Qt::AlignCenter);
    PI_Status->setGeometry(62, 6, 101, 53);
    PI_Status->hide();

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(8, 64, 153, 1);
    Shape1->setFrameShape(QFrame::HLine);
    Shape1->setFrameShadow(QFrame::Plain);

    Button1 = new QPushButton(QStringLiteral("Save"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(86, 72, 75, 25);
    Button1->setToolTip(QStringLiteral("Save & Close"));
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(6, 72, 75, 25);
    setTabOrder(Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &Tpmx_picker::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tpmx_picker::Button2Click);

    Loupe = new pm::gui::TPickLoupe(this);

    // The place before the first showing (what a workspace save writes then).
    move(366, 107);
    FormCreate();
}

Tpmx_picker::~Tpmx_picker() = default;

void Tpmx_picker::FormCreate() { PI_Pick->setIcon(PI_Front->icon()); }

void Tpmx_picker::FormShow() {
    if (!FirstShow) return;
    FirstShow = false;
    const auto file = pm::gui::AppFolders().Workspace();
    const auto left = pm::ini::ReadInteger(file, "position", "picker_left", 0);
    const auto top = pm::ini::ReadInteger(file, "position", "picker_top", 0);
    // The same frame corner the workspace saves, kept on a screen: the main
    // window is hidden while the picker is open, so it must be in reach.
    pm::gui::PlaceFrameOnScreen(this, left, top);
}

void Tpmx_picker::showEvent(QShowEvent* event) {
    try {
        FormShow();
    } catch (const std::exception& e) {
        pm::gui::ShowError(this, ToQ(e.what()));
    }
    QDialog::showEvent(event);
    Button1->setFocus();
}

void Tpmx_picker::hideEvent(QHideEvent* event) {
    // Closing while a button is still held (Escape) must not leave the
    // pointer grabbed or the loupe on screen.
    if (Picking) PI_PickMouseUp();
    QDialog::hideEvent(event);
}

bool Tpmx_picker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PI_Pick) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                PI_PickMouseDown();
                return false;
            case QEvent::MouseMove:
                PI_PickMouseMove();
                return false;
            case QEvent::MouseButtonRelease:
                PI_PickMouseUp();
                return false;
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tpmx_picker::ShowPixel(std::uint32_t pixel) {
    const pm::PickTexts t = pm::PixelTexts(pixel);
    Label4->setText(ToQ(t.red));
    Label5->setText(ToQ(t.green));
    Label6->setText(ToQ(t.blue));
    // The unreadable value is no colour: the swatch shows white, the colour
    // its FF FF FF labels name, so Save and "Use Picked Color" agree with them.
    if (pixel == pm::kUnreadablePixel)
        PI_Shape->SetBrushColor(Qt::white);
    else
        PI_Shape->SetBrushColor(QColor(static_cast<int>(pixel & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                                       static_cast<int>((pixel >> 16) & 0xFF)));
}

void Tpmx_picker::ShowProblem(const QString& text) {
    const bool problem = !text.isEmpty();
    PI_Status->setText(text);
    PI_Status->setVisible(problem);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6),
                       static_cast<QWidget*>(PI_Shape)})
        w->setVisible(!problem);
}

void Tpmx_picker::PI_PickMouseDown() {
    try {
        Picking = true;
        PI_Pick->setIcon(PI_Back->icon());
        setWindowTitle(kActiveCaption);
        ShowProblem(QString());
        auto& s = pm::gui::sampler();
        if (s.IsAsync()) {
            // The portal picks on its own screen: its one answer stands for
            // the whole drag.
            s.PickAsync(this, [this](const pm::gui::ScreenSampler::PickAnswer& a) {
                if (a.ok)
                    ShowPixel(a.pixel);
                else if (!a.cancelled)
                    ShowProblem(a.problem);
            });
        } else {
            PI_Pick->grabMouse();
        }
    } catch (const std::exception& e) {
        pm::gui::ShowError(this, ToQ(e.what()));
    }
}

void Tpmx_picker::PI_PickMouseMove() {
    if (!Picking) return;
    try {
        auto& s = pm::gui::sampler();
        if (s.IsAsync()) return;
        QPoint where;
        ShowPixel(s.SampleUnderPointer(&where));
        Loupe->Follow(where, QCursor::pos());
    } catch (const std::exception& e) {
        pm::gui::ShowError(this, ToQ(e.what()));
    }
}

void Tpmx_picker::PI_PickMouseUp() {
    if (Picking) EndPick();
    Picking = false;
    PI_Pick->setIcon(PI_Front->icon());
    setWindowTitle(kIdleCaption);
}

void Tpmx_picker::EndPick() {
    if (QWidget::mouseGrabber() == PI_Pick) PI_Pick->releaseMouse();
    Loupe->Stop();
}

void Tpmx_picker::Button1Click() {
    try {
        accept();
        Tpmx_main* main = pm::gui::windows().pmx_main;
        if (!main) return;
        main->Label2->setText(Label4->text());
        main->Label4->setText(Label5->text());
        main->Label6->setText(Label6->text());
        main->SB_Shape->SetBrushColor(PI_Shape->BrushColor());
    } catch (const std::exception& e) {
        pm::gui::ShowError(this, ToQ(e.what()));
    }
}

void Tpmx_picker::Button2Click() { reject(); }

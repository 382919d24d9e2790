/*
 * A picker dialog that shows the read colour as hex labels and a swatch, keeps a row of past
 * picks, and stores three settings: averaging, copy format and loupe vision. A press-and-drag on
 * the eyedropper grabs the mouse and reads live while Picking is set. A click or Space starts the
 * quick road while Quick is set: the button captures pointer and keyboard, and the key table's
 * commands move, take, zoom or cancel, reading through Live(). On an asynchronous sampler both
 * ways hand over to the portal's one-shot pick, and when that fails a screenshot is picked in a
 * TStillPick window. Taken copies the text the copy setting chooses and adds the pixel to the
 * history; Button1 hands the shown colour to the main window.
 */
#include "picker/unit_picker.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>

#include <exception>

#include "controls/qt_shape.h"
#include "controls/qt_widgets.h"
#include "gui/app_paths.h"
#include "gui/design_colours.h"
#include "gui/guarded.h"
#include "gui/main_window.h"
#include "gui/qt_font.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/window_texts.h"
#include "gui/windows.h"
#include "io/ini_file.h"
#include "output/notations.h"
#include "picker/pick_history.h"
#include "picker/pick_text.h"
#include "picker/qt_loupe.h"
#include "picker/qt_pick_keys.h"
#include "picker/qt_still_pick.h"
#include "picker/screen_sampler.h"
#include "prefs/message_texts.h"

using pm::gui::ToQ;

namespace {

// The title while idle is the window's own from the key tables; while a
// pick runs it says so, in the active language too.
QString IdleCaption() { return pm::gui::ActiveTitle("pmx_picker"); }
// The active title comes from the message texts, so it follows the active language.
QString ActiveCaption() { return ToQ(pm::MessageTexts().Get(pm::kPickerActiveKey)); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place, QColor colour,
                  bool rightAligned) {
    QLabel* l = pm::gui::PlainLabel(parent, name, text, place,
                                    (rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    f.setBold(true);
    l->setFont(f);
    pm::gui::SetDesignTextColour(l, colour);
    return l;
}

// All three eyedropper buttons share this 49×49 place at (8,8).
QToolButton* MakePictureButton(QWidget* parent, const char* name, const QIcon& picture) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setGeometry(8, 8, 49, 49);
    b->setIcon(picture);
    b->setIconSize(QSize(48, 48));
    return b;
}

// Red sits in the low byte: 0x00112233 gives red 0x33, green 0x22 and blue 0x11.
QColor ColourOf(std::uint32_t pixel) {
    // The unreadable value is no colour: white, the colour its FF FF FF
    // labels name.
    if (pixel == pm::kUnreadablePixel) return Qt::white;
    return QColor(static_cast<int>(pixel & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                  static_cast<int>((pixel >> 16) & 0xFF));
}

// All the notices share one place over the labels and swatch; ShowProblem shows at most one of
// them and hides the readings.
QLabel* MakeNotice(QWidget* parent, const char* name) {
    QLabel* l = pm::gui::PlainLabel(parent, name, QString(), QRect(62, 6, 101, 53), Qt::AlignCenter);
    l->setWordWrap(true);
    l->hide();
    return l;
}

}  // namespace

Tpmx_picker::Tpmx_picker(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("pmx_picker"));
    setFixedSize(168, 272);
    setFont(pm::gui::ProgramFont());

    // The eyedropper idle and active, drawn as lines that the palette's
    // window colour re-inks, as every icon of the program.
    PI_Front = MakePictureButton(this, "PI_Front", pm::gui::InkedIcon(QStringLiteral(":/icons/eyedropper.svg")));
    // PI_Front and PI_Back stay hidden; they only carry the idle and active icons that PI_Pick
    // swaps between.
    PI_Front->hide();
    PI_Back = MakePictureButton(this, "PI_Back", pm::gui::InkedIcon(QStringLiteral(":/icons/eyedropper_active.svg")));
    PI_Back->hide();
    PI_Pick = MakePictureButton(this, "PI_Pick", QIcon());
    // Reachable with Tab; Space on it starts the quick road.
    PI_Pick->setFocusPolicy(Qt::StrongFocus);
    // Sends PI_Pick's mouse and key events through eventFilter, which drives both ways of picking.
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
    // Black until the first reading.
    PI_Shape->SetBrushColor(Qt::black);

    PI_NoPortal = MakeNotice(this, "PI_NoPortal");
    PI_PortalFailed = MakeNotice(this, "PI_PortalFailed");
    PI_ShotRefused = MakeNotice(this, "PI_ShotRefused");

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(8, 64, 153, 1);
    Shape1->setFrameShape(QFrame::HLine);
    Shape1->setFrameShadow(QFrame::Plain);

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(86, 72, 75, 25);
    Button1->setToolTip(QStringLiteral("Save & Close"));
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(6, 72, 75, 25);
    // Save holds the default-button frame whenever the focus is not on a
    // push button, so Enter after a pick saves and never cancels.
    Button1->setDefault(true);
    // The tab order runs from the eyedropper to Save and then to Cancel.
    setTabOrder(PI_Pick, Button1);
    setTabOrder(Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &Tpmx_picker::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tpmx_picker::Button2Click);

    Loupe = new pm::gui::TPickLoupe(this);

    // New controls go below the classic ones: two rows of history swatches,
    // then the averaging and the copy settings.
    for (int i = 0; i < static_cast<int>(PI_History.size()); ++i) {
        auto* s = new TShape(this);
        s->setObjectName(QStringLiteral("PI_History_%1").arg(i + 1));
        // Eight swatches per row at a 19-pixel pitch: swatch 9 sits in column 1, row 1, at
        // (27,123).
        s->setGeometry(8 + (i % 8) * 19, 104 + (i / 8) * 19, 17, 17);
        s->hide();
        connect(s, &TShape::MouseDown, this,
                [this, i](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { PI_HistoryClick(i); });
        PI_History[static_cast<std::size_t>(i)] = s;
    }
    Shape2 = new QFrame(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(8, 146, 153, 1);
    Shape2->setFrameShape(QFrame::HLine);
    Shape2->setFrameShadow(QFrame::Plain);

    PI_Average_Label = new QLabel(this);
    PI_Average_Label->setObjectName(QStringLiteral("PI_Average_Label"));
    PI_Average_Label->setTextFormat(Qt::PlainText);
    PI_Average_Label->setGeometry(8, 154, 80, 20);
    PI_Average = new QComboBox(this);
    PI_Average->setObjectName(QStringLiteral("PI_Average"));
    PI_Average->setGeometry(90, 154, 71, 20);
    // Combo index i stands for a (2i+1)-pixel square; PI_AverageChange stores that value and
    // LoadOptionsAndHistory maps it back with average/2.
    PI_Average->addItems({QStringLiteral("1 \u00D7 1"), QStringLiteral("3 \u00D7 3"), QStringLiteral("5 \u00D7 5")});
    PI_Average_Label->setBuddy(PI_Average);

    PI_Copy_Label = new QLabel(this);
    PI_Copy_Label->setObjectName(QStringLiteral("PI_Copy_Label"));
    PI_Copy_Label->setTextFormat(Qt::PlainText);
    PI_Copy_Label->setGeometry(8, 178, 153, 16);
    PI_Copy = new QComboBox(this);
    PI_Copy->setObjectName(QStringLiteral("PI_Copy"));
    PI_Copy->setGeometry(8, 196, 153, 22);
    // Index 0 copies nothing, the notations follow, and then the three template slots; Taken
    // compares the index with kCopyFirstSlot to tell the template slots apart.
    PI_Copy->addItem(QString());  // "Nothing"
    // The notation names as the output panel captions them; names, not texts.
    for (const std::string_view caption : pm::kNotationCaptions) PI_Copy->addItem(ToQ(pm::NotationName(caption)));
    for (int slot = 1; slot <= 3; ++slot) PI_Copy->addItem(QString());  // the template slots
    PI_Copy_Label->setBuddy(PI_Copy);
    PI_Vision_Label = new QLabel(this);
    PI_Vision_Label->setObjectName(QStringLiteral("PI_Vision_Label"));
    PI_Vision_Label->setTextFormat(Qt::PlainText);
    PI_Vision_Label->setGeometry(8, 224, 153, 16);
    PI_Vision = new QComboBox(this);
    PI_Vision->setObjectName(QStringLiteral("PI_Vision"));
    PI_Vision->setGeometry(8, 242, 153, 22);
    // Normal vision, then the four kinds of vision::kTypes.
    for (std::size_t i = 0; i < std::size(pm::kVisionNameKeys); ++i) PI_Vision->addItem(QString());
    PI_Vision_Label->setBuddy(PI_Vision);
    setTabOrder(Button2, PI_Average);
    setTabOrder(PI_Average, PI_Copy);
    setTabOrder(PI_Copy, PI_Vision);
    connect(PI_Average, &QComboBox::currentIndexChanged, this, &Tpmx_picker::PI_AverageChange);
    connect(PI_Copy, &QComboBox::currentIndexChanged, this, &Tpmx_picker::PI_CopyChange);
    connect(PI_Vision, &QComboBox::currentIndexChanged, this, &Tpmx_picker::PI_VisionChange);

    // The place before the first showing (what a workspace save writes then).
    move(366, 107);
    pm::gui::ApplyTexts(this);
    // The combos must exist before FormCreate sets their indices from the loaded options.
    FormCreate();
}

Tpmx_picker::~Tpmx_picker() = default;

void Tpmx_picker::FormCreate() {
    PI_Pick->setIcon(PI_Front->icon());
    // An exception while loading leaves the defaults in Options and History.
    try {
        LoadOptionsAndHistory();
    } catch (const std::exception&) {
        // Unreadable settings give the defaults, as everywhere.
    }
}

void Tpmx_picker::LoadOptionsAndHistory() {
    const auto settings = pm::gui::SettingsFile();
    Options = pm::LoadPickerOptions(settings);
    History = pm::LoadPickHistory(pm::PickHistoryFile(settings));
    {
        // The blockers stop the Change slots from firing while indices are set, so loading does
        // not save the options straight back.
        const QSignalBlocker quietA(PI_Average);
        const QSignalBlocker quietC(PI_Copy);
        const QSignalBlocker quietV(PI_Vision);
        // Side 5 gives index 2, 3 gives 1 and 1 gives 0.
        PI_Average->setCurrentIndex(Options.average / 2);
        PI_Copy->setCurrentIndex(Options.copy);
        PI_Vision->setCurrentIndex(Options.vision);
    }
    Loupe->SetVision(pm::LoupeVision(Options.vision));
    ShowHistory();
}

void Tpmx_picker::ShowHistory() {
    for (std::size_t i = 0; i < PI_History.size(); ++i) {
        TShape* s = PI_History[i];
        // Swatches past the end of the history are hidden.
        if (i < History.size()) {
            s->SetBrushColor(ColourOf(History[i]));
            s->show();
        } else {
            s->hide();
        }
    }
}

void Tpmx_picker::FormShow() {
    // Runs only on the first showing; later showings keep wherever the user moved the window.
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
    pm::gui::Guarded(this, [&] { FormShow(); });
    QDialog::showEvent(event);
    // Focus goes to Save after each showing, so Enter saves.
    Button1->setFocus();
}

void Tpmx_picker::hideEvent(QHideEvent* event) {
    // Closing while a button is still held (Escape) must not leave the
    // pointer grabbed or the loupe on screen.
    if (Picking) PI_PickMouseUp();
    if (Quick) QuickCancel();
    QDialog::hideEvent(event);
}

bool Tpmx_picker::eventFilter(QObject* watched, QEvent* event) {
    // Only the eyedropper's events are handled here.
    if (watched != PI_Pick) return QDialog::eventFilter(watched, event);
    if (Quick) {
        // Pointer and keyboard are captured by the pick button meanwhile.
        switch (event->type()) {
            case QEvent::MouseMove: QuickSample(); return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                // A right button cancels when the key table maps RightClick to Stop; any other
                // press takes the point.
                const bool right = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
                if (right && pm::PickerCommand(pm::PickInput::RightClick, false, true).action == pm::PickAction::Stop)
                    QuickCancel();
                else
                    QuickTake();
                return true;
            }
            // Releases are swallowed, so the take on press is not followed by a click on the
            // button.
            case QEvent::MouseButtonRelease: return true;
            case QEvent::Wheel: {
                // One notch is 120 units; deltas under a notch are dropped.
                const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
                if (steps != 0 && pm::PickerCommand(pm::PickInput::Wheel, false, true).action == pm::PickAction::Zoom)
                    QuickZoom(steps);
                return true;
            }
            case QEvent::ShortcutOverride:
                event->accept();  // every key is the picker's while it picks
                return true;
            case QEvent::KeyPress: {
                const pm::PickCommand c = pm::gui::PickerCommandOf(*static_cast<QKeyEvent*>(event), true);
                switch (c.action) {
                    case pm::PickAction::Move: QuickMove({c.dx, c.dy}); break;
                    case pm::PickAction::Take: QuickTake(); break;
                    case pm::PickAction::Stop: QuickCancel(); break;
                    default: break;
                }
                return true;  // not the window's default button, not its Escape
            }
            case QEvent::KeyRelease: return true;
            default: return QDialog::eventFilter(watched, event);
        }
    }
    switch (event->type()) {
        case QEvent::KeyPress:
            // Space on the eyedropper is its click; Enter stays Save's, so a
            // taken colour is saved with the Enter that follows.
            if (pm::gui::PickerCommandOf(*static_cast<QKeyEvent*>(event), false).action == pm::PickAction::Start) {
                // Auto-repeats are swallowed but start nothing, so holding the key does not ask
                // the portal again.
                if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) StartQuickPick();
                return true;
            }
            break;
        case QEvent::KeyRelease:
            // The start key's release is swallowed as well, like its press.
            if (pm::gui::PickerCommandOf(*static_cast<QKeyEvent*>(event), false).action == pm::PickAction::Start)
                return true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The press position and the shown colour are kept: the first to tell a click from a
            // drag, the second for a cancel to restore.
            pressAt_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            dragged_ = false;
            before_ = shown_;
            PI_PickMouseDown();
            // Returning false lets the button handle the press as well.
            return false;
        case QEvent::MouseMove:
            // A drag begins once the pointer has moved startDragDistance or more from the press,
            // measured as a Manhattan length. With a distance of 10, a move of (6,5) gives 11 and
            // counts.
            if (Picking &&
                (static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - pressAt_).manhattanLength() >=
                    QApplication::startDragDistance())
                dragged_ = true;
            PI_PickMouseMove();
            return false;
        case QEvent::MouseButtonRelease: {
            // A click is a release close to the press with no drag in between.
            const bool click =
                Picking && !dragged_ &&
                (static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - pressAt_).manhattanLength() <
                    QApplication::startDragDistance();
            const bool async = pm::gui::sampler().IsAsync();
            PI_PickMouseUp();
            // A click starts the quick road; on the portal the press has
            // already asked for its one colour.
            if (click && !async) StartQuickPick();
            return false;
        }
        default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void Tpmx_picker::ShowPixel(std::uint32_t pixel) {
    // shown_ holds the last colour displayed; before_ copies it when a pick starts, so a cancel
    // can put it back.
    shown_ = pixel;
    const pm::PickTexts t = pm::PixelTexts(pixel);
    Label4->setText(ToQ(t.red));
    Label5->setText(ToQ(t.green));
    Label6->setText(ToQ(t.blue));
    // The swatch shows white for the unreadable value, the colour its FF FF FF
    // labels name, so Save and "Use Picked Color" agree with them.
    PI_Shape->SetBrushColor(ColourOf(pixel));
}

QString Tpmx_picker::Notice() const {
    // Returns the first visible notice's text, or an empty string when none shows.
    if (!PI_NoPortal->isHidden()) return PI_NoPortal->text();
    if (!PI_PortalFailed->isHidden()) return PI_PortalFailed->text();
    if (!PI_ShotRefused->isHidden()) return PI_ShotRefused->text();
    return {};
}

void Tpmx_picker::ShowProblem(Problem which) {
    const bool problem = which != Problem::None;
    PI_NoPortal->setVisible(which == Problem::NoPortal);
    PI_PortalFailed->setVisible(which == Problem::PortalFailed);
    PI_ShotRefused->setVisible(which == Problem::ShotRefused);
    // The readings and swatch are hidden while a notice shows and shown again when there is none.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6),
                       static_cast<QWidget*>(PI_Shape)})
        w->setVisible(!problem);
}

void Tpmx_picker::PI_PickMouseDown() {
    pm::gui::Guarded(this, [&] {
        // Set first, so moves are handled from now on and PI_PickMouseUp knows to end the pick.
        Picking = true;
        PI_Pick->setIcon(PI_Back->icon());
        setWindowTitle(ActiveCaption());
        ShowProblem(Problem::None);
        auto& s = pm::gui::sampler();
        if (s.IsAsync()) {
            // The portal picks on its own screen: its one answer stands for
            // the whole drag, and a press is the quick road's click as well.
            StartAsyncPick();
        } else {
            // The grab keeps moves coming to PI_Pick while the pointer is outside the window.
            PI_Pick->grabMouse();
        }
    });
}

void Tpmx_picker::PI_PickMouseMove() {
    if (!Picking) return;
    pm::gui::Guarded(this, [&] {
        auto& s = pm::gui::sampler();
        // An asynchronous sampler cannot follow the pointer, so nothing is read during the drag.
        if (s.IsAsync()) return;
        QPoint where;
        ShowPixel(s.SampleUnderPointer(&where));
        // The loupe gets the device point that was read and the logical cursor position.
        Loupe->Follow(where, QCursor::pos());
    });
}

void Tpmx_picker::PI_PickMouseUp() {
    // EndPick runs only for an active pick, but the icon and title are reset in every case.
    if (Picking) EndPick();
    Picking = false;
    PI_Pick->setIcon(PI_Front->icon());
    setWindowTitle(IdleCaption());
}

void Tpmx_picker::EndPick() {
    // Released only when PI_Pick holds the grab.
    if (QWidget::mouseGrabber() == PI_Pick) PI_Pick->releaseMouse();
    Loupe->Stop();
}

// ---- the quick road -------------------------------------------------------------

pm::gui::ScreenSampler& Tpmx_picker::Live() {
    // While a still window exists, every reading and move goes to the screenshot's sampler.
    if (still_) return still_->Sampler();
    return pm::gui::sampler();
}

void Tpmx_picker::StartQuickPick() {
    pm::gui::Guarded(this, [&] {
        ShowProblem(Problem::None);
        // The colour to restore if this pick is cancelled.
        before_ = shown_;
        auto& s = pm::gui::sampler();
        // With the portal no Quick state is set; the portal's answer ends the pick.
        if (s.IsAsync()) {
            StartAsyncPick();
            return;
        }
        Quick = true;
        PI_Pick->setIcon(PI_Back->icon());
        setWindowTitle(ActiveCaption());
        // Tracking delivers moves with no button held.
        PI_Pick->setMouseTracking(true);
        PI_Pick->grabMouse(Qt::CrossCursor);
        PI_Pick->grabKeyboard();
        Loupe->SetSource(nullptr);
        Loupe->SetZoom(zoom_);
        // A first reading at once, before any move.
        QuickSample();
    });
}

void Tpmx_picker::StartAsyncPick() {
    // The desktop would pick our own window where it covers the point.
    if (!shade_.Hiding()) shade_.Hide();
    pm::gui::sampler().PickAsync(this, [this](const pm::gui::ScreenSampler::PickAnswer& a) {
        AsyncAnswered(a.ok, a.cancelled, a.pixel, a.noPortal);
    });
}

void Tpmx_picker::AsyncAnswered(bool taken, bool cancelled, std::uint32_t pixel, bool noPortal) {
    pm::gui::Guarded(this, [&] {
        // A cancel or a missing portal restores the windows now. A taken colour restores them
        // through the callback below, and any other failure keeps them hidden for the screenshot.
        if (cancelled || noPortal) shade_.Restore();
        if (taken) {
            ShowPixel(pixel);
            // Copied once our window has the focus back: the desktop takes
            // the clipboard only from the program that has it.
            shade_.Restore(this, [this, pixel] {
                pm::gui::Guarded(this, [&] {
                    // Taken runs only after the focus is back, so its clipboard write is accepted.
                    Taken(pixel);
                    emit QuickFinished(true);
                });
            });
        } else if (cancelled) {
            emit QuickFinished(false);
        } else if (noPortal) {
            ShowProblem(Problem::NoPortal);
            emit QuickFinished(false);
        } else {
            // The portal has no colour pick or refused it: one still picture
            // of the desktop (without our windows), picked from full-screen.
            pm::gui::sampler().ScreenshotAsync(this, [this](const pm::gui::ScreenSampler::ShotAnswer& a) {
                // A usable shot opens the still window; the shade then stays until QuickEnd
                // restores it.
                if (a.ok && !a.image.isNull()) {
                    OpenStill(a.image);
                    return;
                }
                // A refusal shows ShotRefused and a cancel shows nothing; any other failure shows
                // PortalFailed.
                shade_.Restore();
                if (a.refused)
                    ShowProblem(Problem::ShotRefused);
                else if (!a.cancelled)
                    ShowProblem(Problem::PortalFailed);
                emit QuickFinished(false);
            });
        }
    });
}

void Tpmx_picker::OpenStill(const QImage& shot) {
    // still_ owns the window; Still is the plain pointer that QuickSample, QuickMove, QuickZoom
    // and PI_VisionChange test to see whether a screenshot is in use.
    still_ = std::make_unique<pm::gui::TStillPick>(shot);
    Still = still_.get();
    Quick = true;
    setWindowTitle(ActiveCaption());
    // The still window's signals drive the same quick-road slots as the eyedropper's captured
    // events.
    connect(Still, &pm::gui::TStillPick::Moved, this, &Tpmx_picker::QuickSample);
    connect(Still, &pm::gui::TStillPick::Taken, this, &Tpmx_picker::QuickTake);
    connect(Still, &pm::gui::TStillPick::Cancelled, this, &Tpmx_picker::QuickCancel);
    connect(Still, &pm::gui::TStillPick::Zoomed, this, &Tpmx_picker::QuickZoom);
    // The screenshot loupe uses the same vision setting as the live loupe.
    Still->SetVision(pm::LoupeVision(Options.vision));
    Still->Open();
    // The first reading is at the sampler's starting point, the centre of the image.
    QuickSample();
}

void Tpmx_picker::QuickSample() {
    if (!Quick) return;
    pm::gui::Guarded(this, [&] {
        QPoint where;
        // Options.average is the square's side, so 3 reads the mean of a 3×3 square.
        const std::uint32_t p = Live().SampleSquare(&where, Options.average);
        ShowPixel(p);
        // The still window draws its own loupe; on the live screen the loupe window follows
        // instead.
        if (Still)
            Still->ShowReading(p, zoom_);
        else
            Loupe->Follow(where, QCursor::pos());
    });
}

void Tpmx_picker::QuickMove(QPoint delta) {
    if (!Quick) return;
    // Whether the pointer actually moved is not checked; the sample that follows reads wherever it
    // is.
    Live().MovePointer(delta);
    if (Still) Still->update();
    QuickSample();
}

void Tpmx_picker::QuickZoom(int steps) {
    zoom_ = pm::StepZoom(zoom_, steps);
    Loupe->SetZoom(zoom_);
    // No new reading is taken, so the colour already shown is redrawn at the new zoom.
    if (Still) Still->ShowReading(shown_, zoom_);
}

void Tpmx_picker::QuickEnd() {
    Quick = false;
    // Each grab is released only when PI_Pick holds it.
    if (QWidget::mouseGrabber() == PI_Pick) PI_Pick->releaseMouse();
    if (QWidget::keyboardGrabber() == PI_Pick) PI_Pick->releaseKeyboard();
    PI_Pick->setMouseTracking(false);
    Loupe->Stop();
    if (still_) {
        still_->Close();
        // Deleted later: this may run inside one of its own events.
        still_.release()->deleteLater();
        Still = nullptr;
    }
    PI_Pick->setIcon(PI_Front->icon());
    setWindowTitle(IdleCaption());
    shade_.Restore();
}

void Tpmx_picker::QuickTake() {
    if (!Quick) return;
    QPoint where;
    // Read before QuickEnd, because QuickEnd drops the still window, and Live() would then read
    // the live screen instead of the screenshot.
    const std::uint32_t p = Live().SampleSquare(&where, Options.average);
    QuickEnd();
    ShowPixel(p);
    Taken(p);
    emit QuickFinished(true);
}

void Tpmx_picker::QuickCancel() {
    if (!Quick) return;
    QuickEnd();
    // A cancel brings back the colour shown before the pick started.
    ShowPixel(before_);
    emit QuickFinished(false);
}

void Tpmx_picker::Taken(std::uint32_t pixel) {
    // The unreadable value is neither copied nor added to the history.
    if (pixel == pm::kUnreadablePixel) return;
    pm::gui::Guarded(this, [&] {
        std::string slot;
        // Copy indices from kCopyFirstSlot onward pick a template slot of the main window, counted
        // from 0.
        if (Options.copy >= pm::kCopyFirstSlot) {
            if (pm::gui::MainWindowLink* main = pm::gui::MainWindow())
                slot = main->SlotTemplate(Options.copy - pm::kCopyFirstSlot);
        }
        const std::string text = pm::PickCopyText(Options.copy, pixel, slot);
        // Empty text copies nothing; only for a template slot does the user get a message about
        // it.
        if (!text.empty()) {
            pm::gui::seams().clipboard->SetText(ToQ(text));
        } else if (Options.copy >= pm::kCopyFirstSlot) {
            // The clipboard keeps what it held; the user learns why nothing came.
            pm::gui::seams().messages->Show(this, pm::gui::MsgIcon::Information, windowTitle(),
                                            ToQ(pm::MessageTexts().Get(pm::kEmptySlotKey)), pm::gui::MsgButtons::Ok);
        }
        // AddPick writes the history file and returns the new list, which the swatches then show.
        History = pm::AddPick(pm::PickHistoryFile(pm::gui::SettingsFileForWriting()), pixel);
        ShowHistory();
    });
}

void Tpmx_picker::PI_HistoryClick(int index) {
    // Indices outside the history are ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= History.size()) return;
    ShowProblem(Problem::None);
    // A history click only shows the colour: nothing is copied or recorded.
    ShowPixel(History[static_cast<std::size_t>(index)]);
}

void Tpmx_picker::SaveOptions() {
    pm::gui::Guarded(this, [&] { pm::SavePickerOptions(pm::gui::SettingsFileForWriting(), Options); });
}

void Tpmx_picker::PI_AverageChange(int index) {
    // Index -1 comes when the combo has no current item; it is ignored.
    if (index < 0) return;
    // Index 0 gives 1, index 1 gives 3 and index 2 gives 5.
    Options.average = 2 * index + 1;
    SaveOptions();
}

void Tpmx_picker::PI_CopyChange(int index) {
    if (index < 0) return;
    Options.copy = index;
    SaveOptions();
}

void Tpmx_picker::PI_VisionChange(int index) {
    if (index < 0) return;
    Options.vision = index;
    // The new vision applies at once to the live loupe and to any open still window.
    Loupe->SetVision(pm::LoupeVision(index));
    if (Still) Still->SetVision(pm::LoupeVision(index));
    SaveOptions();
}

void Tpmx_picker::Button1Click() {
    pm::gui::Guarded(this, [&] {
        // Accepted first; the main window then gets the labels' hex texts and the swatch colour,
        // which is white for the unreadable value.
        accept();
        if (pm::gui::MainWindowLink* main = pm::gui::MainWindow())
            main->TakePickedSample(Label4->text(), Label5->text(), Label6->text(), PI_Shape->BrushColor());
    });
}

// A cancel hands nothing to the main window.
void Tpmx_picker::Button2Click() { reject(); }

/*
 * Shows the program's HTML help book in a top-level text browser window with back, forward and
 * contents buttons and a close button. The browser does not follow links by itself: each click
 * reaches Follow, which keeps local and relative pages in the browser and hands other addresses to
 * the opener seam. Back and forward enable themselves from the browser's history signals. One
 * window per run lives in a function-local static. It is made on first request and deleted by an
 * application post routine or by DestroyHelpWindow.
 */
#include "info/unit_help.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>
#include <system_error>

#include "gui/app_paths.h"
#include "gui/guarded.h"
#include "gui/qt_font.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/window_texts.h"
#include "gui/windows.h"
#include "prefs/message_texts.h"

using pm::gui::ToQ;

namespace {

// Converts through the path's native narrow string.
QString PathText(const std::filesystem::path& p) { return ToQ(p.string()); }

QToolButton* MakeButton(QWidget* parent, const char* name) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

}  // namespace

Tpmx_help::Tpmx_help(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("pmx_help"));
    setFont(pm::gui::OwnWindowFont());
    resize(640, 520);

    HL_Back = MakeButton(this, "HL_Back");
    HL_Forward = MakeButton(this, "HL_Forward");
    HL_Contents = MakeButton(this, "HL_Contents");
    HL_Browser = new QTextBrowser(this);
    HL_Browser->setObjectName(QStringLiteral("HL_Browser"));
    // Links are followed here: pages of the book inside the browser, web and
    // mail addresses through the opener seam.
    HL_Browser->setOpenLinks(false);
    HL_Browser->setOpenExternalLinks(false);
    HL_Close = new QPushButton(this);
    HL_Close->setObjectName(QStringLiteral("HL_Close"));
    HL_Close->setAutoDefault(false);
    HL_Close->setText(ToQ(pm::MessageTexts().Get(pm::kCloseKey)));
    connect(HL_Close, &QPushButton::clicked, this, &QWidget::close);
    pm::gui::CloseOnEscape(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(HL_Back);
    bar->addWidget(HL_Forward);
    bar->addWidget(HL_Contents);
    bar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(HL_Browser, 1);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(HL_Close);
    layout->addLayout(foot);

    // Start disabled; the browser's availability signals turn them on once there is history to
    // step through.
    HL_Back->setEnabled(false);
    HL_Forward->setEnabled(false);
    connect(HL_Back, &QToolButton::clicked, HL_Browser, &QTextBrowser::backward);
    connect(HL_Forward, &QToolButton::clicked, HL_Browser, &QTextBrowser::forward);
    connect(HL_Browser, &QTextBrowser::backwardAvailable, HL_Back, &QToolButton::setEnabled);
    connect(HL_Browser, &QTextBrowser::forwardAvailable, HL_Forward, &QToolButton::setEnabled);
    connect(HL_Contents, &QToolButton::clicked, this, &Tpmx_help::HL_ContentsClick);
    connect(HL_Browser, &QTextBrowser::anchorClicked, this, &Tpmx_help::Follow);
    pm::gui::ApplyTexts(this);
}

void Tpmx_help::OpenContents(const std::filesystem::path& index) {
    index_ = index;
    std::error_code ec;
    // The error_code overload keeps a missing or unreadable folder from throwing; that case simply
    // reads as not found.
    found_ = std::filesystem::is_regular_file(index, ec);
    if (found_) {
        HL_Browser->setSource(QUrl::fromLocalFile(PathText(index)));
        return;
    }
    // Clearing the history makes the availability signals switch back and forward off while the
    // not-found text is shown.
    HL_Browser->clearHistory();
    HL_Browser->setPlainText(QStringLiteral("Help not found.\n\nThe help book was looked for at:\n") + PathText(index));
}

void Tpmx_help::showEvent(QShowEvent* event) {
    // Made once per run: the language may have changed since.
    HL_Close->setText(ToQ(pm::MessageTexts().Get(pm::kCloseKey)));
    pm::gui::ApplyTexts(this);
    QWidget::showEvent(event);
}

void Tpmx_help::HL_ContentsClick() {
    // Reopens the last index given to OpenContents; before any such call index_ is empty, and the
    // not-found page shows an empty path.
    pm::gui::Guarded(this, [&] { OpenContents(index_); });
}

void Tpmx_help::Follow(const QUrl& url) {
    pm::gui::Guarded(this, [&] {
        // Relative links resolve against the current page, so "page.html" clicked on
        // …/help/index.html becomes …/help/page.html.
        const QUrl target = HL_Browser->source().resolved(url);
        // A target that stays relative, as when no page has been loaded yet, is still handed to
        // the browser.
        if (target.isLocalFile() || target.isRelative()) {
            HL_Browser->setSource(target);
        } else if (auto* opener = pm::gui::seams().opener) {
            opener->OpenUrl(target);
        }
    });
}

namespace pm::gui {

namespace {
Tpmx_help*& HelpSlot() {
    // Function-local, so the slot exists at first use whatever the static initialisation order.
    static Tpmx_help* w = nullptr;
    return w;
}
}  // namespace

std::filesystem::path HelpContentsPath() { return ProgramDir() / "help" / "index.html"; }

Tpmx_help* HelpWindow() {
    auto& w = HelpSlot();
    if (!w) {
        w = new Tpmx_help;
        // An open help window neither keeps the program running after the
        // main window has closed nor outlives the application object.
        w->setAttribute(Qt::WA_QuitOnClose, false);
        // Registered only when the window is made; post routines run as the application object is
        // destroyed.
        qAddPostRoutine(DestroyHelpWindow);
    }
    return w;
}

void DestroyHelpWindow() {
    delete HelpSlot();
    // Reset after the delete, so a later HelpWindow call makes a new window and a second destroy
    // deletes nothing.
    HelpSlot() = nullptr;
}

}  // namespace pm::gui

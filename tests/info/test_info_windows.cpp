/*
 * Tests the program's information windows: the internet links window, the about box, the
 * self-closing splash and the help browser. Each window is built directly and driven through its
 * public widgets and slots. FakeSeams stands in for the outside world, so tests can check which
 * URLs the opener received and whether any message box was shown. Tests that need the main window
 * register it in the shared pm::gui::windows() registry and reset that registry before they end.
 * Modal dialogs are driven by zero-delay single-shot timers queued before exec(), because exec()
 * blocks until something inside its own loop closes the dialog.
 */
#include "info/unit_internet.h"

#include <QApplication>
#include <QBitmap>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "gui/windows.h"
#include "info/unit_about.h"
#include "info/unit_help.h"
#include "info/unit_splash.h"
#include "main/unit_main.h"
#include "prefs/settings.h"
#include "tests/picker/picker_fixture.h"
#include "tests/support/fake_seams.h"

namespace {

// ---- internet window ------------------------------------------------------

class Internet : public testing::Test {
protected:
    // Declared before net, so the fakes exist before the window is built and are destroyed after
    // it. Its opener records every URL a link hands over.
    pm::test::FakeSeams seams;
    Tpmx_net net;
    // Returns the five link labels in a fixed order, four web links and then the mail link. Both
    // tests compare against this order.
    QList<TLnkLabel*> Links() const {
        return {net.IN_Web_Home_Link, net.IN_Web_Support_Link, net.IN_Web_Faq_Link, net.IN_Web_Pmx_Link,
                net.IN_Email_Pmx_Link};
    }
};

TEST_F(Internet, TitleGroupsAndLinks) {
    EXPECT_EQ(net.windowTitle(), QStringLiteral("Marlowen On the Internet"));
    EXPECT_EQ(net.size(), QSize(336, 264));
    EXPECT_EQ(net.IN_Web->title(), QStringLiteral("Web: "));
    EXPECT_EQ(net.IN_Email->title(), QStringLiteral("Email: "));
    EXPECT_EQ(net.IN_Web_Pmx->text(), QStringLiteral("Pigmenta Home:"));
    EXPECT_EQ(net.IN_Email_Pmx->text(), QStringLiteral("Pigmenta:"));
    // The expected targets follow the order of Links(), so the mailto entry comes last.
    const QString host = QStringLiteral("http://www.example.com");
    const QStringList expected{host + QStringLiteral("/"), host + QStringLiteral("/support/"),
                               host + QStringLiteral("/faq/"), host + QStringLiteral("/pmx/"),
                               QStringLiteral("mailto:pigmenta@example.com")};
    // Collects each label's target and its visible caption side by side, so both lists line up
    // with expected.
    QStringList links, captions;
    for (TLnkLabel* l : Links()) {
        links << l->Link;
        captions << l->text();
    }
    EXPECT_EQ(links, expected);
    // Captions are the addresses; the mail link shows the bare address.
    EXPECT_EQ(captions.mid(0, 4), expected.mid(0, 4));
    // The caption drops the mailto: scheme that the link target keeps.
    EXPECT_EQ(captions.at(4), QStringLiteral("pigmenta@example.com"));
}

TEST_F(Internet, ClicksOpenThroughTheOpenerAndTheLookStaysRed) {
    net.show();
    for (TLnkLabel* l : Links()) {
        // The local, scene and global positions are all (2,2), which is inside the label, so the
        // label reacts as if hovered.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(l, &enter);
        EXPECT_EQ(l->FontColor(), QColor(Qt::red));
        // The click lands inside the label, which hands its Link to the opener and does not change
        // the colour.
        QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(l->FontColor(), QColor(Qt::red));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(l, &leave);
        EXPECT_EQ(l->FontColor(), QColor(Qt::red));
        EXPECT_TRUE(l->font().bold());
        EXPECT_TRUE(l->font().underline());
        EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);
    }
    // One opened URL per click, in the same order the loop clicked them.
    ASSERT_EQ(seams.opener.opened.size(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(seams.opener.opened.at(i).toString(), Links().at(i)->Link);
    // Close only hides the window. It is not destroyed, so isVisible can still be read.
    net.IN_Close->click();
    EXPECT_FALSE(net.isVisible());
}

// ---- about window ---------------------------------------------------------

TEST(About, LinesPictureAndClose) {
    Tpmx_about about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.size(), QSize(473, 147));
    EXPECT_EQ(about.Label1->text(), QStringLiteral("PIGMENTA"));
    EXPECT_EQ(about.Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(about.Label1->font().bold());
    EXPECT_EQ(about.Label2->text(), QStringLiteral("1.3.0.0"));
    EXPECT_EQ(about.Label3->text(), QStringLiteral("MARLOWEN"));
    EXPECT_EQ(about.Label4->text(), QStringLiteral("Varnholt"));
    // Only checked to be non-empty, so its wording can change without breaking the test.
    EXPECT_FALSE(about.Label5->text().isEmpty());
    EXPECT_EQ(about.Image1->pixmap().size(), QSize(128, 128));
    EXPECT_EQ(about.Button1->text(), QStringLiteral("Close"));
    // exec() runs its own event loop. This timer fires inside that loop and clicks Close, which
    // ends exec(); without it the test would block forever.
    QTimer::singleShot(0, &about, [&] { about.Button1->click(); });
    about.exec();
    EXPECT_FALSE(about.isVisible());
}

// ---- splash window --------------------------------------------------------

// Runs `work` with a guard that ends a stuck modal loop, so a failing splash
// fails the test instead of hanging it.
bool RunsToItsEnd(QDialog& dialog) {
    // Set only by the guard, so a false return means the dialog did not close itself within 15
    // seconds.
    bool guardFired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&] {
        guardFired = true;
        // reject() ends exec() with Rejected, so a caller checking for Accepted can also tell that
        // the guard fired.
        dialog.reject();
    });
    guard.start(15000);
    dialog.exec();
    return !guardFired;
}

TEST(Splash, ClosesItselfWithNoInput) {
    Tpmx_splash splash;
    EXPECT_EQ(splash.size(), QSize(360, 202));
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("Pigmenta"));
    EXPECT_EQ(splash.VerString->text(), QStringLiteral("version: 1.3"));
    EXPECT_EQ(splash.VerString->geometry(), QRect(284, 184, 69, 13));
    // The splash starts its 2000 ms timer while it is being constructed, before anyone calls
    // exec().
    EXPECT_EQ(splash.Timer1->interval(), 2000);
    EXPECT_TRUE(splash.Timer1->isActive());
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    // The same timer, sooner.
    splash.Timer1->start(100);
    EXPECT_TRUE(RunsToItsEnd(splash));
    // Accepted shows that the timer closed the dialog; the guard would have left Rejected.
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}

TEST(Splash, NeitherEscapeNorACloseRequestEndsIt) {
    Tpmx_splash splash;
    splash.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&splash, &escape);
    EXPECT_TRUE(splash.isVisible());
    // close() returns false because the splash refuses the close request, and it stays on screen.
    EXPECT_FALSE(splash.close());
    EXPECT_TRUE(splash.isVisible());
    // Calling the timer's slot directly is the way left to end it. The slot hides the dialog and
    // accepts it.
    splash.Timer1Timer();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}

TEST(Splash, FuchsiaIsSeeThrough) {
    Tpmx_splash splash;
    // The window mask decides which pixels of the frameless window are shown.
    const QRegion shape = splash.mask();
    const QImage picture = splash.Image1->pixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(360, 202));
    // The corner pixel of the picture is fuchsia, so the corners must fall outside the mask, while
    // the centre is inside.
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(255, 0, 255));
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(359, 201)));
    EXPECT_TRUE(shape.contains(QPoint(180, 101)));
    // Exactly the pixels that are not fuchsia are shown.
    int wrong = 0;
    // A pixel counts as wrong when being fuchsia and being inside the mask are both true or both
    // false. For example, a fuchsia pixel inside the mask gives true == true, which adds 1.
    for (int y = 0; y < 202; ++y)
        for (int x = 0; x < 360; ++x)
            wrong += (picture.pixelColor(x, y) == QColor(255, 0, 255)) == shape.contains(QPoint(x, y));
    EXPECT_EQ(wrong, 0);
}

TEST(Splash, ShownOncePerRunByTheMainWindow) {
    pm::test::ProgramFolder folder;
    pm::test::FakeSeams seams;
    Tpmx_main main;
    // Registers this stack object in the global registry; the last line of the test clears the
    // registry again.
    pm::gui::windows().pmx_main = &main;
    main.SplashShown = false;
    // Lifetime is static and shared, so it is shortened here to make the splash close quickly and
    // restored to 2000 at the end for later tests.
    Tpmx_splash::Lifetime = 100;
    bool sawSplash = false;
    // This timer fires inside the splash's modal loop, so it sees the splash while it is still a
    // visible top-level window.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            sawSplash = sawSplash || (qobject_cast<Tpmx_splash*>(w) && w->isVisible());
    });
    main.SplashScreen();  // returns when the splash has closed itself
    EXPECT_TRUE(sawSplash);
    // The flag is what stops a second splash in the same run.
    EXPECT_TRUE(main.SplashShown);
    // A second call shows nothing: no event loop runs, so this never fires.
    bool ranDuringCall = false;
    QTimer::singleShot(0, [&] { ranDuringCall = true; });
    main.SplashScreen();
    EXPECT_FALSE(ranDuringCall);
    // Runs the pending timer now, while ranDuringCall still exists. Left queued, it would fire in
    // a later test and write to a variable that is gone.
    QApplication::processEvents();
    Tpmx_splash::Lifetime = 2000;
    pm::gui::windows() = {};
}

// ---- help window ----------------------------------------------------------

class Help : public testing::Test {
protected:
    // Constructed first, so this is the program folder the help window reads from until a later
    // ProgramFolder takes over.
    pm::test::ProgramFolder folder;
    pm::test::FakeSeams seams;
    Tpmx_main main;
    void SetUp() override { pm::gui::windows().pmx_main = &main; }
    // Destroys the help window before clearing the registry, so no help window from one test
    // carries over into the next.
    void TearDown() override {
        pm::gui::DestroyHelpWindow();
        pm::gui::windows() = {};
    }
    // Writes a two-page book. The contents page carries the given title and links to page.html and
    // to an outside web address, and the title lets a test tell which folder's book was loaded.
    void Book(const pm::test::ProgramFolder& where, const char* title) {
        where.Write("help/index.html", std::string("<html><head><title>") + title +
                                           "</title></head><body><a href=\"page.html\">Page</a>"
                                           "<a href=\"http://www.example.com/\">web</a></body></html>");
        where.Write("help/page.html", "<html><head><title>Page</title></head><body>A page</body></html>");
    }
};

TEST_F(Help, MissingBookShowsHelpNotFound) {
    // No book was written, so help/index.html does not exist in the program folder.
    main.SB_HelpClick();
    Tpmx_help* help = pm::gui::HelpWindow();
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->Found());
    EXPECT_TRUE(help->HL_Browser->toPlainText().startsWith(QStringLiteral("Help not found.")));
    EXPECT_TRUE(help->HL_Browser->toPlainText().contains(QStringLiteral("index.html")));
    // The failure appears inside the browser itself, and no message box is shown.
    EXPECT_TRUE(seams.messages.shown.isEmpty());
}

TEST_F(Help, OpensContentsFollowsPagesBackForwardAndContents) {
    Book(folder, "Contents");
    main.SB_HelpClick();
    Tpmx_help* help = pm::gui::HelpWindow();
    ASSERT_TRUE(help->Found());
    EXPECT_EQ(help->HL_Browser->documentTitle(), QStringLiteral("Contents"));
    // Back starts disabled because the contents page is the first entry in the history.
    EXPECT_FALSE(help->HL_Back->isEnabled());
    // Emitting the signal directly follows a link without needing the link's on-screen position.
    emit help->HL_Browser->anchorClicked(QUrl(QStringLiteral("page.html")));
    EXPECT_EQ(help->HL_Browser->documentTitle(), QStringLiteral("Page"));
    EXPECT_TRUE(help->HL_Back->isEnabled());
    help->HL_Back->click();
    EXPECT_EQ(help->HL_Browser->documentTitle(), QStringLiteral("Contents"));
    EXPECT_TRUE(help->HL_Forward->isEnabled());
    help->HL_Forward->click();
    EXPECT_EQ(help->HL_Browser->documentTitle(), QStringLiteral("Page"));
    help->HL_Contents->click();
    EXPECT_EQ(help->HL_Browser->documentTitle(), QStringLiteral("Contents"));
    // Web addresses go to the desktop through the opener.
    emit help->HL_Browser->anchorClicked(QUrl(QStringLiteral("http://www.example.com/")));
    ASSERT_EQ(seams.opener.opened.size(), 1);
    EXPECT_EQ(seams.opener.opened.at(0), QUrl(QStringLiteral("http://www.example.com/")));
    // The title is unchanged, so the browser did not leave the contents page for the web address.
    EXPECT_EQ(help->HL_Browser->documentTitle(), QStringLiteral("Contents"));
}

TEST_F(Help, EachClickRebuildsThePathFromTheProgramFolder) {
    Book(folder, "First");
    main.SB_HelpClick();
    EXPECT_EQ(pm::gui::HelpWindow()->HL_Browser->documentTitle(), QStringLiteral("First"));
    pm::test::ProgramFolder other;  // now the program folder
    Book(other, "Second");
    // The second click picks up the new folder's book, so the help path is worked out again on
    // each click and not kept from the first one.
    main.SB_HelpClick();
    EXPECT_EQ(pm::gui::HelpWindow()->HL_Browser->documentTitle(), QStringLiteral("Second"));
}

TEST_F(Help, TheCustomColourPageNamesItsButtonsAsTheirHintsDo) {
    // Sets the tool button hints that the help page must match.
    main.Language(1);
    QStringList hints;
    for (const QToolButton* b :
         {main.PB_Up, main.PB_Add, main.PB_Edit, main.PB_Delete, main.PB_Export, main.PB_Import, main.PB_Vision})
        hints << b->toolTip();
    // Reads the shipped page from the source tree through the source-directory macro, not from the
    // program folder.
    QFile f(QStringLiteral(PIGMENTA_SOURCE_DIR "/resources/runtime/help/custom.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Captures the bold text at the start of each list item, which is how the page names each
    // button.
    const QRegularExpression item(QStringLiteral("<li><b>([^<]+)</b>"));
    QStringList named;
    for (auto m = item.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) named << m.next().captured(1);
    // Same names in the same order as the buttons listed above.
    EXPECT_EQ(named, hints);
}

TEST(HelpBook, EveryPageLinkOfTheShippedBookLeadsToAPage) {
    const QDir book(QStringLiteral(PIGMENTA_SOURCE_DIR "/resources/runtime/help"));
    const QStringList pages = book.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html")));
    ASSERT_TRUE(pages.contains(QStringLiteral("symbols.html")));
    ASSERT_TRUE(pages.contains(QStringLiteral("picker.html")));
    // The capture excludes '#' and ':', so outside links (http:, mailto:) and links with a
    // fragment do not match. Only plain relative page names are checked.
    const QRegularExpression href(QStringLiteral("href=\"([^\"#:]+)\""));
    QStringList reached;
    for (const QString& page : pages) {
        QFile f(book.filePath(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        for (auto m = href.globalMatch(html); m.hasNext();) {
            const QString target = m.next().captured(1);
            EXPECT_TRUE(pages.contains(target)) << page.toStdString() << " -> " << target.toStdString();
            // Only links from the contents page count toward reaching the other pages.
            if (page == QStringLiteral("index.html")) reached << target;
        }
    }
    // The contents page leads to every other page.
    for (const QString& page : pages) {
        // The contents page itself needs no link to it.
        if (page != QStringLiteral("index.html")) {
            EXPECT_TRUE(reached.contains(page)) << page.toStdString();
        }
    }
}

}  // namespace

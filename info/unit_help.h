// The help window: the program's help book (HTML in help/ beside the
// program) in a text browser with back, forward and contents. It stands in
// for the compiled HTML help viewer, which Linux desktops rarely have.
#pragma once

#include <QString>
#include <QWidget>

#include <filesystem>

class QPushButton;
class QTextBrowser;
class QToolButton;
class QUrl;

class Tpmx_help : public QWidget {
    Q_OBJECT
public:
    explicit Tpmx_help(QWidget* parent = nullptr);

    QToolButton* HL_Back = nullptr;
    QToolButton* HL_Forward = nullptr;
    QToolButton* HL_Contents = nullptr;
    QTextBrowser* HL_Browser = nullptr;
    QPushButton* HL_Close = nullptr;  // Escape does the same

    // Opens the book's contents page `index`; a missing page shows a plain
    // "help not found" page naming the path.
    void OpenContents(const std::filesystem::path& index);
    bool Found() const { return found_; }

public slots:
    void HL_ContentsClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Follow(const QUrl& url);

    std::filesystem::path index_;
    bool found_ = false;
};

namespace pm::gui {

// The book's contents page, rebuilt from the program folder on every call.
std::filesystem::path HelpContentsPath();
// The one help window of the run, made at its first use.
Tpmx_help* HelpWindow();
void DestroyHelpWindow();

}  // namespace pm::gui

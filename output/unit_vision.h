// The Vision Check window: the pairs of custom colours that people with
// protanopia, deuteranopia or tritanopia may confuse (distinct for others,
// alike for them), each as two swatches as everyone sees them and as that
// vision sees them. The pairs are the core's (vision::Confusions), the same
// `pmx colors check` lists; the window only shows them.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

class Tpmx_vision : public QWidget {
    Q_OBJECT
public:
    explicit Tpmx_vision(QWidget* parent = nullptr);

    QLabel* VC_Info = nullptr;
    QTreeWidget* VC_List = nullptr;  // vision, colours, as seen, distance
    QLabel* VC_None = nullptr;       // shown instead of an empty list
    QPushButton* VC_Close = nullptr;

    // Shows the window centred on the main window, filled afresh.
    void ShowBeside();

public slots:
    // Reads the custom colours and lists their confusable pairs.
    void FillPairs();

protected:
    void showEvent(QShowEvent* event) override;
};

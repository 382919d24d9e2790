#pragma once

#include <QWidget>

class Tpmx_main : public QWidget {
    Q_OBJECT
public:
    explicit Tpmx_main(QWidget* parent = nullptr);
};

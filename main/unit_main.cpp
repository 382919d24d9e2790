#include "main/unit_main.h"

Tpmx_main::Tpmx_main(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pmx_main"));
    setWindowTitle(QStringLiteral("Pigmenta 1.3"));
    setFixedSize(623, 494);
}

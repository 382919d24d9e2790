// main() for the headless window tests: one QApplication for all tests.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pigmenta"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

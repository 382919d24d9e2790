// main() for the headless window tests: one QApplication for all tests.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    // A first start picks the locale's language: the tests expect English.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", QByteArrayLiteral("C.UTF-8"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pigmenta"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#pragma once

#include "Controls.h"
#include "ModalGuard.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

// Like QTEST_MAIN, with a fixed locale and a guard that fails a test which
// opens a modal dialog it did not script.
#define MAST_TEST_MAIN(TestClass)                                                                                      \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QLocale::setDefault(QLocale::c());                                                                             \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        testsupport::ModalGuard guard;                                                                                 \
        TestClass test;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        const int failed = QTest::qExec(&test, argc, argv);                                                            \
        testsupport::releaseStandIns();                                                                                \
        return failed;                                                                                                 \
    }

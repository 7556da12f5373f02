// QCOMPARE compares floating-point values fuzzily, and badly near zero. Where
// a value must be one exact number, this says so and prints both in full.
#pragma once

#include <QString>
#include <QTest>

#define QCOMPARE_EXACTLY(actual, expected)                                                              \
    QVERIFY2(static_cast<double>(actual) == static_cast<double>(expected),                              \
             qPrintable(QStringLiteral("%1 is not exactly %2")                                          \
                            .arg(static_cast<double>(actual), 0, 'g', 17)                               \
                            .arg(static_cast<double>(expected), 0, 'g', 17)))

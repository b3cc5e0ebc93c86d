#pragma once

#include "core/Singleton.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

/// Leaves no table filled for the next test.
class TableTest : public testing::Test {
public:
    ~TableTest() override { Singletons::destroyAll(); }

protected:
    template <class Table>
    static bool read(const QString& xml) {
        return Table::Instance().Read(xml);
    }
};

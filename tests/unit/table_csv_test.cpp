// A Show window's table as CSV: one CR LF record a row, quotes only where a cell needs them.
#include "methods/table_csv.h"

#include <gtest/gtest.h>

namespace {

TEST(TableCsv, QuotesOnlyTheCellsThatNeedIt) {
    const struct {
        const char* cells;
        const char* csv;
    } cases[] = {
        {"x\ty\n1\t-2.5\n", "x,y\r\n1,-2.5\r\n"},
        {"x\ty\n1\t2", "x,y\r\n1,2\r\n"}, // no line end after the last row
        {"model\tformula\nstraight line\t2*x +1\n", "model,formula\r\nstraight line,2*x +1\r\n"},
        {"a\tb\nf(1,2)\tsays \"hi\"\n", "a,b\r\n\"f(1,2)\",\"says \"\"hi\"\"\"\r\n"},
        {"a\tb\n\"\t\n", "a,b\r\n\"\"\"\",\r\n"}, // a lone quote, then an empty cell
        {"q\nline one\rline two\n", "q\r\n\"line one\rline two\"\r\n"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(table_csv(c.cells), c.csv) << c.cells;
}

} // namespace

// A Show window's table as a CSV file's text (RFC 4180).
//
// The table comes as the windows show and copy it: rows separated by '\n', cells by '\t', the
// header first. Every row, the header included, becomes one record ended by CR LF; a cell that
// holds a comma, a double quote, a CR or an LF is put in double quotes, with each of its double
// quotes doubled. The cells are taken as they are, every number exactly as the table shows it;
// the text is UTF-8 as the table's is.
#pragma once

#include <string>
#include <string_view>

std::string table_csv(std::string_view cells);

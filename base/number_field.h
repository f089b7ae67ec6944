// Reading a number from a dialog's input field.
//
// Every numeric field of the program is read the way "%lf" reads a text: blanks skipped, an
// optional sign, digits with an optional decimal point and fraction, an optional exponent, and
// whatever follows the number ignored ("2abc" reads as 2), but for a comma directly after it:
// "2,5" is a number written with a decimal comma, and reading 2 from it would be plainly wrong,
// so it is refused as a text with no number is. What a field holds decides what its dialog does:
// nothing for an empty field, a message naming the field when no number stands at its start.
// The reading does not depend on the process's locale.
#pragma once

enum class FieldKind {
    empty,   // no characters at all: OK does nothing
    blanks,  // blanks only: no number at the start (the Evaluate dialog reads it as 0)
    number,  // a number stands at the start; value holds it
    invalid, // something else stands at the start, a comma follows the number, or the number is
             // beyond the double range
};

struct FieldReading {
    FieldKind kind;
    double value; // the number when kind is number, else 0
    // No number, but a number written as a formula of the program's language, such as pi/2:
    // set by the dialogs' reading, which knows the language
    bool formula = false;
};

// Classifies a field's text and reads its number. "inf", "nan" and hexadecimal texts are not
// numbers to the program: a bound, a point or a tolerance of infinity has no meaning here.
FieldReading read_number_field(const char* text);

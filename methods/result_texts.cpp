// Storage of the result texts.
#include "methods/result_texts.h"

char newton_text[newton_text_capacity];
char result_text[text_capacity];
char degree_text[12];

void clear_result_texts() {
    newton_text[0] = '\0';
    result_text[0] = '\0';
    degree_text[0] = '\0';
}
